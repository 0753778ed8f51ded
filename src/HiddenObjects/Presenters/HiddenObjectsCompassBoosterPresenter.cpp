/*
 * Runs the compass from the signal that uses it to the moment its dial has burnt away. The signal
 * starts a routine that grows the dial, then each frame aims the arrow, counts the time down and
 * pans the room, and at last dissolves the dial and reports the booster completed. Dragging runs
 * beside the routine and shares just the dial's position with it: the drag handlers move the body,
 * and the next frame's aim and pan read where it is.
 */
#include "HiddenObjects/Presenters/HiddenObjectsCompassBoosterPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Text/Label.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/DissolveEffect.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"
#include "HiddenObjects/Presenters/EdgePan.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

constexpr float GrowDuration = 0.3f;
constexpr float DissolveDuration = 1;
/// The dial leaves the room still in the middle fifth of the screen.
constexpr EdgePan DialPan{.CalmLow = 0.4f, .CalmHigh = 0.6f, .Speed = 5};

} // namespace

void HiddenObjectsCompassBoosterPresenter::Describe(Engine::Schema<HiddenObjectsCompassBoosterPresenter>& schema) {
    using Self = HiddenObjectsCompassBoosterPresenter;
    schema.Field("transform", &Self::_transform);
    schema.Field("bodyTransform", &Self::_bodyTransform);
    schema.Field("arrowTransform", &Self::_arrowTransform);
    schema.Field("timerLabel", &Self::_timerLabel);
    schema.Field("dissolveEffects", &Self::_dissolveEffects);
    schema.Field("backgroundEffect", &Self::_backgroundEffect);
}

void HiddenObjectsCompassBoosterPresenter::OnWake() {
    _boosterData = &BoostersCollection::Instance().Require(HiddenObjectsConfig::Current().CompassBoosterId());
}

// The body stays hidden until the booster is used. The listener added here is taken off in
// OnDisable, so a disabled compass ignores the signal.
void HiddenObjectsCompassBoosterPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<&HiddenObjectsCompassBoosterPresenter::OnUseBooster>(this);
    _bodyTransform->Owner().SetActive(false);
}

void HiddenObjectsCompassBoosterPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&HiddenObjectsCompassBoosterPresenter::OnUseBooster>(this);
}

// Without this the first OnDrag would measure from where the previous drag ended, and the dial
// would jump.
void HiddenObjectsCompassBoosterPresenter::OnDragBegin(const Engine::PointerEvent& event) {
    _lastDragPosition = event.Position;
}

void HiddenObjectsCompassBoosterPresenter::OnDrag(const Engine::PointerEvent& event) {
    // Pointer positions are in pixels, anchored positions in interface units. With a root
    // rectangle 1920 wide on a screen 960 pixels wide, a 10 pixel drag moves the dial 20 units.
    // This holds as long as the root spans the whole screen.
    const Vector2 unitsPerPixel = _transform->Size() / Vector2(Engine::Screen::Current().Size());
    _bodyTransform->SetAnchoredPosition(_bodyTransform->AnchoredPosition() +
                                        (event.Position - _lastDragPosition) * unitsPerPixel);
    _lastDragPosition = event.Position;
}

void HiddenObjectsCompassBoosterPresenter::OnUseBooster(const UseBoosterSignal& signal) {
    if (signal.BoosterId == _boosterData->Id()) {
        StartRoutine(ExecuteInstructions());
    }
}

Routine HiddenObjectsCompassBoosterPresenter::ExecuteInstructions() {
    const HiddenObjectsConfig& config = HiddenObjectsConfig::Current();
    _boosterData->SetState(BoosterState::Active);
    _timerLabel->Owner().SetActive(true);
    _bodyTransform->Owner().SetActive(true);
    // The previous run left the effects at factor 1, burnt away.
    for (const auto& effect : _dissolveEffects) {
        effect->SetFactor(0);
    }
    // Each use starts from the world origin, wherever the dial was last dragged.
    _bodyTransform->SetPosition({0, 0, 0});
    _bodyTransform->SetLocalScale(0);
    Tweens::Scale(*_bodyTransform, 1, GrowDuration);
    co_await Seconds(GrowDuration);

    _backgroundEffect->Play();
    const HiddenObjectData* target = nullptr;
    // Set after the growth, which therefore costs none of the booster's time.
    _timer = config.CompassBoosterDuration();
    // The countdown runs only while there is something to point at.
    while (_timer > 0) {
        // A target is kept until it leaves the Search state. With nothing left to search for, the
        // booster ends early.
        if (target == nullptr) {
            target = HiddenObjectsCollection::Instance().GetFirstSearchingHiddenObject();
            if (target == nullptr) {
                break;
            }
        }
        // The next target is sought at once, in the same frame and with no time taken off.
        if (target->State() != HiddenObjectState::Search) {
            target = nullptr;
            continue;
        }
        PointAt(target->Position);
        _timer = std::max(_timer - Engine::Time::Delta(), 0.0f);
        // Rounded and padded to two digits: 5.3 shows as 05.
        _timerLabel->SetText(fmt::format("{:02}", Engine::RoundToInt(_timer)));
        Pan();
        co_await NextFrame();
    }

    _backgroundEffect->Stop();
    _timerLabel->Owner().SetActive(false);
    for (const auto& effect : _dissolveEffects) {
        // The callbacks hold the effect itself, not the loop's handle, as they run long after the
        // loop is over.
        Tweens::To(
            *effect, [&effect = *effect] { return effect.Factor(); },
            [&effect = *effect](float factor) { effect.SetFactor(factor); }, 1.0f, DissolveDuration);
    }
    // The body must stay active until the tweens end, or the burning would not be seen.
    co_await Seconds(DissolveDuration);
    _bodyTransform->Owner().SetActive(false);
    _boosterData->SetState(BoosterState::Completed);
}

// The object and the dial are seen by different cameras, so both are brought to viewport
// coordinates. These are scaled by the root's size, since on a screen that is not square the raw
// difference would give a skewed angle. An object straight above the dial gives atan2 of -90 and a
// rotation of 0, so the arrow's art has to point up.
void HiddenObjectsCompassBoosterPresenter::PointAt(Vector3 target) const {
    const auto& cameras = CamerasManager::Instance();
    const Vector2 object(cameras.SceneCamera().WorldToViewport(target));
    const Vector2 dial(cameras.UICamera().WorldToViewport(_bodyTransform->Position()));
    const Vector2 size = _transform->Size();
    const Vector2 toDial = (dial - object) * size;
    _arrowTransform->SetLocalRotation(glm::degrees(std::atan2(toDial.y, toDial.x)) + 90);
}

void HiddenObjectsCompassBoosterPresenter::Pan() const {
    const Vector2 dial(CamerasManager::Instance().UICamera().WorldToViewport(_bodyTransform->Position()));
    SignalsManager::Instance().Send(MoveSceneCameraSignal{.Velocity = DialPan.VelocityAt(dial)});
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
