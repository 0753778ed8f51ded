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

} // namespace Vesperlock::inline General::inline Presenters::inline UI
