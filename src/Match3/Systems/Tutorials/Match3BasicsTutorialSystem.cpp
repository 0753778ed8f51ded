/*
 * Runs a scripted lesson of spoken messages and guided swaps when play starts and the configured
 * location has no progress yet. The signal handler starts one routine, which awaits its helpers in
 * turn, so no stage begins before the one ahead of it has ended. Speaking waits for the screen to
 * be free again, and guiding waits for the swap signal. A step is reported after each message and
 * each swap.
 */
#include "Match3/Systems/Tutorials/Match3BasicsTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "General/Data/ActorData.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForFreeScreen.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "Match3/Signals/Match3Signals.h"

#include <utility>

namespace Vesperlock::Match3::inline Systems::inline Tutorials {
namespace {

constexpr std::string_view ArrowsPath = "Tutorial Arrows";
constexpr std::string_view HorizontalArrow = "Two Sided Arrow Horizontal";
constexpr std::string_view VerticalArrow = "Two Sided Arrow Vertical";
constexpr std::string_view RestrictionCollider = "Input Restriction Collider";
constexpr float PauseAfterSwap = 1;

} // namespace

void Match3BasicsTutorialSystem::Describe(Engine::Schema<Match3BasicsTutorialSystem>& schema) {
    using Self = Match3BasicsTutorialSystem;
    schema.Id<LocationData>("locationId", &Self::_locationId);
    schema.Id<ActorData>("actorId", &Self::_actorId);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("message01Term", &Self::_message01Term);
    schema.Term("message02Term", &Self::_message02Term);
    schema.Term("message03Term", &Self::_message03Term);
}

void Match3BasicsTutorialSystem::OnEnable() {
    SignalsManager::Instance().AddListener<LocationPlayingSignal, &Match3BasicsTutorialSystem::OnLocationPlaying>(this);
}

void Match3BasicsTutorialSystem::OnDisable() {
    SignalsManager::Instance().RemoveListeners(this);
}

void Match3BasicsTutorialSystem::OnLocationPlaying() {
    // Only the progress of the configured location decides; the handler takes nothing from the
    // signal. The lesson therefore starts again from its first message each time play begins at
    // progress 0.
    if (LocationsCollection::Instance().GetLocationById(_locationId).Progress() == 0) {
        StartRoutine(Instructions());
    }
}

// Odd steps are closed messages and even ones are swaps. Each number also stands at the front of
// the step's text, so inserting a stage means changing both in every later step.
Routine Match3BasicsTutorialSystem::Instructions() {
    co_await NextFrame();
    co_await Speak(_message00Term);
    General::ReportStep("15_Match3MessageClosed", 15);

    // The two cells share row 2, hence the horizontal arrow; the later pairs share column 4 and
    // take the vertical one.
    co_await GuideSwap("Cell/Row:02/Column:03", "Cell/Row:02/Column:02", HorizontalArrow, "16_FirstGemsSwapped", 16);
    co_await Seconds(PauseAfterSwap);
    co_await Speak(_message01Term);
    General::ReportStep("17_Match3MessageClosed", 17);

    co_await GuideSwap("Cell/Row:02/Column:04", "Cell/Row:03/Column:04", VerticalArrow, "18_SecondGemsSwapped", 18);
    co_await Seconds(PauseAfterSwap);
    co_await Speak(_message02Term);
    General::ReportStep("19_Match3MessageClosed", 19);

    co_await GuideSwap("Cell/Row:03/Column:04", "Cell/Row:04/Column:04", VerticalArrow, "20_LastGemsSwapped", 20);
    co_await Seconds(PauseAfterSwap);
    co_await Speak(_message03Term);
    General::ReportStep("21_Match3MessageClosed", 21);
}

Routine Match3BasicsTutorialSystem::Speak(const std::string& term) {
    // The dialog is only requested here. The wait below is what holds the lesson, so the caller
    // reports the message as closed after it returns.
    SignalsManager::Instance().Send(ShowMonologueDialogSignal{.MessageTranslationTerm = term, .ActorId = _actorId});
    co_await WaitForFreeScreen();
}

Routine Match3BasicsTutorialSystem::GuideSwap(std::string_view firstCell, std::string_view secondCell,
                                              std::string_view arrowName, std::string step, int index) {
    // Local to this routine, so its effects end before the caller's pause and the next message.
    General::TutorialGuidance guidance;
    Engine::SceneObject& first = General::FindSceneObject(firstCell);
    Engine::SceneObject& second = General::FindSceneObject(secondCell);
    Engine::SceneObject& arrow = General::ArrowOf(General::FindSceneObject(ArrowsPath), arrowName);
    // The guidance closes the spots again however the wait ends, as it hides the arrow.
    guidance.OpenSpot(General::ArrowOf(first, RestrictionCollider));
    guidance.OpenSpot(General::ArrowOf(second, RestrictionCollider));
    // The midpoint of the two cells: with centres at x 2 and x 3 the arrow stands at x 2.5.
    arrow.Transform().SetPosition((first.Transform().Position() + second.Transform().Position()) * 0.5F);
    guidance.ShowArrow(arrow);
    // The swap system sends this as the gems exchange cells, before it knows whether they match,
    // so a swap that later goes back also ends the wait. The step's text is held by value because
    // it is used after this point.
    co_await WaitForSignal<Match3SwapSignal>();
    // Reported while the arrow and the spots still show; the guidance takes them away as it ends.
    General::ReportStep(std::move(step), index);
}

} // namespace Vesperlock::Match3::inline Systems::inline Tutorials
