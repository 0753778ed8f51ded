#include "Playtest/Campaign/Guidance.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Button.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Systems/Tutorials/TutorialAnchors.h"
#include "Playtest/Campaign/Moves.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Reach.h"
#include "Playtest/Sight.h"

#include <algorithm>
#include <vector>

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

// A hole in the tutorial's shade lights what to touch: the anchor it stands over. Of two holes, either will do.
bool FollowMaskHole(Driver& game) {
    Engine::SceneObject* mask = Engine::World::Current().Find("Tutorial Mask");
    if (mask == nullptr || !GameSessionData::Current().IsTutorialMaskVisible) {
        return false;
    }
    std::vector<TutorialPointData*> anchors;
    TutorialPointsCollection::Instance().GetElements(anchors);
    for (const auto& hole : mask->Children()) {
        if (!hole->GetComponent<Engine::SpriteRenderer>().IsEnabled()) {
            continue;
        }
        const auto distance = [&](const TutorialPointData* anchor) {
            return glm::distance(Vector2(hole->Transform().Position()),
                                 Vector2(Tutorials::AnchorPosition(anchor->Path)));
        };
        const auto nearest = std::ranges::min_element(anchors, {}, distance);
        if (nearest != anchors.end() && TapIfReachable(game, (*nearest)->Transform->Owner())) {
            return true;
        }
    }
    return false;
}

} // namespace Vesperlock::Playtest
