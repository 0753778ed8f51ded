// Content is read by the game's own loader, over the shipped content: the input is tried as a file of records and as a
// scene, whose types are the game's.

#include "App/Modules.h"
#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Scenes.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Host/ShippedContent.h"
#include "fuzz/Input.h"
#include "fuzz/Scratch.h"

using namespace Vesperlock;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Fuzz::Scratch folder;
    static const std::vector<std::string> shipped = Engine::ShippedContentFolders();
    folder.Write("records/fuzz.yaml", Fuzz::Text(data, size));
    folder.Write("scenes/fuzz.yaml", Fuzz::Text(data, size));

    std::vector<std::string> folders = shipped;
    folders.push_back(folder.Path());
    const Engine::Application application(
        Engine::Environment{.ContentFolders = std::move(folders), .Log = [](auto, auto) {}});
    AddGameTypes(Engine::TypeRegistry::Current());
    Fuzz::IsRefused([] { Engine::AssetStore::Current().LoadFile("records/fuzz.yaml"); });
    Fuzz::IsRefused([] { Engine::Scenes::Build({"fuzz"}); });
    return 0;
}
