/*
 * Answers whichever dialog lies in front, with one decision for each call. The dialog is
 * recognised first by its type, where its data is needed, and otherwise by its object's name, with
 * a table for those that take a fixed button. The errand tells what the player came for: a dialog
 * that carries it out clears it, so that the same dialog is closed when it comes up again. Entries
 * and wins are written to the log and the report on the way.
 */
#include "Playtest/Campaign/Answers.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "General/Data/BuildingData.h"
#include "General/Data/CollectionData.h"
#include "General/Data/Collections/AnomaliesCollection.h"
#include "General/Data/Collections/CollectionsCollection.h"
#include "General/Data/Collections/HintsModesCollection.h"
#include "General/Data/Collections/ItemsCollection.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/Collections/ProductsCollection.h"
#include "General/Data/Items/ItemKinds.h"
#include "General/Data/LocationData.h"
#include "General/Data/MonsterData.h"
#include "General/Data/ProductData.h"
#include "General/Extensions/RequirementsExtensions.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "General/Presenters/UI/Dialogs/LocationDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/MonsterFightDialogPresenter.h"
#include "General/Presenters/UI/Dialogs/RepairBuildingDialogPresenter.h"
#include "General/Presenters/UI/Elements/InventoryElements.h"
#include "General/Presenters/UI/Shop/StoreFilterCategoryButtonPresenter.h"
#include "Playtest/Campaign/Campaign.h"
#include "Playtest/Campaign/Moves.h"
#include "Playtest/Driver.h"
#include "Playtest/Records.h"
#include "Playtest/Seek.h"

#include <fmt/format.h>

#include <array>

namespace Vesperlock::Playtest {
namespace {

/// The button that moves each dialog on, where that needs no thought.
struct PlainAnswer {
    std::string_view Dialog;
    std::string_view Button;
};

// Searched by the dialog's name once no other branch of AnswerDialog has matched. A dialog that is
// not listed here is closed.
constexpr std::array PlainAnswers{
    PlainAnswer{"Quest Dialog", "Confirm"},         PlainAnswer{"Fail Dialog", "Continue"},
    PlainAnswer{"Timeout Dialog", "Cancel"},        PlainAnswer{"Monologue Dialog", "Continue"},
    PlainAnswer{"Reward Dialog", "Collect"},        PlainAnswer{"New Level Dialog", "Continue"},
    PlainAnswer{"Notification Dialog", "Continue"}, PlainAnswer{"Pause Dialog", "Resume"},
    PlainAnswer{"Special Offer Dialog", "Later"},   PlainAnswer{"Rate Dialog", "Never"},
};

DialogPresenter* DialogInFront() {
    DialogPresenter* front = nullptr;
    for (DialogPresenter* dialog : Engine::World::Current().FindComponents<DialogPresenter>()) {
        // Of two, the one that came later in the scene lies over the other.
        if (dialog->Visible()) {
            front = dialog;
        }
    }
    return front;
}

/// The state it is entered at, for the balance runs, which play each such state again: its name, progress, level, and
/// the ids and names of its hints mode and anomaly.
void LogEntry(const LocationData& location) {
    // A dash stands in when no record has the id, so the log line keeps its seven fields.
    const auto nameOf = [](const auto& records, int id) {
        const auto found = std::ranges::find_if(records, [id](const auto* record) { return record->Id() == id; });
        return found != records.end() ? (*found)->AssetName() : std::string("-");
    };
    Engine::Log::Info("Campaign enters {} {} {} {} {} {} {}", location.AssetName(), location.Progress(),
                      location.Level(), location.HintsMode(), location.Anomaly(),
                      nameOf(AllRecords<HintsModeData>(HintsModesCollection::Instance()), location.HintsMode()),
                      nameOf(AllRecords<AnomalyData>(AnomaliesCollection::Instance()), location.Anomaly()));
}

/// Enters if what the location asks is there, after waiting for energy; else closes.
void AnswerEntry(Driver& game, const DialogPresenter& dialog, const LocationData& location, std::string_view enter,
                 CampaignReport& report) {
    // Energy is the one requirement that is waited for here, and only while no food is held. If 5
    // energy is asked, too little is there and the player has no food, AwaitEnergy is called with
    // 5 and the loop goes on to the next requirement. Any other unmet requirement closes the
    // dialog, and a later turn plans a step toward it.
    for (const RequirementData* requirement : location.Requirements()) {
        const auto* item = dynamic_cast<const ItemRequirementData*>(requirement);
        const bool isEnergy = item != nullptr && dynamic_cast<const EnergyItemData*>(&item->Item());
        if (isEnergy && !requirement->IsSatisfied() && HeldFood() == nullptr) {
            AwaitEnergy(game, item->Count(), report);
        } else if (!requirement->IsSatisfied()) {
            // Food there is goes first, from the inventory.
            Press(game, dialog, "Close");
            return;
        }
    }
    LogEntry(location);
    Press(game, dialog, enter);
}

void AnswerCollections(Driver& game, const DialogPresenter& dialog, std::optional<Errand>& errand) {
    if (errand && errand->What == Errand::Kind::Combine) {
        // The exchange reads the id and clears the errand in one go, so the next time this dialog
        // is in front it is closed rather than combined in again.
        const int collection = std::exchange(errand, std::nullopt)->Id;
        TapTarget(game, fmt::format("UI.Collections.Combine#{}", collection));
        return;
    }
    Press(game, dialog, "Close");
}

/// Opens the food's entry, which shows its item dialog.
void AnswerInventory(Driver& game, const DialogPresenter& dialog, const std::optional<Errand>& errand) {
    // The errand is only read here, not cleared, because AnswerItem still needs it to choose "Use"
    // in the item dialog that follows.
    if (!errand || errand->What != Errand::Kind::Eat) {
        Press(game, dialog, "Close");
        return;
    }
    const ItemData& food = ItemsCollection::Instance().Require(errand->Id);
    // The tab of the food's category is tapped before the entry is looked for.
    for (auto* tab : Engine::World::Current().FindComponents<InventoryFilterCategoryButtonPresenter>()) {
        if (tab->CategoryId() == food.Category()) {
            TapTarget(game, tab->Owner().Path());
        }
    }
    // Seek gets a lookup instead of a fixed object. The entry is matched by the address of its
    // data, which works because the food is taken by reference from the collection.
    Seek(game, [&]() -> Engine::SceneObject& {
        for (InventoryItemPresenter* entry : Engine::World::Current().FindComponents<InventoryItemPresenter>()) {
            if (entry->Data() == &food) {
                return entry->Owner();
            }
        }
        throw Engine::Error("{} is not in the inventory", food.AssetName());
    });
    game.Idle();
}

void AnswerItem(Driver& game, const DialogPresenter& dialog, std::optional<Errand>& errand) {
    // Decided before the reset, which would lose the answer. The errand is dropped even when "Use"
    // cannot be pressed; the dialog is then left by "Continue" and the next errand is planned
    // anew.
    const bool eats = errand && errand->What == Errand::Kind::Eat && CanPress(dialog, "Use");
    errand.reset();
    Press(game, dialog, eats ? "Use" : "Continue");
}

void AnswerStore(Driver& game, const DialogPresenter& dialog, std::optional<Errand>& errand) {
    if (errand && errand->What == Errand::Kind::Buy) {
        // The errand ends as the product is tapped, so a store that is in front again afterwards
        // is closed.
        const ProductData& product = ProductsCollection::Instance().Require(std::exchange(errand, std::nullopt)->Id);
        for (auto* tab : Engine::World::Current().FindComponents<StoreFilterCategoryButtonPresenter>()) {
            if (tab->CategoryId() == product.Category()) {
                TapTarget(game, tab->Owner().Path());
            }
        }
        TapTarget(game, fmt::format("UI.Store.Product#{}", product.Id()));
        return;
    }
    Press(game, dialog, "Close");
}

} // namespace

bool AnswerDialog(Driver& game, std::optional<Errand>& errand, CampaignReport& report) {
    DialogPresenter* dialog = DialogInFront();
    if (dialog == nullptr) {
        return false;
    }
    const std::string& name = dialog->Owner().Name();
    // For a location, a fight or a repair the errand was only to bring up this dialog, so it is
    // dropped whether the dialog is then entered or closed. If something was missing, NextErrand
    // finds the step toward it from the state at that time.
    if (const auto* location = dynamic_cast<LocationDialogPresenter*>(dialog)) {
        errand.reset();
        AnswerEntry(game, *dialog, *location->Location(), "Play", report);
    } else if (const auto* fight = dynamic_cast<MonsterFightDialogPresenter*>(dialog)) {
        errand.reset();
        // A fight is entered under the requirements of the monster's location, so it shares the
        // waiting and closing rules of a plain visit.
        AnswerEntry(game, *dialog, LocationsCollection::Instance().GetLocationById(fight->Monster()->LocationId()),
                    "Kick", report);
    } else if (const auto* repair = dynamic_cast<RepairBuildingDialogPresenter*>(dialog)) {
        errand.reset();
        // Asked before pressing, so that a repair that cannot be paid for yet closes the dialog.
        const bool canPay = RequirementsExtensions::IsSatisfied(repair->Building()->RepairRequirements());
        Press(game, *dialog, canPay ? "Repair" : "Close");
    } else if (name == "Collections Dialog") {
        AnswerCollections(game, *dialog, errand);
    } else if (name == "Inventory Dialog") {
        AnswerInventory(game, *dialog, errand);
    } else if (name == "Item Dialog") {
        AnswerItem(game, *dialog, errand);
    } else if (name == "Store Dialog") {
        AnswerStore(game, *dialog, errand);
    } else if (name == "Success Dialog") {
        // There may be no active location, and then no win is counted. The tally is keyed by asset
        // name, as the attempts are in Campaign::CountEntry, so both land in the same record.
        if (const LocationData* won = LocationsCollection::Instance().ActiveLocation()) {
            ++report.Locations[won->AssetName()].Wins;
        }
        Press(game, *dialog, "Continue");
    } else if (name == "Daily Bonus Dialog") {
        Press(game, *dialog, CanPress(*dialog, "Claim") ? "Claim" : "Close");
    } else {
        const auto plain = std::ranges::find(PlainAnswers, name, &PlainAnswer::Dialog);
        Press(game, *dialog, plain != PlainAnswers.end() ? plain->Button : "Close");
    }
    // True means that the turn is used up. Campaign::Turn then starts over and looks again at what
    // is in front, since an answer may bring up another dialog.
    return true;
}

} // namespace Vesperlock::Playtest
