/*
 * Keeps position, scale and angles relative to the parent, and works out the world matrix from
 * them only when it is asked for. A setter marks that matrix stale here and below, and
 * LocalToWorld rebuilds it at the next read. A world position or pose is first turned into the
 * parent's terms, so the object must already hang where it belongs.
 */
#include "Engine/Core/Transform.h"

#include "Engine/Core/SceneObject.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace Vesperlock::Engine {

Transform* Transform::Parent() const {
    const SceneObject* parent = _owner != nullptr ? _owner->Parent() : nullptr;
    return parent != nullptr ? &parent->Transform() : nullptr;
}

void Transform::SetLocalPosition(Vector3 position) {
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalScale(Vector3 scale) {
    _localScale = scale;
    Invalidate();
}

void Transform::SetLocalAngles(Vector3 degrees) {
    _localAngles = degrees;
    Invalidate();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(Parent() != nullptr ? Parent()->ToLocal(position) : position);
}

Vector3 Transform::Scale() const {
    return Parent() != nullptr ? Parent()->Scale() * _localScale : _localScale;
}

float Transform::Rotation() const {
    return Parent() != nullptr ? Parent()->Rotation() + _localAngles.z : _localAngles.z;
}

const glm::mat4& Transform::LocalToWorld() const {
    if (_isStale) {
        // Refreshing the parent first keeps the rule that lets Invalidate stop early: nothing
        // fresh lies below something stale.
        _localToWorld = Parent() != nullptr ? Parent()->LocalToWorld() * LocalToParent() : LocalToParent();
        _isStale = false;
    }
    return _localToWorld;
}

Vector3 Transform::ToLocal(Vector3 worldPoint) const {
    glm::mat4 matrix = LocalToWorld();
    // A flat matrix has no inverse. At the origin with scale (2, 2, 0) this lifts the determinant
    // from 0 to 4, and world (6, 4, 0) becomes local (3, 2, 0).
    if (Vector3(matrix[2]) == Vector3(0)) {
        matrix[2].z = 1; // Flat things are often scaled by (x, y, 0).
    }
    if (!std::isnormal(glm::determinant(matrix))) {
        return Vector3(0);
    }
    return glm::inverse(matrix) * Vector4(worldPoint, 1);
}

std::unique_ptr<Transform> Transform::Clone() const {
    auto copy = std::make_unique<Transform>();
    CopyTo(*copy);
    return copy;
}

std::string Transform::ToString() const {
    return _owner != nullptr ? _owner->Path() : Object::ToString();
}

void Transform::Invalidate() {
    // Everything below a stale transform is stale already.
    if (!std::exchange(_isStale, true)) {
        for (const auto& child : _owner->Children()) {
            child->Transform().Invalidate();
        }
    }
}

void Transform::CopyTo(Transform& copy) const {
    copy._localPosition = _localPosition;
    copy._localScale = _localScale;
    copy._localAngles = _localAngles;
}

void Transform::SetWorldPose(const Pose& pose) {
    const Vector3 parentScale = Parent() != nullptr ? Parent()->Scale() : Vector3(1);
    for (int axis = 0; axis < 3; ++axis) {
        // A parent flattened on this axis would mean dividing by zero, so the local scale stays as
        // it was.
        if (parentScale[axis] != 0) {
            _localScale[axis] = pose.Scale[axis] / parentScale[axis];
        }
    }
    _localAngles.z = pose.Rotation - (Parent() != nullptr ? Parent()->Rotation() : 0);
    // Last, because scale and angle were written above without Invalidate; the one in
    // SetLocalPosition covers them too.
    SetPosition(pose.Position);
}

glm::mat4 Transform::LocalToParent() const {
    glm::mat4 matrix(1);
    matrix[3] = Vector4(LocalPosition(), 1);
    // Each turn multiplies from the right, so a point is scaled, turned about z, then x, then y,
    // and moved last.
    for (const int axis : {1, 0, 2}) {
        if (_localAngles[axis] != 0) {
            Vector3 direction(0);
            direction[axis] = 1;
            matrix = glm::rotate(matrix, Radians(_localAngles[axis]), direction);
        }
    }
    return glm::scale(matrix, _localScale);
}

} // namespace Vesperlock::Engine
