#pragma once

#include "Engine/Animation/AnimatedObject.h"
#include "Engine/Animation/AnimatorState.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Component.h"

namespace Vesperlock::Engine {

/// Plays clips (see `AnimationClip`) on its own object and on others, from the start whenever it is switched on.
/// Either one clip for ever:
///
///     Animator: {randomPhase: true, loop: {duration: 2, y: [0, 0.1, 0]}}
///
/// or states. It rests in the first state whose `when` parameter is true, or else in the first of all. A trigger
/// starts its state, which gives way to the resting one when it ends or a parameter changes.
///
///     Animator:
///       states:
///         Hidden: {blend: 0.3, alpha: 0}
///         Shown: {when: Visible, blend: 0.3}
///         Jump: {trigger: Jump, duration: 0.5, y: [0, 40, 0]}
class Animator final : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    /// Parameters are false at first. A name that no state has raises an error.
    bool GetBool(std::string_view parameter) const;
    void SetBool(std::string_view parameter, bool value);
    void SetTrigger(std::string_view trigger);

    /// The name of the state being played; empty before the first frame.
    std::string_view State() const { return _current != nullptr ? _current->Name : std::string_view(); }

private:
    using NamedState = Named<AnimatorState>;

    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void ChooseState();
    void Enter(const NamedState& state);
    const NamedState& RestingState() const;
    const NamedState& FindState(std::string AnimatorState::* key, std::string_view name) const;

    std::optional<AnimatorState> _loop;
    std::vector<NamedState> _states;
    float _speed = 1;
    bool _randomPhase = false;

    ClipPlayer _player;
    /// In the order of the player's targets.
    std::vector<AnimatedObject> _objects;
    std::vector<const NamedState*> _statesWhoseParameterIsTrue;
    const NamedState* _current = nullptr;
    const NamedState* _resting = nullptr;
    const NamedState* _triggered = nullptr;
};

} // namespace Vesperlock::Engine
