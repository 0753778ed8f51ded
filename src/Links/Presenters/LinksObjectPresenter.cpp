/*
 * Shows a tile and carries out its drag, its swap and its flights. A drag lifts the tile and moves
 * it by the reported velocity; the drop either exchanges the grid positions of two records or
 * sends the tile home. Writing a grid position raises the record's callback, which starts the
 * flight, and the end of a flight asks for the field check. Both kinds of movement hold the
 * session's lock under the tile's own hash, and the drag handlers do nothing while the session is
 * locked.
 */
#include "Links/Presenters/LinksObjectPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Tween/Tweens.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/GameSessionData.h"
#include "General/Extensions/KinetraBezierExtension.h"
#include "General/Extensions/Vector2Extensions.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/SignalsManager.h"
#include "Links/Data/Collections/LinksCellsCollection.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Links/Signals/LinksSignals.h"

#include <algorithm>
#include <utility>

namespace Vesperlock::Links::inline Presenters {
namespace {

// Tiles rest at a lower z than the cells, which lie at -0.5; a lift takes a tile from -2 to -3.
constexpr float RestingDepth = -2;
constexpr float LiftHeight = 1;
constexpr int LiftedSortingRaise = 100;
constexpr int FlyingSortingRaise = 50;
constexpr float MoveDuration = 0.5f;
constexpr float DimmedDuration = 0.5f;
constexpr float PinnedBrightness = 0.5f;
/// World units per second below which a tile stands still.
constexpr float SlowestDrag = 0.1f;
/// What is left of the drag velocity after each frame, so that a tile coasts to a stop when reports stop.
constexpr float DragInertia = 0.1f;

Vector2 Flat(Vector3 point) {
    return {point.x, point.y};
}

} // namespace

void LinksObjectPresenter::RendererData::Describe(Engine::Schema<RendererData>& schema) {
    schema.Field("renderer", &RendererData::Renderer);
    schema.Field("defaultSortingOrder", &RendererData::DefaultSortingOrder);
}

void LinksObjectPresenter::Describe(Engine::Schema<LinksObjectPresenter>& schema) {
    using Self = LinksObjectPresenter;
    schema.Field("blueGemSprite", &Self::_blueGemSprite);
    schema.Field("redGemSprite", &Self::_redGemSprite);
    schema.Field("gemsRenderers", &Self::_gemsRenderers);
    schema.Field("shadowRenderer", &Self::_shadowRenderer);
    schema.Field("bodyRenderer", &Self::_bodyRenderer);
    schema.Field("renderers", &Self::_renderers);
    schema.Field("smokeEffect", &Self::_smokeEffect);
    // ReturnHome divides by the speed, so it must stay above zero.
    schema.Field("speed", &Self::_speed).AtLeast(0.01f);
    schema.Id<AudioRecordData>("pickAudioRecordId", &Self::_pickAudioRecordId);
    schema.Id<AudioRecordData>("swapAudioRecordId", &Self::_swapAudioRecordId);
    // OnDataChanged indexes the list with sides 0 to 5, so a shorter one would be read past its
    // end.
    schema.Expect("a gem renderer for each of the six sides",
                  [](const Self& tile) { return tile._gemsRenderers.size() == LinksCellObject::SIDES; });
}

// The cell's view writes the centre used here, so cells must be placed before the tiles on them,
// and both must share one local space. Without a cell the tile keeps its x and y, and only its
// depth is set.
Vector3 LinksObjectPresenter::RestingPositionAt(Vector2Int gridPosition) const {
    const LinksCellData* cell = LinksCellsCollection::Instance().GetCellByGridPosition(gridPosition);
    const Vector3 center = cell != nullptr ? cell->Position : Transform().LocalPosition();
    return {center.x, center.y, RestingDepth};
}

void LinksObjectPresenter::OnDataChanged() {
    LinksObjectData* record = Data();
    if (record == nullptr) {
        return;
    }
    // Tiles come from a cache, so tweens, tint and drag state of an earlier use are cleared before
    // the new record shows.
    Engine::Tweens::Kill(Transform());
    Engine::Tweens::Kill(*_bodyRenderer);
    _bodyRenderer->SetColor({1, 1, 1, 1});
    // The record must have its colours before it is handed to the tile, as the pointer is
    // dereferenced here.
    const LinksCellObject::ColorsArray& colors = *record->Colors();
    for (int side = 0; side < LinksCellObject::SIDES; ++side) {
        Engine::SpriteRenderer& gem = *_gemsRenderers[static_cast<size_t>(side)];
        // A side without colour is also given the red sprite, but its renderer is off.
        gem.SetEnabled(colors[side] != LinksColor::None);
        gem.SetSprite(colors[side] == LinksColor::Blue ? _blueGemSprite : _redGemSprite);
    }
    Transform().SetLocalPosition(RestingPositionAt(record->GridPosition()));
    Transform().SetLocalRotation(0);
    Transform().SetLocalScale(1);
    _shadowRenderer->SetEnabled(false);
    _velocity = {};
    _hasStepped = false;
    record->IsDragging = false;
    SetSortingOrders(0);
    // The listeners are added last, so the starting position is set directly and starts no flight.
    record->OnGridPositionChanged.Add(this, [this] { OnGridPositionChanged(); });
    record->OnDraggableStateChanged.Add(this, [this] { OnDraggableStateChanged(); });
}

void LinksObjectPresenter::OnDespawn() {
    Engine::Tweens::Kill(Transform());
    Engine::Tweens::Kill(*_bodyRenderer);
    // A move cut short by the location's end would otherwise hold the lock for ever.
    GameSessionData::Current().Unlock(Hash());
    _velocity = {};
    _hasStepped = false;
    _shadowRenderer->SetEnabled(false);
    // The listeners read Data() without a null test, so they are removed before the record is let
    // go.
    if (LinksObjectData* record = Data()) {
        record->OnGridPositionChanged.RemoveAll(this);
        record->OnDraggableStateChanged.RemoveAll(this);
        LinksObjectsCollection::Instance().Delete(record);
        SetData(nullptr);
    }
}

void LinksObjectPresenter::SetSortingOrders(int raise) {
    for (const RendererData& entry : _renderers) {
        // The raise is added to the default order, not the current one, so raises never pile up: a
        // default of 3 becomes 103 when lifted and 3 again with a raise of 0.
        entry.Renderer->SetSortingOrder(entry.DefaultSortingOrder + raise);
    }
}

void LinksObjectPresenter::OnDraggableStateChanged() {
    const float brightness = Data()->IsDraggable() ? 1 : PinnedBrightness;
    Engine::Tweens::Tint(*_bodyRenderer, {brightness, brightness, brightness, 1}, DimmedDuration);
}

void LinksObjectPresenter::OnDragBegin() {
    LinksObjectData* record = Data();
    // IsDragging is set only past this test, and the other two drag handlers require it, so a drag
    // refused here stays without effect to its end.
    if (record == nullptr || !record->IsDraggable() || GameSessionData::Current().Locked()) {
        return;
    }
    const Vector3 position = Transform().LocalPosition();
    Transform().SetLocalPosition({position.x, position.y, position.z - LiftHeight});
    _shadowRenderer->SetEnabled(true);
    SetSortingOrders(LiftedSortingRaise);
    record->IsDragging = true;
    SignalsManager::Instance().Send(LinksBeginDragObjectSignal{});
    PlaySound(_pickAudioRecordId);
}

void LinksObjectPresenter::OnDrag(Vector2 velocity) {
    const LinksObjectData* record = Data();
    if (record == nullptr || !record->IsDragging || GameSessionData::Current().Locked()) {
        return;
    }
    _velocity = velocity;
    // The frame's step is taken at once rather than in the late step, so that the tile is under the finger when a
    // lift in this same frame looks for what lies there.
    _hasStepped = MoveByVelocity();
}

bool LinksObjectPresenter::MoveByVelocity() {
    const LinksObjectData* record = Data();
    // Draggability is tested again here, so a tile pinned while it coasts stops at once.
    if (record == nullptr || !record->IsDraggable() || glm::length(_velocity) < SlowestDrag) {
        return false;
    }
    // The velocity is in world units per second: 3 over a frame of 0.02 s is a step of 0.06. Depth
    // is left alone.
    Transform().SetPosition(Transform().Position() + Vector3(_velocity * Engine::Time::Delta(), 0));
    return true;
}

void LinksObjectPresenter::OnLateUpdate() {
    // The exchange clears the flag for the next frame, and the short circuit prevents a second
    // step after OnDrag has taken one. A last report of 3 decays to 0.3, which gives one more
    // step, then to 0.03, which is below SlowestDrag.
    if (std::exchange(_hasStepped, false) || MoveByVelocity()) {
        _velocity *= DragInertia;
    }
}

void LinksObjectPresenter::OnDragComplete() {
    LinksObjectData* record = Data();
    if (record == nullptr || !record->IsDragging || GameSessionData::Current().Locked()) {
        return;
    }
    record->IsDragging = false;
    // Leftover velocity would make the late step push the tile while the tween moves it.
    _velocity = {};
    _hasStepped = false;
    _shadowRenderer->SetEnabled(false);
    const Vector3 local = Transform().LocalPosition();
    // Field space has y up while rows count downwards, so y is negated for the lookup.
    const Vector2Int under = Vector2Extensions::ToHexPosition({local.x, -local.y}, DropCellSize);
    LinksObjectData* other = LinksObjectsCollection::Instance().GetObjectByGridPosition(under);
    // A pinned tile keeps its place, so one dropped on it goes home.
    if (other == nullptr || other == record || !other->IsDraggable()) {
        ReturnHome();
    } else {
        // The old position is saved before the first write replaces it. Between the two writes
        // both records hold the same grid position, so a listener must not look tiles up by
        // position at that point.
        const Vector2Int from = record->GridPosition();
        record->SetGridPosition(other->GridPosition());
        other->SetGridPosition(from);
    }
    // A drop that sends the tile home counts as a move too.
    ++GameSessionData::Current().LocationMoves;
}

// Glides the tile back at constant speed: 2.5 units at a speed of 5 take 0.5 s. The height of the
// lift is left out of the distance. No check is requested, since the arrangement has not changed,
// and the raised sorting order lasts until arrival.
void LinksObjectPresenter::ReturnHome() {
    GameSessionData::Current().Lock(Hash());
    const Vector3 target = RestingPositionAt(Data()->GridPosition());
    const float distance = glm::distance(Flat(Transform().LocalPosition()), Flat(target));
    Engine::Tweens::Kill(Transform());
    Engine::Tweens::LocalMove(Transform(), target, distance / _speed).OnComplete(this, [this] {
        SetSortingOrders(0);
        GameSessionData::Current().Unlock(Hash());
    });
}

void LinksObjectPresenter::OnGridPositionChanged() {
    GameSessionData::Current().Lock(Hash());
    const Vector3 target = RestingPositionAt(Data()->GridPosition());
    const float distance = glm::distance(Flat(Transform().LocalPosition()), Flat(target));
    // The curve grows with the distance: up to 0.5 units the flight is straight, 1.2 units give a
    // bend of 0.7, and from 1.5 units on it stays at 1.
    const float bend = std::clamp(distance - 0.5f, 0.0f, 1.0f);
    Engine::Random& random = Engine::Random::Shared();
    // Each axis draws its own sign, so the control point lies diagonally off the target in one of
    // four directions.
    const float bendX = random.Range(-1, 1) == -1 ? -bend : bend;
    const float bendY = random.Range(-1, 1) == -1 ? -bend : bend;
    // True for flights longer than one unit. A shorter one keeps its present order, which for a
    // tile just dropped is still the lifted one.
    if (bend > 0.5f) {
        SetSortingOrders(FlyingSortingRaise);
    }
    _smokeEffect->Play();
    // An earlier move is stopped first, so that two tweens do not drive the same transform.
    Engine::Tweens::Kill(Transform());
    KinetraBezierExtension::LocalMoveBezier(Transform(), target, {target.x + bendX, target.y + bendY, RestingDepth},
                                            MoveDuration)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete(this, [this] {
            SetSortingOrders(0);
            // A swap flies two tiles, so both signals go out once for each arrival. The tile gives
            // up its lock only after sending them.
            auto& signals = SignalsManager::Instance();
            signals.Send(LinksObjectMovementCompletedSignal{});
            signals.Send(LinksCheckFieldSignal{});
            GameSessionData::Current().Unlock(Hash());
            PlaySound(_swapAudioRecordId);
        });
}

} // namespace Vesperlock::Links::inline Presenters
