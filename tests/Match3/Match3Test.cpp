#include "Match3/Match3Test.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/EngineTypes.h"
#include "Engine/Host/ShippedContent.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Presenters/PresenterTypes.h"
#include "General/RuleTypes.h"
#include "Match3/Match3Types.h"
#include "Match3/Support/BoardViews.h"

namespace Vesperlock::Tests {

using namespace Match3;

void Match3Test::Configure(Engine::Environment& environment) {
    environment.ContentFolders = Engine::ShippedContentFolders();
    environment.ContentFolders.push_back(Content.Path());
}

void Match3Test::AddTypes() {
    Engine::TypeRegistry& types = Engine::TypeRegistry::Current();
    Engine::AddEngineTypes(types);
    AddRuleTypes(types);
    AddPresenterTypes(types);
    AddMatch3Types(types);
    types.Add<ReadyLocation, BoardViews>();
    for (const std::string& scene : Engine::ContentFiles::List("scenes", ".yaml")) {
        Content.Write(scene, "[]");
    }
    Content.Write("scenes/startup.yaml", "- prefab: rules");
}

void Match3Test::Play(int progress, bool withViews) {
    LocationsCollection::Instance().GetLocationById(MillId).SetProgress(progress);
    Content.Write("scenes/match3.yaml",
                  withViews ? "- {prefab: match3-rules}\n- {name: Views, BoardViews: {}}" : "- {prefab: match3-rules}");
    Enter(MillId);
}

bool Match3Test::Settle(int patience) {
    // A few quiet frames in a row: what has come to rest is searched, and what was destroyed refilled, a frame later.
    constexpr int QuietFrames = 4;
    const auto* views = Engine::World::Current().Find("Views");
    int quiet = 0;
    for (int frame = 0; frame < patience && quiet < QuietFrames; ++frame) {
        Step();
        const bool isBusy = views != nullptr && Engine::Handle(views)->GetComponent<BoardViews>().IsBusy();
        quiet = Objects().HasUnstableObjects() || GameSessionData::Current().Locked() || isBusy ? 0 : quiet + 1;
    }
    return quiet == QuietFrames;
}

std::vector<const Match3Modification*> Match3Test::DropColors() {
    std::vector<const Match3Modification*> colors;
    for (const auto& row : Match3SessionData::Current().DropData) {
        colors.push_back(row.GemData->GetModification<Match3GemModification>());
    }
    return colors;
}

void Match3Test::Paint(Match3ObjectData& object, const Match3Modification* color) {
    object.ClearModifications();
    object.AddModification(color);
}

} // namespace Vesperlock::Tests
