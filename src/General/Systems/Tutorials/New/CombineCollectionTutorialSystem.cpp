#include "General/Systems/Tutorials/New/CombineCollectionTutorialSystem.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "General/Signals/EconomySignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForSignal.h"

namespace Vesperlock::inline General::inline Systems::inline Tutorials::New {
namespace {

constexpr std::string_view CombinePath =
    "Collections Dialog/Dialog/CollectionsRecords/Container/Content/Collection #10074036/Combine";

} // namespace

Routine CombineCollectionTutorialSystem::Instructions() {
    TutorialGuidance guidance;
    // A player who closes the collections before the button has shown is pointed at it the next time.
    Engine::SceneObject* button = nullptr;
    while (button == nullptr) {
        co_await WaitForSignal<ShowCollectionsDialogSignal>();
        co_await Seconds(0.5f);
        button = Engine::World::Current().Find(CombinePath);
    }
    Engine::SceneObject& arrow = ArrowOf(*button);
    guidance.ShowArrow(arrow);
    co_await WaitForSignal<CombineCollectionSignal>();
    ReportStep("23_CollectionCombined", 23);
    guidance.HideArrow(arrow);
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials::New
