/*
 * Loads the content once, on construction, and keeps what the rules later ask for: the parsed
 * documents, the built scenes and a root object for each scene or template file. Loading also
 * fills the run's shared list of mentions, which then decides what prefabs to build as templates.
 * Each file and template is tried separately, so one that fails leaves a fault in the report and
 * the rest still load.
 */
#include "ContentCheck/LoadedContent.h"

#include "ContentCheck/NamedInCode.h"
#include "ContentCheck/Report.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/Prefabs.h"
#include "Engine/Content/Scenes.h"
#include "Engine/Core/RunState.h"

namespace Vesperlock::ContentCheck {
namespace {

constexpr std::string_view Extension = ".yaml";
constexpr std::string_view SceneFolder = "scenes/";

bool IsBaked(std::string_view file) {
    return file.starts_with("atlases/");
}

bool HoldsAssets(std::string_view file) {
    return !file.starts_with("prefabs/") && !file.starts_with("text/") && file != "layers.yaml";
}

} // namespace

LoadedContent::LoadedContent(Report& report) {
    // Must come before the first file is read, or the mentions in it would not be collected.
    Engine::RunState<Engine::Mentions>().IsCollecting = true;
    for (const std::string& file : Engine::ContentFiles::List("", Extension)) {
        if (!IsBaked(file)) {
            report.Try(file, [&] { LoadFile(file); });
        }
    }
    // Has to precede the templates, since a prefab that only code names is found through this list
    // too.
    for (Engine::Mention& mention : NamedInCode()) {
        Engine::Mentions::Note(std::move(mention));
    }
    LoadTemplates(report);
}

std::vector<Engine::Mention> LoadedContent::Mentions(Engine::Mention::Kind kind) {
    // Filters a copy, so the run's own list stays complete for the next caller.
    auto mentions = Engine::RunState<Engine::Mentions>().All;
    std::erase_if(mentions, [&](const Engine::Mention& mention) { return mention.What != kind; });
    return mentions;
}

void LoadedContent::LoadFile(const std::string& file) {
    // Kept before anything is built from it, so the document remains available even when its scene
    // or assets fail to load.
    _documents.push_back(Engine::ContentFiles::ReadYaml(file));
    if (file.starts_with(SceneFolder)) {
        // Takes the bare name out of the path: "scenes/map.yaml" gives "map".
        const std::string name = file.substr(SceneFolder.size(), file.size() - SceneFolder.size() - Extension.size());
        _scenes.push_back(Engine::Scenes::Build({name}));
        _rootsByFile[file] = _scenes.back().get();
    } else if (HoldsAssets(file)) {
        Engine::AssetStore::Current().LoadFile(file);
    }
}

// Only prefabs that are named as templates: any other may count on what the scene around it fills in.
void LoadedContent::LoadTemplates(Report& report) {
    const auto& mentions = Engine::RunState<Engine::Mentions>().All;
    std::set<std::string> tried;
    // A template may name further templates, so the list grows meanwhile.
    for (size_t next = 0; next < mentions.size();) {
        // A copy, because loading the prefab may add mentions and move the list's storage.
        const Engine::Mention mention = mentions[next++];
        if (mention.What == Engine::Mention::Kind::Prefab && tried.insert(mention.Value).second) {
            const Engine::PrefabReference prefab{mention.Value};
            report.Try(prefab.File(), [&] {
                Engine::SceneObject* root = Engine::Prefabs::Load(prefab).Result();
                _rootsByFile[prefab.File()] = root;
            });
        }
    }
}

} // namespace Vesperlock::ContentCheck
