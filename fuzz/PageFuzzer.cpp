// An atlas page may be damaged on disk; whatever its file holds, it unpacks to exactly the pixels the page needs or is
// refused.

#include "Engine/Render/PackedPage.h"
#include "fuzz/Input.h"

using namespace Vesperlock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t PageBytes = 16 * 16 * 4;
    std::string pixels;
    const bool isRefused =
        Fuzz::IsRefused([&] { pixels = Engine::PackedPage::Unpack(Fuzz::Text(data, size), PageBytes, "fuzz.zst"); });
    if (!isRefused && pixels.size() != PageBytes) {
        __builtin_trap();
    }
    return 0;
}
