#pragma once

#include "Engine/Core/Handle.h"
#include "Engine/Core/Routine.h"

namespace Vesperlock::Engine {

class SceneObject;
class Transform;

template <class T>
class Schema;

/// Components that become active together wake band by band, and in scene order within a band.
enum class WakeBand { First = -9999, Second = -9998, Ordinary = 0, Last = 9999 };

/// A piece of behaviour on a scene object. An error in one of its steps ends that step and is logged.
class Component : public Object {
public:
    SceneObject& Owner() const { return *_owner; }
    Engine::Transform& Transform() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: woken, enabled and on an active object.
    bool IsRunning() const { return _isRunning; }

    /// Runs the routine up to its first wait. It goes on while this component is merely disabled, and stops when
    /// the object is switched off or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    virtual WakeBand Band() const { return WakeBand::Ordinary; }
    std::string ToString() const override;

protected:
    /// Once, when the object is first active, enabled or not. The authored fields are set by then.
    virtual void OnWake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    /// At the end of the frame, after `OnDisable`; only if the component has woken.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class ComponentSchedule;
    friend class SceneObject;

    // Private, so that an override cannot call them: they take a component without the step off its list.
    virtual void OnUpdate() { _hasUpdate = false; }
    virtual void OnLateUpdate() { _hasLateUpdate = false; }

    void Wake();
    void FollowState();
    void End();

    SceneObject* _owner = nullptr;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _isScheduled = false;
    bool _hasRoutines = false;
    bool _hasUpdate = true;
    bool _hasLateUpdate = true;
};

} // namespace Vesperlock::Engine
