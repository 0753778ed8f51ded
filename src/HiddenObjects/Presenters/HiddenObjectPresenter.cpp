/*
 * Carries one room object from placement to removal, with its record as the state shared with the
 * search list and the rules. Load places it as scenery or queues it, and the change to Search
 * makes it tappable. A tap goes out as a signal and comes back to the view that owns the record,
 * which then sends its silhouette on a tweened flight. The session lock taken at pickup is held
 * until that flight lands.
 */
#include "HiddenObjects/Presenters/HiddenObjectPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/GameSessionData.h"
#include "General/Extensions/KinetraBezierExtension.h"
#include "General/Extensions/StringExtensions.h"
#include "General/Managers/CamerasManager.h"
#include "General/Signals/AnalyticsSignal.h"
#include "General/Signals/SignalsManager.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Data/HiddenObjectsConfig.h"
#include "HiddenObjects/Presenters/HiddenObjectsBackHighlightEffectPresenter.h"
#include "HiddenObjects/Signals/HiddenObjectSignals.h"

namespace Vesperlock::HiddenObjects::inline Presenters {
namespace {

constexpr float PunchDuration = 0.6f;
constexpr int PunchVibrato = 2;
constexpr float FlightDuration = 1;
/// How high above the start the curve of the flight bends.
constexpr float FlightArc = 5;
constexpr float VanishDuration = 0.5f;
/// The flash while the picked object jumps.
constexpr float PickupHighlightDuration = 0.5f;

} // namespace

void HiddenObjectPresenter::Describe(Engine::Schema<HiddenObjectPresenter>& schema) {
    using Self = HiddenObjectPresenter;
    schema.Field("data", &Self::_data);
    schema.Field("sceneViewRenderer", &Self::_sceneViewRenderer);
    schema.Field("shapeViewRenderer", &Self::_shapeViewRenderer);
    schema.Field("overlapHiddenObjectPresenters", &Self::_overlapHiddenObjectPresenters);
    schema.Field("difficulty", &Self::_difficulty).Range(0, 1);
}

void HiddenObjectPresenter::ResetToDefaultState() {
    // Looked up here and in Load, so neither depends on the other having run first.
    FindCollider();
    _sceneViewRenderer->SetEnabled(false);
    _shapeViewRenderer->SetEnabled(false);
    _collider->SetEnabled(false);
    Hide();
}

void HiddenObjectPresenter::Load(bool isSearched) {
    FindCollider();
    _data->Position = _sceneViewRenderer->Transform().Position();
    _data->ShapeSprite = _shapeViewRenderer->Sprite();
    // A queued object is drawn just like scenery, but its collider isn't enabled here; that waits
    // for the Search state.
    _data->SetState(isSearched ? HiddenObjectState::Queued : HiddenObjectState::Active);
    const HiddenObjectState state = _data->State();
    _sceneViewRenderer->SetEnabled(state == HiddenObjectState::Active || state == HiddenObjectState::Queued);
    Show();
    // Joins only once position, sprite and state are set, so whoever finds the record in the
    // collection sees it complete. A name already placed makes Add throw, and the tutorial point
    // is then not registered.
    HiddenObjectsCollection::Instance().Add(_data);
    _tutorialPointData.Register(_data->Name(), _sceneViewRenderer->Transform());
}

void HiddenObjectPresenter::OnTap(Vector3 /*position*/) {
    // The pickup isn't called directly: OnPickup receives this signal too, so a tap and any other
    // sender take the same path.
    SignalsManager::Instance().Send(PickupHiddenObjectSignal{.HiddenObjectData = _data});
}

void HiddenObjectPresenter::Pickup() {
    // Guards the lock and the move count. If the signal comes twice, the second finds the state at
    // Found and LocationMoves rises by one, not two.
    if (_data->State() != HiddenObjectState::Search) {
        return;
    }
    auto& session = GameSessionData::Current();
    // Taken under this view's hash, which CompleteFlight must use again to let it go.
    session.Lock(Hash());
    ++session.LocationMoves;
    _data->SetState(HiddenObjectState::Found);
    _sceneViewRenderer->SetEnabled(false);
    _shapeViewRenderer->SetEnabled(true);
    _collider->SetEnabled(false);

    const auto& cameras = CamerasManager::Instance();
    Engine::Transform& shape = _shapeViewRenderer->Transform();
    // The silhouette leaves the room's space for the overlay's. Its position is converted and its
    // scale adjusted together, and the same converted point then places the glow and starts the
    // flight.
    const Vector3 start = cameras.ConvertFromSceneToOverlaySpace(shape.Position());
    shape.SetPosition(start);
    shape.SetLocalScale(Vector3(1) * cameras.Overlay2SceneScale());
    auto& glow = HiddenObjectsBackHighlightEffectsCache::Instance().Spawn();
    glow.Show();
    glow.Play(Transform(), start);
    FlyToList(start);
    Highlight(PickupHighlightDuration);
}

void HiddenObjectPresenter::FlyToList(Vector3 start) {
    Engine::Transform& shape = _shapeViewRenderer->Transform();
    const float side = start.x >= 0 ? 1.0f : -1.0f;
    // Leans the curve one unit towards the middle and lifts it by FlightArc. A start at (3, 2)
    // bends at (2, 7), one at (-3, 2) bends at (-2, 7); a start at x = 0 counts as the right side.
    const Vector3 bend(start.x - side, start.y + FlightArc, 0);
    // The steps take 0.6, 1 and 0.5 seconds, with the fade joined to the final shrinking, so the
    // landing comes about 2.1 seconds after the pickup.
    Tweens::Sequence(this)
        .Append(Tweens::PunchScale(shape, Vector3(1), PunchDuration, PunchVibrato, 1))
        .Append(KinetraBezierExtension::MoveBezier(shape, _data->HintPosition, bend, FlightDuration)
                    .SetEase(Ease::InOutQuart))
        .Append(Tweens::Scale(shape, 0, VanishDuration))
        .Join(Tweens::Fade(*_shapeViewRenderer, 0, VanishDuration))
        .OnComplete(this, [this] { CompleteFlight(); });
}

void HiddenObjectPresenter::CompleteFlight() {
    // The last landing wins the room from inside this change, before the lock is let go.
    _data->SetState(HiddenObjectState::Removed);
    _shapeViewRenderer->SetEnabled(false);
    GameSessionData::Current().Unlock(Hash());
    SignalsManager::Instance().Send(
        AnalyticsSignal("hidden_object_found", "name", StringExtensions::ToAnalyticsFormat(Owner().Name())));
}

void HiddenObjectPresenter::Highlight(float duration) {
    // Half the time up and half down: the pickup flash of 0.5 seconds brightens for 0.25 and dims
    // for 0.25. The tweens change only `_brightness`; OnLateUpdate passes it to the sprites.
    const float half = duration / 2;
    Tweens::Sequence(this)
        .Append(Tweens::To(*this, _brightness, 1.0f, half))
        .Append(Tweens::To(*this, _brightness, 0.0f, half));
}

void HiddenObjectPresenter::OnEnable() {
    auto& signals = SignalsManager::Instance();
    signals.AddListener<&HiddenObjectPresenter::OnPickup>(this);
    signals.AddListener<&HiddenObjectPresenter::OnHighlight>(this);
    _data->OnStateChanged.Add<&HiddenObjectPresenter::OnStateChanged>(this);
}

void HiddenObjectPresenter::OnDisable() {
    auto& signals = SignalsManager::Instance();
    signals.RemoveListener<&HiddenObjectPresenter::OnPickup>(this);
    signals.RemoveListener<&HiddenObjectPresenter::OnHighlight>(this);
    _data->OnStateChanged.Remove<&HiddenObjectPresenter::OnStateChanged>(this);
    // The registry may go first when the scene is unloaded.
    if (HiddenObjectsCollection::HasInstance()) {
        // Harmless for a view that was never loaded, since the collection ignores a record it
        // doesn't hold.
        HiddenObjectsCollection::Instance().Delete(_data);
    }
    _tutorialPointData.Release();
}

void HiddenObjectPresenter::OnLateUpdate() {
    for (Engine::SpriteRenderer* image : {_sceneViewRenderer.Get(), _shapeViewRenderer.Get()}) {
        // The scene sprite is drawn before the pickup and the silhouette after it, so one
        // brightness value serves whichever is showing.
        if (image->IsEnabled()) {
            image->Parameters().Set("_Brightness", _brightness);
        }
    }
}

void HiddenObjectPresenter::OnPickup(const PickupHiddenObjectSignal& signal) {
    // The signal reaches every listening view, and comparing records leaves just the one it is
    // meant for.
    if (signal.HiddenObjectData == _data) {
        Pickup();
    }
}

void HiddenObjectPresenter::OnHighlight(const HighlightHiddenObjectSignal& signal) {
    if (signal.HiddenObjectData == _data) {
        Highlight(HiddenObjectsConfig::Current().HighlightDuration());
    }
}

void HiddenObjectPresenter::OnStateChanged() const {
    if (_data->State() == HiddenObjectState::Search) {
        // Only switches on; Pickup and ResetToDefaultState switch the collider off again.
        _collider->SetEnabled(true);
    }
}

void HiddenObjectPresenter::FindCollider() {
    _collider = &Owner().GetComponent<Engine::Collider>();
}

} // namespace Vesperlock::HiddenObjects::inline Presenters
