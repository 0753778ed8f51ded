/*
 * Replaces the active location's timer with a very long one while the location's progress is
 * within a configured limit.
 */
#include "General/Systems/Tutorials/New/InfiniteTimeTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/WaitInstructions/WaitForSignal.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {

void InfiniteTimeTutorialSystem::Describe(Engine::Schema<InfiniteTimeTutorialSystem>& schema) {
    schema.Field("locationProgress", &InfiniteTimeTutorialSystem::_locationProgress).AtLeast(0);
}

void InfiniteTimeTutorialSystem::OnEnable() {
    LocationData& location = LocationsCollection::Instance().RequireActiveLocation();
    // The limit itself is included: with a limit of 2, progress 0, 1 and 2 get the long timer and
    // 3 doesn't.
    if (location.Progress() <= _locationProgress) {
        StartRoutine(Instructions(&location));
    }
}

Routine InfiniteTimeTutorialSystem::Instructions(LocationData* location) {
    // The location is held by pointer over this wait, so it must outlive the loading.
    co_await WaitForSignal<CompleteLocationLoadingSignal>();
    location->SetTimer(LongTime);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
