#pragma once

#include "Engine/Content/AssetStore.h"
#include "Engine/Content/Mentions.h"
#include "Engine/Core/SceneObject.h"

namespace Vesperlock::ContentCheck {

class Report;

/// A component with the scene or prefab it was built from.
template <class T>
struct Placed {
    const T* Component = nullptr;
    Engine::SourceLocation Source;
};

/// Every asset, every scene and every prefab that is used as a template, built by the game's own loader. Nothing is
/// woken, so there are no registries: a rule finds records here.
class LoadedContent {
public:
    /// What the loader objects to goes to the report.
    explicit LoadedContent(Report& report);

    /// The authored files that are well-formed YAML.
    const std::vector<Engine::Node>& Documents() const { return _documents; }
    static std::vector<Engine::Mention> Mentions(Engine::Mention::Kind kind);

    /// Also those written inside other assets or components.
    template <class T>
    std::vector<const T*> Assets() const {
        std::vector<const T*> found;
        for (const auto& asset : Engine::AssetStore::Current().All()) {
            if (const auto* match = dynamic_cast<const T*>(asset.get())) {
                found.push_back(match);
            }
        }
        return found;
    }

    /// Null when there is none.
    template <class T>
    const T* Record(int id) const {
        for (const T* record : Assets<T>()) {
            if (record->Id() == id) {
                return record;
            }
        }
        return nullptr;
    }

    /// Of all scenes and templates, or of one file such as "scenes/map.yaml".
    template <class T>
    std::vector<Placed<T>> Components(std::string_view file = {}) const {
        std::vector<Placed<T>> found;
        for (const auto& [source, root] : _rootsByFile) {
            if (file.empty() || file == source) {
                for (const T* component : root->template FindComponentsInChildren<T>()) {
                    found.push_back({component, {source}});
                }
            }
        }
        return found;
    }

private:
    void LoadFile(const std::string& file);
    void LoadTemplates(Report& report);

    std::vector<Engine::Node> _documents;
    std::vector<std::unique_ptr<Engine::SceneObject>> _scenes;
    std::map<std::string, Engine::SceneObject*> _rootsByFile;
};

} // namespace Vesperlock::ContentCheck
