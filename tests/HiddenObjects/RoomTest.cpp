/*
 * Writes a small room as YAML content, enters it and reads the outcome back in a form that tests
 * can compare. Build turns the views into a scene, an asset file and the records that refer to
 * them; Play calls it before starting the game, then sets the progress and enters. Placed and
 * InState afterwards query the live collection, so they need a room that has been entered.
 */
#include "HiddenObjects/RoomTest.h"

#include "Engine/Content/TypeRegistry.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "HiddenObjects/HiddenObjectsTypes.h"

#include <set>

namespace Vesperlock::Tests {
namespace {

// The names are indexed by the enum's numeric value, so they have to stay in the order of
// HiddenObjectState. A value past the sixth makes at() throw.
std::string_view StateName(HiddenObjectState state) {
    constexpr std::array<std::string_view, 6> Names{"Undefined", "Active", "Queued", "Search", "Found", "Removed"};
    return Names.at(static_cast<size_t>(state));
}

} // namespace

void RoomTest::AddTypes() {
    RulesTest::AddTypes();
    HiddenObjects::AddHiddenObjectsTypes(Engine::TypeRegistry::Current());
}

void RoomTest::Play(const std::vector<View>& views, int progress, std::string_view presets) {
    Build(views, presets);
    Start();
    // The layout is made on entering, so both the progress and the level drawn from it must be set
    // by then.
    Room().SetProgress(progress);
    Room().UpdateLevel();
    Enter(RulesTest::Room);
}

// Presets and each view's Overlaps go into the YAML unchanged, as the inside of a flow list: "V1,
// V2" for overlaps, or "{progress: 0, ...}" for a preset. An empty string gives an empty list.
void RoomTest::Build(const std::vector<View>& views, std::string_view presets) {
    std::string scene = "- name: Room\n  HiddenObjectsScenePresenter:\n    hiddenObjectsPresenters: [";
    for (size_t i = 0; i < views.size(); ++i) {
        scene += fmt::format("{}V{}", i > 0 ? ", " : "", i);
    }
    scene += fmt::format("]\n    presets: [{}]\n", presets);
    scene += "  HiddenObjectsCollection: {}\n  HiddenObjectsMissesCollection: {}\n  HiddenObjectsUpdateSystem: {}\n"
             "  HiddenObjectsCheckSystem: {objectFoundAudioRecordId: 1}\n  HiddenObjectsPenaltySystem: {}\n";
    // Two views of one object share its asset.
    std::set<int> objects;
    for (size_t i = 0; i < views.size(); ++i) {
        const View& view = views[i];
        objects.insert(view.Object);
        // Doubled braces are fmt's escape for one literal brace, so "{{enabled: false}}" is
        // written as "{enabled: false}".
        scene += fmt::format("- name: V{}\n  CircleCollider: {{enabled: false}}\n  HiddenObjectPresenter: {{data: "
                             "\"objects#O{}\", sceneViewRenderer: Image, shapeViewRenderer: Shape, difficulty: {}, "
                             "overlapHiddenObjectPresenters: [{}]}}\n  children:\n"
                             "    - {{name: Image, SpriteRenderer: {{sprite: test/icon}}}}\n"
                             "    - {{name: Shape, SpriteRenderer: {{sprite: test/icon}}}}\n",
                             i, view.Object, view.Difficulty, view.Overlaps);
    }
    std::string assets;
    for (const int object : objects) {
        // Object 3 becomes "O3: !HiddenObjectData {name: Object.O3}". The views refer to the key,
        // while the name is what tests and Placed look records up by.
        assets += fmt::format("O{0}: !HiddenObjectData {{name: Object.O{0}}}\n", object);
    }
    Content.Write("objects.yaml", assets);
    Content.Write("scenes/room.yaml", scene);
    Content.Write("records/locations.yaml",
                  "Map: !LocationData {id: 1, name: Location.Map, sceneReference: location}\n"
                  "Room: !LocationData {id: 2, name: Location.Room, sceneReference: room, timeLimited: true}\n");
    // SearchObjectsCount is read here, so a test that wants another list length has to set it
    // before Build or Play.
    Content.Write(
        "records/rooms.yaml",
        fmt::format("Rooms: !HiddenObjectsConfig {{searchObjectsCount: {}, pointerBoosterId: 1, compassBoosterId: 1, "
                    "pickDeltaPitch: 0.4}}\n",
                    SearchObjectsCount));
}

std::vector<std::string> RoomTest::Placed() {
    std::vector<HiddenObjectData*> records;
    HiddenObjectsCollection::Instance().GetElements(records);
    std::vector<std::string> placed;
    for (const HiddenObjectData* record : records) {
        // The anchor is registered under the record's name and sits on a child of the view, so the
        // parent's name is the "V3" that the test wrote.
        const auto& anchor = TutorialPointsCollection::Instance().GetTutorialPointByPath(record->Name());
        placed.push_back(fmt::format("{} {}", anchor.Transform->Owner().Parent()->Name(), StateName(record->State())));
    }
    return placed;
}

std::vector<HiddenObjectData*> RoomTest::InState(HiddenObjectState state) {
    std::vector<HiddenObjectData*> records;
    HiddenObjectsCollection::Instance().GetHiddenObjectsByState(state, records);
    return records;
}

} // namespace Vesperlock::Tests
