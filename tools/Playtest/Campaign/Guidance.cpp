#include "Playtest/Campaign/Guidance.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "MonsterFight/Presenters/MonsterFightCardPresenter.h"
#include "Playtest/Campaign/Moves.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Reach.h"
#include "Playtest/Sight.h"

namespace Vesperlock::Playtest {
namespace {

/// Taps the object if a finger can reach it now.
bool TapIfReachable(Driver& game, Engine::SceneObject& object) {
    const auto reach = Reach::Of(object);
    if (!reach.Point) {
        return false;
    }
    Hand(game).Tap(*reach.Point);
    game.Idle();
    return true;
}

} // namespace

bool FollowMessage(Driver& game) {
    Engine::SceneObject* popup = Engine::World::Current().Find("Message Popup");
    Engine::SceneObject* next = popup != nullptr ? FindButton(*popup, "Continue") : nullptr;
    return next != nullptr && next->GetComponent<Engine::Button>().IsInteractable() && TapIfReachable(game, *next);
}

// A tutorial's arrow is a child of what it points at, and its picture shows.
bool FollowArrow(Driver& game) {
    for (Engine::SceneObject* picture : Engine::World::Current().FindAll("Arrow/Picture")) {
        Engine::SceneObject* target = picture->Parent()->Parent();
        const auto sight = Sight::Of(*picture);
        if (target != nullptr && sight && sight->OnScreen && TapIfReachable(game, *target)) {
            return true;
        }
    }
    return false;
}

// A fight tutorial's arrow is no child of the card it points at: its tip reaches into the card.
bool FollowCardArrow(Driver& game) {
    for (Engine::SceneObject* picture : Engine::World::Current().FindAll("Cards Arrow/Tip/Picture")) {
        const auto sight = Sight::Of(*picture);
        if (!sight || !sight->OnScreen) {
            continue;
        }
        const Vector3 tip = picture->Parent()->Transform().Position();
        Engine::SceneObject* nearest = nullptr;
        float nearestDistance = 0;
        for (auto* card : Engine::World::Current().FindComponents<MonsterFight::MonsterFightCardPresenter>()) {
            const float distance = glm::distance(card->Transform().Position(), tip);
            if (card->Data() != nullptr && (nearest == nullptr || distance < nearestDistance)) {
                nearest = &card->Owner();
                nearestDistance = distance;
            }
        }
        if (nearest != nullptr && TapIfReachable(game, *nearest)) {
            return true;
        }
    }
    return false;
}

} // namespace Vesperlock::Playtest
