#include "General/Presenters/UI/Overlays/MapDropPanelPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/RectTransform.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/DropCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Data/Items/ItemData.h"
#include "General/Presenters/Requests.h"
#include "General/Presenters/UI/Overlays/MapDropPanelElementPresenter.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters::inline UI {

void MapDropPanelPresenter::TargetPoint::Describe(Engine::Schema<TargetPoint>& schema) {
    schema.Id<ItemData>("itemId", &TargetPoint::ItemId);
    schema.Field("point", &TargetPoint::Point);
}

void MapDropPanelPresenter::Describe(Engine::Schema<MapDropPanelPresenter>& schema) {
    using Self = MapDropPanelPresenter;
    schema.Field("collectPoints", &Self::_collectPoints);
    schema.Field("defaultCollectPoint", &Self::_defaultCollectPoint);
    schema.Id<AudioRecordData>("collectAudioRecordId", &Self::_collectAudioRecordId);
}

Engine::RectTransform& MapDropPanelPresenter::GetPointByItemId(int itemId) const {
    const auto found = std::ranges::find(_collectPoints, itemId, &TargetPoint::ItemId);
    return found != _collectPoints.end() ? *found->Point : *_defaultCollectPoint;
}

// Each icon holds the lock until it has credited its reward, so a batch starts only when the last one has landed.
void MapDropPanelPresenter::OnLateUpdate() {
    const GameSessionData& session = GameSessionData::Current();
    DropCollection& dropCollection = DropCollection::Instance();
    if (session.Paused() || session.Locked() || dropCollection.RecordsCount() == 0) {
        return;
    }
    dropCollection.GetDrop(_drop);
    for (int index = 0; DropData * drop : _drop) {
        MapDropPanelElementPresenter& icon = DropCache::Instance().Spawn();
        icon.Show();
        icon.SetParent(Transform());
        icon.Collect(*drop, index++, GetPointByItemId(drop->ItemId));
    }
    PlaySound(_collectAudioRecordId);
}

// An application in the background may be ended without another word, and what the town has granted must not go
// with it: a purchase, a quest's reward. Nothing is pending on the map for an attempt that is still to be decided.
void MapDropPanelPresenter::OnApplicationPause(bool paused) {
    if (paused) {
        Settle();
    }
}

void MapDropPanelPresenter::Settle() {
    // Each icon credits its reward as the pool takes it back.
    DropCache::Instance().Despawn();
    DropCollection& dropCollection = DropCollection::Instance();
    dropCollection.GetDrop(_drop);
    for (DropData* drop : _drop) {
        dropCollection.Credit(drop);
    }
}

} // namespace Vesperlock::inline General::inline Presenters::inline UI
