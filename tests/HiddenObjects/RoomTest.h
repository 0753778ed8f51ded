#pragma once

#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/RulesTest.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"

#include <fmt/format.h>

namespace Vesperlock::Tests {

using HiddenObjects::HiddenObjectData;
using HiddenObjects::HiddenObjectsCollection;
using HiddenObjects::HiddenObjectState;

/// A room of the small game whose views a test describes: object i is "objects#O{i}", and view "V{i}" shows it.
class RoomTest : public RulesTest {
protected:
    struct View {
        int Object = 0;
        float Difficulty = 0.5f;
        std::string Overlaps;
    };

    void AddTypes() override;

    /// Writes the room and its objects.
    void Build(const std::vector<View>& views, std::string_view presets = "");
    /// Builds the room, starts the game and enters the room at that progress.
    void Play(const std::vector<View>& views, int progress = 0, std::string_view presets = "");

    static LocationData& Room() { return LocationsCollection::Instance().GetLocationById(RulesTest::Room); }
    static GameSessionData& Session() { return GameSessionData::Current(); }

    /// The placed views, in the order of placement, as "V3 Queued".
    static std::vector<std::string> Placed();
    static std::vector<HiddenObjectData*> InState(HiddenObjectState state);

    int SearchObjectsCount = 4;
};

} // namespace Vesperlock::Tests
