/*
 * Starts the shipped game with its scenes blanked, leaving just the rules and the Links field to
 * run. SetUp starts the game, after which Play or PlayField enters the observatory, and tests then
 * move tiles through Swap. With no views present, a small component answers the loaded preset with
 * the signal that the location is ready.
 */
#include "Links/LinksTest.h"

#include "App/Modules.h"
#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/TypeRegistry.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "Links/Signals/LinksSignals.h"

namespace Vesperlock::Tests {
namespace {

/// Stands for the views: the field is ready as soon as its records are.
class FieldReady final : public Engine::Component {
    void OnEnable() override { SignalsManager::Instance().AddListener<&FieldReady::OnPresetLoaded>(this); }
    void OnDisable() override { SignalsManager::Instance().RemoveListener<&FieldReady::OnPresetLoaded>(this); }
    void OnPresetLoaded(const Links::LinksPresetLoadedSignal& /*signal*/) {
        SignalsManager::Instance().Send(LocationReadySignal{});
    }
};

} // namespace

void LinksTest::AddTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Current();
    AddGameTypes(types);
    // The links scene below names this component, so its type has to be known before that scene is
    // loaded.
    types.Add<FieldReady>();
    // Blanking comes first, as it would otherwise wipe the two scenes written after it.
    for (const std::string& scene : Engine::ContentFiles::List("scenes", ".yaml")) {
        Content.Write(scene, "[]");
    }
    Content.Write("scenes/startup.yaml", "- prefab: rules");
    Content.Write("scenes/links.yaml", "- {prefab: links-rules}\n- {name: Views, FieldReady: {}}");
}

void LinksTest::SetUp() {
    RulesTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(Start());
}

void LinksTest::Play(int progress) {
    LocationsCollection::Instance().GetLocationById(ObservatoryId).SetProgress(progress);
    Enter(ObservatoryId);
}

void LinksTest::PlayField(std::string_view rows) {
    // The level is written before entering, which is when it is loaded; progress 0 then picks it.
    Content.Write("levels/links/level-00.yaml", fmt::format("Level00: !LinksLevelPreset\n  field: {}\n", rows));
    Play(0);
}

Links::LinksObjectData& LinksTest::At(Vector2Int cell) {
    Links::LinksObjectData* object = Objects().GetObjectByGridPosition(cell);
    if (object == nullptr) {
        throw std::runtime_error(fmt::format("No tile at ({}, {})", cell.x, cell.y));
    }
    return *object;
}

void LinksTest::Swap(Vector2Int a, Vector2Int b) {
    Links::LinksObjectData& first = At(a);
    Links::LinksObjectData& second = At(b);
    // Both tiles are looked up before either moves, because after this line they share a cell and
    // a lookup by position could return the wrong one.
    first.SetGridPosition(b);
    second.SetGridPosition(a);
    Send(Links::LinksCheckFieldSignal{});
}

} // namespace Vesperlock::Tests
