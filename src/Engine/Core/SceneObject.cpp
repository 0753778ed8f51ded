/*
 * Builds the tree of objects, in which parents own their children and children point back.
 * Activity is stored rather than worked out on reading, so switching, adopting and changing
 * parents end in FollowParentState, which spreads a change through the subtree and then tells the
 * components. Detaching, adding a component and a change of activity raise the hierarchy's
 * revision.
 */
#include "Engine/Core/SceneObject.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Hierarchy.h"
#include "Engine/Core/TypeName.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace Vesperlock::Engine {

SceneObject::SceneObject(std::string name, std::unique_ptr<Engine::Transform> transform)
    : _name(std::move(name)), _transform(transform ? std::move(transform) : std::make_unique<Engine::Transform>()) {
    _transform->_owner = this;
}

SceneObject::~SceneObject() = default;

std::string SceneObject::Path() const {
    return Parent() != nullptr ? Parent()->Path() + "/" + _name : _name;
}

// Matches whole names from the last one upwards: for a/b/c, the ending "b/c" fits but "/c" does
// not.
bool SceneObject::PathEndsWith(std::string_view ending) const {
    if (!ending.ends_with(_name)) {
        return false;
    }
    ending.remove_suffix(_name.size());
    if (ending.empty()) {
        return true;
    }
    return ending.back() == '/' && Parent() != nullptr && Parent()->PathEndsWith(ending.substr(0, ending.size() - 1));
}

Layer SceneObject::Layer() const {
    if (_layer) {
        return *_layer;
    }
    // Asks _parent rather than Parent(), so that a layer set on the scene root also counts.
    return _parent != nullptr ? _parent->Layer() : Layer::Default;
}

void SceneObject::SetActive(bool active) {
    _isSwitchedOn = active;
    FollowParentState();
}

void SceneObject::Destroy() {
    World::Current().Destroy(*this);
}

SceneObject* SceneObject::Parent() const {
    return _parent != nullptr && !_parent->_isSceneRoot ? _parent : nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name, std::unique_ptr<Engine::Transform> transform) {
    return Adopt(std::make_unique<SceneObject>(std::move(name), std::move(transform)));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    SceneObject& adopted = *_children.emplace_back(std::move(child));
    adopted._parent = this;
    adopted._transform->Invalidate();
    adopted.FollowParentState();
    return adopted;
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPosition) {
    if (parent.IsWithin(*this)) {
        throw Error("{} cannot be moved under itself", Path());
    }
    if (&parent == _parent) {
        return;
    }
    // Taken while the old parent still decides it. Detach below also needs the old _parent, so
    // that field changes only afterwards.
    const auto pose = _transform->WorldPose();
    parent._children.push_back(Detach());
    _parent = &parent;
    _transform->Invalidate();
    if (keepWorldPosition) {
        _transform->SetWorldPose(pose);
    }
    FollowParentState();
}

void SceneObject::SetSiblingIndex(size_t index) {
    auto& siblings = _parent->_children;
    auto self = Detach();
    // The index counts the siblings without this one: in a, b, c, moving a to 1 gives b, a, c. Too
    // large an index means last.
    siblings.insert(siblings.begin() + static_cast<ptrdiff_t>(std::min(index, siblings.size())), std::move(self));
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    for (const auto& child : _children) {
        if (!path.starts_with(child->_name)) {
            continue;
        }
        const std::string_view rest = path.substr(child->_name.size());
        if (rest.empty()) {
            return child.get();
        }
        // "Arm" also begins "Armour/Hand", so the name must be followed by a slash. A branch
        // without a match does not end the search, since siblings may share a name.
        if (SceneObject* found = rest.front() == '/' ? child->Find(rest.substr(1)) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *_components.emplace_back(std::move(component));
    added._owner = this;
    ++Hierarchy::Current().Revision;
    added.Wake();
    return added;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw Error("{} has no {}", Path(), TypeName(type));
}

void SceneObject::FollowParentState() {
    // Without a parent only a scene root is active, so a tree built apart stays inactive until it
    // is adopted into an active one.
    const bool active = _isSwitchedOn && !_isDying && (_parent != nullptr ? _parent->_isActive : _isSceneRoot);
    if (active == _isActive) {
        return;
    }
    ++Hierarchy::Current().Revision;
    // The whole tree changes before any game code runs, since that code may switch objects itself.
    std::vector<Component*> affected;
    SpreadActivity(active, affected);
    if (active) {
        // Stable, so components of the same band wake in tree order, parents before children.
        std::ranges::stable_sort(affected, {}, &Component::Band);
    } else {
        std::ranges::for_each(affected, &Component::StopRoutines);
    }
    std::ranges::for_each(affected, active ? &Component::Wake : &Component::FollowState);
}

void SceneObject::SpreadActivity(bool active, std::vector<Component*>& affected) {
    _isActive = active;
    for (const auto& component : _components) {
        affected.push_back(component.get());
    }
    for (const auto& child : _children) {
        // A child that is switched off or dying is inactive already and stays so, with all below
        // it.
        if (child->_isSwitchedOn && !child->_isDying) {
            child->SpreadActivity(active, affected);
        }
    }
}

void SceneObject::EndComponents() {
    std::ranges::for_each(FindComponentsInChildren<Component>(), &Component::End);
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    ++Hierarchy::Current().Revision;
    auto& siblings = _parent->_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get);
    // Ownership is taken out before the erase, which would otherwise destroy this object.
    auto self = std::move(*place);
    siblings.erase(place);
    return self;
}

} // namespace Vesperlock::Engine
