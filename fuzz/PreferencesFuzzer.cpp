// The preferences file may be damaged or written by hand; whatever it holds, it is read or refused, and what is read
// is written back whole.

#include "Engine/Core/Application.h"
#include "Engine/Storage/Preferences.h"
#include "fuzz/Input.h"
#include "fuzz/Scratch.h"

#include <memory>

using namespace Vesperlock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::Scratch folder;
    folder.Write("preferences.txt", Fuzz::Text(data, size));
    const Engine::Application application(Engine::Environment{.DataFolder = folder.Path(), .Log = [](auto, auto) {}});
    std::unique_ptr<Engine::Preferences> read;
    if (Fuzz::IsRefused([&] { read = std::make_unique<Engine::Preferences>(); })) {
        return 0;
    }
    read->SetInt("fuzz", 7);
    const Engine::Preferences again;
    if (again.GetInt("fuzz", 0) != 7) {
        __builtin_trap();
    }
    return 0;
}
