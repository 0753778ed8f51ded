#pragma once

#include "General/Systems/System.h"

#include <vector>

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::HiddenObjects::inline Systems {

/// Plays the found sound, higher as fewer objects remain, and wins the room when the last flight has landed.
/// It wakes first, so that it hears each change before the search list does.
class HiddenObjectsCheckSystem final : public System {
public:
    static void Describe(Engine::Schema<HiddenObjectsCheckSystem>& schema);

    Engine::WakeBand Band() const override { return Engine::WakeBand::First; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLocationReady();
    void OnAnyHiddenObjectStateChanged(HiddenObjectData* data);
    void Execute(bool isObjectFound);

    int _objectFoundAudioRecordId = 0;

    std::vector<HiddenObjectData*> _searchObjects;
    std::vector<HiddenObjectData*> _queuedObjects;
    std::vector<HiddenObjectData*> _foundObjects;
    /// The changes of the placement come before it and are not play.
    bool _locationReady = false;
};

} // namespace Vesperlock::HiddenObjects::inline Systems
