/*
 * Carries out each switch a tutorial asks for and records it, so that the destructor can undo what
 * was not undone by hand. Arrows and colliders are remembered by handle, holds by key and kind,
 * and the popup and the overlay by one flag each. The free functions find the objects to switch
 * and report finished steps.
 */
#include "General/Systems/Tutorials/TutorialGuidance.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "General/Signals/SignalsManager.h"
#include "General/Signals/TutorialSignals.h"
#include "General/Signals/UserInterface/DialogSignals.h"

#include <algorithm>

namespace Vesperlock::inline General::inline Systems::inline Tutorials {
namespace {

// For the destructor, which may run when the signals manager is already gone. An exception leaving
// a destructor would end the program, so the send goes through Guard.
template <Signal T>
void SendIfRunning(T signal) {
    if (SignalsManager::HasInstance()) {
        Engine::Guard(nullptr, [&] { SignalsManager::Instance().Send(std::move(signal)); });
    }
}

template <class T>
void Forget(std::vector<Engine::Handle<T>>& list, T& item) {
    // Drops every entry for the item, so one hide or switch-on is enough even if it was listed
    // twice.
    std::erase_if(list, [&](const Engine::Handle<T>& held) { return held.Get() == &item; });
}

} // namespace

TutorialGuidance::~TutorialGuidance() {
    for (const auto& arrow : _arrows) {
        // The scene may have taken the object with it before the run ended, so each handle is
        // tested first.
        if (arrow) {
            arrow->SetActive(false);
        }
    }
    for (const auto& collider : _colliders) {
        if (collider) {
            collider->SetEnabled(true);
        }
    }
    if (_isPopupShown) {
        SendIfRunning(HideMessagePopupSignal{});
    }
    if (_isOverlayShown) {
        SendIfRunning(TutorialHideSignal{});
    }
    // The holds go last, with their members.
}

void TutorialGuidance::ShowArrow(Engine::SceneObject& arrow) {
    arrow.SetActive(true);
    _arrows.emplace_back(&arrow);
}

void TutorialGuidance::HideArrow(Engine::SceneObject& arrow) {
    arrow.SetActive(false);
    Forget(_arrows, arrow);
}

void TutorialGuidance::SwitchOff(Engine::Collider& collider) {
    collider.SetEnabled(false);
    _colliders.emplace_back(&collider);
}

void TutorialGuidance::SwitchOn(Engine::Collider& collider) {
    collider.SetEnabled(true);
    Forget(_colliders, collider);
}

void TutorialGuidance::Lock(int key) {
    _holds.push_back({.Session = SessionHold::Lock(key), .Key = key});
}

void TutorialGuidance::Unlock(int key) {
    // Only the session hold goes: after Lock(5) and LockInput(5), Unlock(5) leaves the input hold
    // in force. A key that is not held changes nothing.
    Release(key, false);
}

void TutorialGuidance::LockInput(int key) {
    _holds.push_back({.Session = SessionHold::LockInput(key), .Key = key, .IsInput = true});
}

void TutorialGuidance::UnlockInput(int key) {
    Release(key, true);
}

void TutorialGuidance::Release(int key, bool isInput) {
    // A key is one hold however often it was taken, so one release ends them all.
    std::erase_if(_holds, [&](const Hold& hold) { return hold.Key == key && hold.IsInput == isInput; });
}

void TutorialGuidance::ShowMessagePopup(ShowMessagePopupSignal signal) {
    // Set before the send, so that a listener that throws still leaves the popup to be hidden by
    // the destructor.
    _isPopupShown = true;
    SignalsManager::Instance().Send(std::move(signal));
}

void TutorialGuidance::HideMessagePopup() {
    _isPopupShown = false;
    SignalsManager::Instance().Send(HideMessagePopupSignal{});
}

void TutorialGuidance::ShowMaskPoint(Vector3 position, float scale) {
    _isOverlayShown = true;
    SignalsManager::Instance().Send(TutorialShowMaskPointSignal{.Position = position, .Scale = scale});
}

void TutorialGuidance::ShowBubble(Vector3 position, std::string message) {
    // Shares its flag with the mask, since one TutorialHideSignal takes both away.
    _isOverlayShown = true;
    SignalsManager::Instance().Send(TutorialShowMessageSignal{.Position = position, .Message = std::move(message)});
}

void TutorialGuidance::HideOverlay() {
    // Cleared first, so the destructor does not send a second hide.
    _isOverlayShown = false;
    SignalsManager::Instance().Send(TutorialHideSignal{});
}

Engine::SceneObject& FindSceneObject(std::string_view path) {
    if (path.starts_with('/')) {
        // Only one slash is taken off: "/Map/Library" is looked up as "Map/Library", and the error
        // names it that way too.
        path.remove_prefix(1);
    }
    Engine::SceneObject* found = Engine::World::Current().Find(path);
    if (found == nullptr) {
        throw Engine::Error("No object at {}", path);
    }
    return *found;
}

Engine::SceneObject& ArrowOf(Engine::SceneObject& object, std::string_view childPath) {
    Engine::SceneObject* arrow = object.Find(childPath);
    if (arrow == nullptr) {
        throw Engine::Error("{} has no {}", object.Name(), childPath);
    }
    return *arrow;
}

void ReportStep(std::string step, int index) {
    SignalsManager::Instance().Send(TutorialStepCompletedSignal{.Step = std::move(step), .Index = index});
}

} // namespace Vesperlock::inline General::inline Systems::inline Tutorials
