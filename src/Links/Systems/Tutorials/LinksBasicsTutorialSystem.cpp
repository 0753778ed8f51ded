#include "Links/Systems/Tutorials/LinksBasicsTutorialSystem.h"

#include "Engine/Content/Schema.h"
#include "Engine/Core/Error.h"
#include "Engine/Core/SceneObject.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Signals/Locations/LocationSignals.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/UserInterface/DialogSignals.h"
#include "General/Systems/Tutorials/TutorialGuidance.h"
#include "General/WaitInstructions/WaitForSignal.h"
#include "Links/Data/Collections/LinksObjectsCollection.h"
#include "Links/Signals/LinksSignals.h"

#include <fmt/format.h>

namespace Vesperlock::Links::inline Systems::inline Tutorials {
namespace {

constexpr float StartDelay = 2;
constexpr float ArrowAngle = -60;
constexpr std::string_view ArrowsPath = "Tutorial Arrows";
constexpr std::string_view ArrowName = "Two Sided Arrow";
constexpr std::string_view SpotName = "Input Restriction Collider";

/// The view of a cell, found by the name it gives itself, row first.
Engine::SceneObject& CellView(Vector2Int cell) {
    return General::FindSceneObject(fmt::format("Cell/Row:{0:02}/Column:{1:02}", cell.y, cell.x));
}

bool CanBeLifted(Vector2Int cell) {
    const LinksObjectData* tile = LinksObjectsCollection::Instance().GetObjectByGridPosition(cell);
    return tile != nullptr && tile->IsDraggable();
}

/// Where a cell's tile lies: at its first child.
Vector3 TilePlaceOf(const Engine::SceneObject& cell) {
    if (cell.Children().empty()) {
        throw Engine::Error("{} has no children", cell.Path());
    }
    return cell.Children().front()->Transform().Position();
}

Engine::SceneObject& ChildOf(Engine::SceneObject& object, std::string_view name) {
    Engine::SceneObject* child = object.Find(name);
    if (child == nullptr) {
        throw Engine::Error("{} has no {}", object.Path(), name);
    }
    return *child;
}

bool IsAnyTileLifted() {
    return LinksObjectsCollection::Instance().FindObject(&LinksObjectData::IsDragging) != nullptr;
}

} // namespace

void LinksBasicsTutorialSystem::Describe(Engine::Schema<LinksBasicsTutorialSystem>& schema) {
    using Self = LinksBasicsTutorialSystem;
    schema.Id<LocationData>("locationId", &Self::_locationId);
    schema.Term("message00Term", &Self::_message00Term);
    schema.Term("titleTerm", &Self::_titleTerm);
}

void LinksBasicsTutorialSystem::OnEnable() {
    SignalsManager::Instance().AddListener<&LinksBasicsTutorialSystem::OnLocationPlaying>(this);
}

void LinksBasicsTutorialSystem::OnDisable() {
    SignalsManager::Instance().RemoveListener<&LinksBasicsTutorialSystem::OnLocationPlaying>(this);
}

void LinksBasicsTutorialSystem::OnLocationPlaying(const LocationPlayingSignal& /*signal*/) {
    if (LocationsCollection::Instance().GetLocationById(_locationId).Progress() == 0) {
        StartRoutine(Instructions());
    }
}

Routine LinksBasicsTutorialSystem::Instructions() {
    General::TutorialGuidance guidance;
    co_await Seconds(StartDelay);
    // A dialog opened meanwhile, such as the pause, keeps its buttons: the spots below would let no touch reach them.
    // A tile being dragged is let go first, since the message holds the game as it comes, and the drop would be lost.
    while (GameSessionData::Current().Paused() || IsAnyTileLifted()) {
        co_await NextFrame();
    }

    Engine::SceneObject& alpha = CellView(AlphaCell);
    Engine::SceneObject& beta = CellView(BetaCell);
    const Vector3 alphaPlace = TilePlaceOf(alpha);
    const Vector3 betaPlace = TilePlaceOf(beta);
    Engine::SceneObject& arrow = General::ArrowOf(General::FindSceneObject(ArrowsPath), ArrowName);
    Engine::SceneObject& alphaSpot = ChildOf(alpha, SpotName);
    Engine::SceneObject& betaSpot = ChildOf(beta, SpotName);

    guidance.OpenSpot(alphaSpot);
    guidance.OpenSpot(betaSpot);
    arrow.Transform().SetPosition((alphaPlace + betaPlace) * 0.5f);
    arrow.Transform().SetLocalRotation(ArrowAngle);
    guidance.ShowArrow(arrow);
    guidance.ShowMessagePopup({.MessageTranslationKey = _message00Term,
                               .TitleTranslationKey = _titleTerm,
                               .Pivot = {0.5f, 2.0f},
                               .ShowContinueButton = false,
                               .LockInput = false});

    // Once neither tile can be lifted, pinned by the lens or by the finale of a field solved early, the run gives way.
    WaitForSignal<LinksBeginDragObjectSignal> lifted;
    while (lifted.IsWaiting() && (CanBeLifted(AlphaCell) || CanBeLifted(BetaCell))) {
        co_await NextFrame();
    }
    if (!lifted.IsWaiting()) {
        General::ReportStep("37_LinksCellsSwapped", 37);
    }
    guidance.HideArrow(arrow);
    guidance.CloseSpot(alphaSpot);
    guidance.CloseSpot(betaSpot);
    // The popup holds the game while it slides away, and a tile let go meanwhile would stay where the finger left it.
    while (IsAnyTileLifted()) {
        co_await NextFrame();
    }
    guidance.HideMessagePopup();
}

} // namespace Vesperlock::Links::inline Systems::inline Tutorials
