/*
 * Declares the map building that answers taps and highlight requests for one location, using
 * authored ids, sounds and a sprite.
 */
#pragma once

#include "General/Controllers/Api/InputListeners.h"
#include "General/Presenters/Presenter.h"
#include "General/Signals/Locations/LocationSignals.h"

namespace Vesperlock::inline General::inline Data {
class LocationData;
}

namespace Vesperlock::inline General::inline Presenters {

class SpritePresenter;

/// A building that leads into a location: a tap offers to play it.
class LocationBuildingPresenter final : public Presenter<LocationData>, public ITapListener {
public:
    static void Describe(Engine::Schema<LocationBuildingPresenter>& schema);

    void OnTap(Vector3 position) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Ignores signals for other locations; it is const because it changes the sprite's presenter
    // and not this one.
    void OnHighlightLocation(const HighlightLocationSignal& signal) const;

    // Selects the data in OnWake and filters highlight signals afterwards, so it must not change
    // in between.
    int _locationId = 0;
    int _audioRecordId = 0;
    int _highlightAudioRecordId = 0;
    Engine::Handle<SpritePresenter> _buildingSpritePresenter;
};

} // namespace Vesperlock::inline General::inline Presenters
