// An atlas page may be damaged on disk; whatever its file holds, it unpacks to exactly the pixels the page needs or is
// refused.

#include "Engine/Render/PackedPage.h"
#include "fuzz/Input.h"

#include <array>

using namespace Vesperlock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::array<uint8_t, 16 * 16 * 4> pixels{};
    Fuzz::IsRefused([&] { Engine::PackedPage::Unpack(Fuzz::Text(data, size), pixels, "fuzz.zst"); });
    return 0;
}
