/*
 * Flies a pointer from its start point to the first object being searched for, then highlights the
 * object and flashes where the pointer landed. The camera is sent to the object first, so the
 * flight aims anew each frame at where the object now appears.
 */
#include "HiddenObjects/Presenters/HiddenObjectsPointerBoosterPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WaitInstruction.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "General/Data/BoosterData.h"
#include "General/Data/Collections/BoostersCollection.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/GameSignals.h"
#include "General/Signals/SceneSignals.h"
#include "General/Signals/SignalsManager.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"
#include "HiddenObjects/Signals/HiddenObjectSignals.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

/// While the camera turns to the object.
constexpr float CameraWait = 0.5f;

} // namespace

void HiddenObjectsPointerBoosterPresenter::Describe(Engine::Schema<HiddenObjectsPointerBoosterPresenter>& schema) {
    using Self = HiddenObjectsPointerBoosterPresenter;
    schema.Field("effectView", &Self::_effectView);
    schema.Field("startPointTransform", &Self::_startPointTransform);
    schema.Field("containerTransform", &Self::_containerTransform);
    schema.Field("flashEffect", &Self::_flashEffect);
}

void HiddenObjectsPointerBoosterPresenter::OnWake() {
    _boosterData = &BoostersCollection::Instance().Require(HiddenObjectsConfig::Current().PointerBoosterId());
}

void HiddenObjectsPointerBoosterPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<&HiddenObjectsPointerBoosterPresenter::OnUseBooster>(this);
}

void HiddenObjectsPointerBoosterPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&HiddenObjectsPointerBoosterPresenter::OnUseBooster>(this);
}

void HiddenObjectsPointerBoosterPresenter::OnUseBooster(const UseBoosterSignal& signal) {
    if (signal.BoosterId == _boosterData->Id()) {
        StartRoutine(ExecuteInstructions());
    }
}

Routine HiddenObjectsPointerBoosterPresenter::ExecuteInstructions() {
    HiddenObjectData* target = HiddenObjectsCollection::Instance().GetFirstSearchingHiddenObject();
    // With nothing to point at, the booster still has to report completion.
    if (target == nullptr) {
        _boosterData->SetState(BoosterState::Completed);
        co_return;
    }
    auto& pointer = _effectView->Owner().GetComponent<Engine::ParticleSystem>();
    pointer.Play();
    // Placed in world space and read back as an anchored position, which puts the start in the
    // units that the flight uses.
    _effectView->SetPosition(_startPointTransform->Position());
    const Vector2 start = _effectView->AnchoredPosition();
    // Measured before the camera moves, from the start in the container's units, wherever the start point hangs.
    const float flight = glm::length(OnContainer(target->Position) - start) / 100 / PointerSpeed;

    auto& signals = SignalsManager::Instance();
    // Sent before the wait, so the room is already turning to the object when the pointer sets
    // off.
    signals.Send(ZoomOutSceneSignal{});
    signals.Send(MoveSceneCameraSignal{.Position = Vector2(target->Position), .ToPosition = true});
    co_await Seconds(CameraWait);

    // The loop ends only after a step whose time has passed the flight's length. That step's
    // progress is held to 1, so the pointer lands exactly on the object. A flight of zero length
    // takes one step, and its progress is set to 1 rather than divided by zero.
    for (float time = 0; time <= flight;) {
        time += Engine::Time::Delta();
        const float progress = flight > 0 ? std::min(1.0f, time / flight) : 1.0f;
        _effectView->SetAnchoredPosition(start + (OnContainer(target->Position) - start) * progress);
        co_await NextFrame();
    }

    signals.Send(HighlightHiddenObjectSignal{.HiddenObjectData = target});
    pointer.Stop();
    // The pointer's own position, so the flash appears where the flight ended.
    _flashEffect->Transform().SetPosition(_effectView->Position());
    _flashEffect->Play();
    _boosterData->SetState(BoosterState::Completed);
}

// The viewport runs from 0 to 1, so its middle in a container of 2000 by 1000 is (1000, 500). The
// result counts from the viewport's zero corner, so the pointer has to be anchored at that corner,
// and the container has to cover the scene camera's view.
Vector2 HiddenObjectsPointerBoosterPresenter::OnContainer(Vector3 point) const {
    return _containerTransform->Size() * Vector2(CamerasManager::Instance().SceneCamera().WorldToViewport(point));
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
