#pragma once

#include <string_view>

namespace Vesperlock::inline General::inline Data {
class QuestData;
class LocationData;
} // namespace Vesperlock::inline General::inline Data

namespace Vesperlock::Engine {
class SceneObject;
}

namespace Vesperlock::inline General::inline Presenters::inline UI::inline Dialogs {
class DialogPresenter;
}

namespace Vesperlock::Playtest {

class Driver;
struct CampaignReport;

/// The touches and waits that a campaign is made of. Each leaves the game idle.

/// A button of an open dialog, by its object's name.
void Press(Driver& game, const DialogPresenter& dialog, std::string_view button);
/// The first active object of that name with a button, on or below `root`.
Engine::SceneObject* FindButton(Engine::SceneObject& root, std::string_view name);
/// Whether the dialog shows that button, and it takes a press.
bool CanPress(const DialogPresenter& dialog, std::string_view button);
/// A tutorial anchor or an object's path, brought where it can be touched first.
void TapTarget(Driver& game, std::string_view target);
/// The quest's line in the quests panel.
void TapQuest(Driver& game, const QuestData& quest);
/// The building that leads to a location, or the monster that is fought there.
void TapWayInto(Driver& game, const LocationData& location);
/// Lets the clock run until the player has `needed` energy.
void AwaitEnergy(Driver& game, int needed, CampaignReport& report);

} // namespace Vesperlock::Playtest
