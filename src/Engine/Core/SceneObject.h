#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Layer.h"
#include "Engine/Core/Transform.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Vesperlock::Engine {

/// A node of a scene: a name, a transform, components and children. It owns all of them.
class SceneObject final : public Object {
public:
    /// An object outside any scene: inactive until a parent adopts it. Without a transform it gets a plain one.
    explicit SceneObject(std::string name, std::unique_ptr<Engine::Transform> transform = nullptr);
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down to this object, joined by "/".
    std::string Path() const;
    /// Whether `ending` is this object's name, its path, or the last names of its path.
    bool PathEndsWith(std::string_view ending) const;
    std::string ToString() const override { return Path(); }

    Engine::Transform& Transform() const { return *_transform; }

    /// Its own layer, or else its parent's.
    Engine::Layer Layer() const;
    std::optional<Engine::Layer> OwnLayer() const { return _layer; }
    void SetLayer(std::optional<Engine::Layer> layer) { _layer = layer; }

    /// Switched on, and so is everything above it.
    bool IsActive() const { return _isActive; }
    bool IsSwitchedOn() const { return _isSwitchedOn; }
    void SetActive(bool active);

    /// Destroys the object with its children at the end of the frame.
    void Destroy();

    /// Null at the top of a scene.
    SceneObject* Parent() const;
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
    SceneObject& CreateChild(std::string name, std::unique_ptr<Engine::Transform> transform = nullptr);
    /// Makes a whole tree the last child; whatever becomes active by that wakes.
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    /// Becomes the last child of `parent`, and from then on belongs to that object's scene.
    void SetParent(SceneObject& parent, bool keepWorldPosition = true);
    void SetSiblingIndex(size_t index);
    bool IsWithin(const SceneObject& ancestor) const;
    /// The descendant at a path from here, active or not. Names may hold "/".
    SceneObject* Find(std::string_view path) const;

    /// Visits this object and its descendants in scene order. The visitor must not change the hierarchy.
    template <class Visitor>
    void Visit(Visitor&& visitor) {
        visitor(*this);
        for (const auto& child : _children) {
            child->Visit(visitor);
        }
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }
    /// On an active object the component wakes at once.
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    T* FindComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    /// Raises an error when there is none.
    template <class T>
    T& GetComponent() const {
        T* found = FindComponent<T>();
        if (found == nullptr) {
            ThrowMissing(typeid(T));
        }
        return *found;
    }

    /// On this object or the nearest one above it.
    template <class T>
    T* FindComponentInParents() const {
        T* found = FindComponent<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->FindComponentInParents<T>();
    }

    /// On this object and below it, active or not, in scene order.
    template <class T>
    std::vector<T*> FindComponentsInChildren() {
        std::vector<T*> all;
        Visit([&](SceneObject& object) {
            for (const auto& component : object._components) {
                if (auto* found = dynamic_cast<T*>(component.get())) {
                    all.push_back(found);
                }
            }
        });
        return all;
    }

private:
    friend class Scene;
    friend class World;

    [[noreturn]] void ThrowMissing(const std::type_info& type) const;
    void FollowParentState();
    void SpreadActivity(bool active, std::vector<Component*>& affected);
    void EndComponents();
    std::unique_ptr<SceneObject> Detach();

    std::string _name;
    std::unique_ptr<Engine::Transform> _transform;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<SceneObject>> _children;
    SceneObject* _parent = nullptr;
    std::optional<Engine::Layer> _layer;
    bool _isSwitchedOn = true;
    bool _isActive = false;
    bool _isSceneRoot = false;
    bool _isDying = false;
};

} // namespace Vesperlock::Engine
