#pragma once

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

#include <glm/mat4x4.hpp>

#include <memory>

namespace Vesperlock::Engine {

class SceneObject;

/// Where an object is: x to the right, y upward, z away from the viewer. Angles are in degrees, counter-clockwise.
class Transform : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    /// Null at the top of a scene.
    Transform* Parent() const;

    virtual Vector3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vector3(scale)); }
    /// The turns about x, y and z, kept as given: 720 stays 720.
    Vector3 LocalAngles() const { return _localAngles; }
    void SetLocalAngles(Vector3 degrees);
    /// The turn in the plane of the screen.
    float LocalRotation() const { return _localAngles.z; }
    void SetLocalRotation(float degrees) { SetLocalAngles({_localAngles.x, _localAngles.y, degrees}); }

    Vector3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vector3 position);
    /// The scales and the turns of this transform and of those above it, taken together.
    Vector3 Scale() const;
    float Rotation() const;

    const glm::mat4& LocalToWorld() const;
    Vector3 ToWorld(Vector3 localPoint) const { return LocalToWorld() * Vector4(localPoint, 1); }
    /// The origin when the transform is scaled to nothing.
    Vector3 ToLocal(Vector3 worldPoint) const;

    virtual std::unique_ptr<Transform> Clone() const;
    std::string ToString() const override;

protected:
    /// Marks what is derived from this transform as out of date, here and below.
    void Invalidate();
    void CopyTo(Transform& copy) const;

private:
    friend class SceneObject;

    struct Pose {
        Vector3 Position;
        Vector3 Scale;
        float Rotation;
    };

    Pose WorldPose() const { return {Position(), Scale(), Rotation()}; }
    void SetWorldPose(const Pose& pose);
    glm::mat4 LocalToParent() const;

    SceneObject* _owner = nullptr;
    Vector3 _localPosition{0};
    Vector3 _localScale{1};
    Vector3 _localAngles{0};
    mutable glm::mat4 _localToWorld{1};
    mutable bool _isStale = true;
};

} // namespace Vesperlock::Engine
