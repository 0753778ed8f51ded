/*
 * Connects a building on the map with the location behind it. A tap sends a signal that asks for
 * the location's dialog, and a highlight signal for the same location makes the sprite stand out
 * and plays a sound. Taps need the data set in OnWake, while highlights arrive just between
 * enabling and disabling.
 */
#include "General/Presenters/Map/LocationBuildingPresenter.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Audio/AudioRecordData.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Presenters/Map/SpritePresenter.h"
#include "General/Presenters/Requests.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"

namespace Vesperlock::inline General::inline Presenters {

void LocationBuildingPresenter::Describe(Engine::Schema<LocationBuildingPresenter>& schema) {
    using Self = LocationBuildingPresenter;
    schema.Id<LocationData>("locationId", &Self::_locationId);
    schema.Id<AudioRecordData>("audioRecordId", &Self::_audioRecordId);
    schema.Id<AudioRecordData>("highlightAudioRecordId", &Self::_highlightAudioRecordId);
    schema.Field("buildingSpritePresenter", &Self::_buildingSpritePresenter);
}

void LocationBuildingPresenter::OnTap(Vector3 /*position*/) {
    // The location is not entered here: the signal carries its id to whatever shows the dialog.
    SignalsManager::Instance().Send(ShowLocationDialogSignal{.LocationId = Data()->Id()});
    PlaySound(_audioRecordId);
}

void LocationBuildingPresenter::OnWake() {
    // The collection's own object is used, not a copy, so it has to outlive this presenter.
    SetData(&LocationsCollection::Instance().GetLocationById(_locationId));
}

void LocationBuildingPresenter::OnEnable() {
    SignalsManager::Instance().AddListener<&LocationBuildingPresenter::OnHighlightLocation>(this);
}

void LocationBuildingPresenter::OnDisable() {
    SignalsManager::Instance().RemoveListener<&LocationBuildingPresenter::OnHighlightLocation>(this);
}

void LocationBuildingPresenter::OnHighlightLocation(const HighlightLocationSignal& signal) const {
    // The signal reaches every listening building, so each one has to pick out its own id.
    if (signal.LocationId == _locationId) {
        _buildingSpritePresenter->Highlight(signal.Duration);
        PlaySound(_highlightAudioRecordId);
    }
}

} // namespace Vesperlock::inline General::inline Presenters
