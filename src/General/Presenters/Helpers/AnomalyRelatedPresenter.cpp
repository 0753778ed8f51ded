/*
 * Switches an object on or off on its first frame, by the anomaly of the active location.
 */
#include "General/Presenters/Helpers/AnomalyRelatedPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/AnomalyData.h"
#include "General/Data/Collections/LocationsCollection.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Presenters {

void AnomalyRelatedPresenter::Describe(Engine::Schema<AnomalyRelatedPresenter>& schema) {
    schema.Id<AnomalyData>("anomalies", &AnomalyRelatedPresenter::_anomalies);
}

void AnomalyRelatedPresenter::OnFirstFrame() {
    const int anomaly = LocationsCollection::Instance().RequireActiveLocation().Anomaly();
    // With a list of 2 and 5, anomaly 5 keeps the object and 3 switches it off; an empty list
    // matches nothing.
    Owner().SetActive(std::ranges::find(_anomalies, anomaly) != _anomalies.end());
}

} // namespace Vesperlock::inline General::inline Presenters
