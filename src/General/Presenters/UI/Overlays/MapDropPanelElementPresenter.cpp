/*
 * Flies one reward's icon from the panel to a counter and credits the item when it lands. Collect
 * takes the session lock and keeps the drop, then Arrive credits it and gives the lock back,
 * whether the tween completes or OnDespawn cuts the flight short. A non-null drop pointer marks a
 * flight in progress, which keeps a reward from being credited twice.
 */
#include "General/Presenters/UI/Overlays/MapDropPanelElementPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/SignalsManager.h"

#include <cmath>
#include <numbers>

namespace Vesperlock::inline General::inline Presenters::inline UI {
namespace {

constexpr int BurstStepDegrees = 110;
constexpr float BurstStagger = 0.1f;
constexpr float FlightDuration = 1;

} // namespace

void MapDropPanelElementPresenter::Describe(Engine::Schema<MapDropPanelElementPresenter>& schema) {
    using Self = MapDropPanelElementPresenter;
    schema.Field("iconImage", &Self::_iconImage);
    schema.Field("collectDuration", &Self::_collectDuration).AtLeast(0);
    schema.Id<AudioRecordData>("collectedAudioRecordId", &Self::_collectedAudioRecordId);
}

void MapDropPanelElementPresenter::Collect(DropData& dropData, int index, Engine::RectTransform& point) {
    GameSessionData::Current().Lock(Hash());
    _dropData = &dropData;

    // Icons are pooled: the last flight left this one disabled and, if it ran to its end,
    // transparent and at the counter, so its look and place are reset.
    _iconImage->SetEnabled(true);
    _iconImage->SetSprite(ItemsCollection::Instance().Require(dropData.ItemId).Icon());
    _iconImage->SetColor(Engine::Color{});
    _transform->SetAnchoredPosition({0, 0});
    _transform->SetLocalScale(1);

    // The rewards of a batch leave in a star, each 110 degrees on from the one before.
    const float angle = static_cast<float>(index * BurstStepDegrees % 360) * std::numbers::pi_v<float> / 180;
    // Angle 0 points straight up and larger angles turn counter-clockwise; the distance is one
    // icon height. Index 4 gives 440 % 360 = 80 degrees.
    const Vector2 burst =
        Vector2(-std::sin(angle), std::cos(angle)) * Engine::RectTransform::Of(_iconImage->Owner()).Size().y;

    _flight = Tweens::Sequence(this);
    // Index 3 sets off 0.3 seconds after index 0.
    _flight.SetDelay(static_cast<float>(index) * BurstStagger);
    _flight.Append(Tweens::AnchoredMove(*_transform, burst, _collectDuration))
        .Join(Tweens::PunchScale(*_transform, {0.5f, 0.5f, 0.5f}, _collectDuration, 2, 1))
        .Append(Tweens::Move(*_transform, point.Position(), FlightDuration).SetEase(Engine::Ease::InQuad))
        .Join(Tweens::Fade(*_iconImage, 0, FlightDuration).SetEase(Engine::Ease::InExpo))
        .OnComplete(this, [this] { Arrive(); });
}

void MapDropPanelElementPresenter::OnDespawn() {
    if (_dropData != nullptr) {
        // Killed first, so that its completion can't call Arrive again once the drop pointer is
        // null.
        _flight.Kill();
        Arrive();
    }
}

void MapDropPanelElementPresenter::OnWake() {
    _transform = &Engine::RectTransform::Of(Owner());
}

void MapDropPanelElementPresenter::Arrive() {
    // Cleared before the Despawn below, whose OnDespawn then finds no flight to finish.
    DropData& drop = *std::exchange(_dropData, nullptr);
    ItemsCollection::Instance().Require(drop.ItemId).ChangeCount(drop.Count, drop.Reason);
    _iconImage->SetEnabled(false);
    PlaySound(_collectedAudioRecordId);
    SignalsManager::Instance().Send(ItemCollectedSignal{.ItemId = drop.ItemId});
    // The last use of the drop, after the credit and the signal have read it.
    DropCollection::Instance().Delete(&drop);
    DropCache::Instance().Despawn(*this);
    GameSessionData::Current().Unlock(Hash());
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
