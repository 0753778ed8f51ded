// Rich text comes from the translations and from what the player types as a nick.

#include "Engine/Text/RichText.h"
#include "fuzz/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Vesperlock;
    Fuzz::IsRefused([&] { (void)Engine::ParseRichText(Fuzz::Text(data, size)); });
    return 0;
}
