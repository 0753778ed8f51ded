/*
 * Dresses a location's building to match the anomaly inside it. The location is looked up once on
 * waking, and its anomaly is compared with two authored ids on each enabling. Nothing here listens
 * for changes, so a new anomaly shows after the next enabling.
 */
#include "General/Presenters/Map/LocationAnomalyPresenter.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "General/Data/AnomalyData.h"
#include "General/Data/Collections/LocationsCollection.h"

namespace Vesperlock::inline General::inline Presenters {

void LocationAnomalyPresenter::Describe(Engine::Schema<LocationAnomalyPresenter>& schema) {
    using Self = LocationAnomalyPresenter;
    schema.Id<LocationData>("locationId", &Self::_locationId);
    schema.Field("darkSpiritsEffect", &Self::_darkSpiritsEffect);
    schema.Field("buildingSpriteRenderer", &Self::_buildingSpriteRenderer);
    schema.Field("mysteryDarknessBuildingColor", &Self::_mysteryDarknessBuildingColor);
    schema.Field("mysteryDarknessEffect", &Self::_mysteryDarknessEffect);
    schema.Id<AnomalyData>("darkSpiritsAnomalyId", &Self::_darkSpiritsAnomalyId);
    schema.Id<AnomalyData>("mysteryDarknessAnomalyId", &Self::_mysteryDarknessAnomalyId);
}

void LocationAnomalyPresenter::OnWake() {
    // This points at the collection's own object instead of a copy, so OnEnable reads the anomaly
    // as it is at that moment.
    _locationData = &LocationsCollection::Instance().GetLocationById(_locationId);
}

void LocationAnomalyPresenter::OnEnable() {
    const int anomaly = _locationData->Anomaly();
    _darkSpiritsEffect->SetActive(anomaly == _darkSpiritsAnomalyId);
    _mysteryDarknessEffect->SetActive(anomaly == _mysteryDarknessAnomalyId);
    // The colour is set in both cases, so a dark tint from an earlier enabling doesn't stay once
    // the anomaly is another one.
    _buildingSpriteRenderer->SetColor(anomaly == _mysteryDarknessAnomalyId ? _mysteryDarknessBuildingColor
                                                                           : Engine::Color{});
}

} // namespace Vesperlock::inline General::inline Presenters
