/*
 * Turns the steps of a campaign into touches and waits on the running game. The touching functions
 * hand Seek a callable that looks the object up in the live scene, then let the game idle before
 * they return. A lookup that finds nothing ends in an error naming what was sought. Waiting for
 * energy touches nothing: it moves the clock and adds what it cost to the campaign's report.
 */
#include "Playtest/Campaign/Moves.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Data/LocationData.h"
#include "General/Data/MonsterData.h"
#include "General/Data/QuestData.h"
#include "General/Presenters/Map/MonsterPresenter.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "General/Presenters/UI/Hud/QuestPresenter.h"
#include "Playtest/Campaign/Campaign.h"
#include "Playtest/Driver.h"
#include "Playtest/Records.h"
#include "Playtest/Seek.h"

#include <fmt/format.h>

namespace Vesperlock::Playtest {
namespace {

// Lets a lookup inside a Seek callable return a reference: a null pointer becomes an error that
// carries `what`, so the message tells which touch failed.
Engine::SceneObject& Require(Engine::SceneObject* object, std::string_view what) {
    if (object == nullptr) {
        throw Engine::Error("there is no {} to touch", what);
    }
    return *object;
}

EnergyItemData& Energy() {
    for (ItemData* item : AllRecords<ItemData>(ItemsCollection::Instance())) {
        if (auto* energy = dynamic_cast<EnergyItemData*>(item)) {
            return *energy;
        }
    }
    throw Engine::Error("there is no energy item");
}

} // namespace

Engine::SceneObject* FindButton(Engine::SceneObject& root, std::string_view name) {
    Engine::SceneObject* found = nullptr;
    root.Visit([&](Engine::SceneObject& object) {
        // The visitor has no result to end the walk with, so the null test is what keeps the first
        // match when several active buttons share a name.
        if (found == nullptr && object.IsActive() && object.Name() == name && object.FindComponent<Engine::Button>()) {
            found = &object;
        }
    });
    return found;
}

void Press(Driver& game, const DialogPresenter& dialog, std::string_view button) {
    const std::string what = fmt::format("{} in {}", button, dialog.Owner().Path());
    Seek(game, [&]() -> Engine::SceneObject& { return Require(FindButton(dialog.Owner(), button), what); });
    game.Idle();
}

// A missing button and one that is shown but not interactable both give false, so callers need not
// look for the button first.
bool CanPress(const DialogPresenter& dialog, std::string_view button) {
    const Engine::SceneObject* found = FindButton(dialog.Owner(), button);
    return found != nullptr && found->GetComponent<Engine::Button>().IsInteractable();
}

void TapTarget(Driver& game, std::string_view target) {
    Seek(game, [&]() -> Engine::SceneObject& {
        // A tutorial anchor wins over an object's path. An anchor without a transform is passed
        // over, and the target is then tried as a path.
        if (const TutorialPointData* anchor = TutorialPointsCollection::Instance().FindTutorialPoint(target);
            anchor != nullptr && anchor->Transform) {
            return anchor->Transform->Owner();
        }
        return Require(Engine::World::Current().Find(target), target);
    });
    game.Idle();
}

void TapQuest(Driver& game, const QuestData& quest) {
    Seek(game, [&]() -> Engine::SceneObject& {
        for (QuestPresenter* line : Engine::World::Current().FindComponents<QuestPresenter>()) {
            // Compares addresses, so `quest` must be the very record that the panel's line shows,
            // not a copy of it.
            if (line->Data() == &quest) {
                return line->Owner();
            }
        }
        return Require(nullptr, quest.AssetName() + " in the quests panel");
    });
    game.Idle();
}

void TapWayInto(Driver& game, const LocationData& location) {
    // Building id 0 means that no building leads there, and the way in is a monster. Id 7 would be
    // sought as "Map.Building#7".
    if (location.BuildingId() != 0) {
        TapTarget(game, fmt::format("Map.Building#{}", location.BuildingId()));
        return;
    }
    Seek(game, [&]() -> Engine::SceneObject& {
        for (MonsterPresenter* monster : Engine::World::Current().FindComponents<MonsterPresenter>()) {
            if (monster->Data() != nullptr && monster->Data()->LocationId() == location.Id()) {
                return monster->Owner();
            }
        }
        return Require(nullptr, "monster for " + location.AssetName());
    });
    game.Idle();
}

void AwaitEnergy(Driver& game, int needed, CampaignReport& report) {
    EnergyItemData& energy = Energy();
    if (energy.Count() >= needed) {
        return;
    }
    // Waiting never brings energy above the maximum, so a larger need raises an error here instead
    // of starting a wait that cannot end.
    if (needed > energy.MaxEnergy()) {
        throw Engine::Error("{} energy is needed, and it comes back to {} at most", needed, energy.MaxEnergy());
    }
    // The restore time is for one unit: with 12 held, 30 needed and 60 s for each, the clock moves
    // 18 * 60 = 1080 s.
    const double seconds = static_cast<double>(needed - energy.Count()) * energy.EnergyRestoreTime();
    game.MoveClock(seconds);
    game.WaitUntil([&] { return energy.Count() >= needed; }, "energy to come back");
    // Counted only after the wait has succeeded. The seconds are those the clock was moved by,
    // without what WaitUntil took on top.
    ++report.EnergyWaits;
    report.EnergyWaitSeconds += seconds;
}

} // namespace Vesperlock::Playtest
