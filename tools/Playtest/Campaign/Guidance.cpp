#include "Playtest/Campaign/Guidance.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/UI/Button.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Systems/Tutorials/TutorialAnchors.h"
#include "MonsterFight/Presenters/MonsterFightCardPresenter.h"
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

/// The middles on the screen of the gem cells that a tutorial opens: those whose restriction box is on, or else those
/// under the open holes of the shade.
std::vector<Vector2> OpenedCells() {
    std::vector<Vector2> opened;
    for (Engine::SceneObject* box : Engine::World::Current().FindAll("Input Restriction Collider")) {
        if (const auto sight = Sight::Of(*box->Parent())) {
            opened.push_back(sight->Bounds.Center());
        }
    }
    if (!opened.empty() || !GameSessionData::Current().IsTutorialMaskVisible) {
        return opened;
    }
    Engine::SceneObject* mask = Engine::World::Current().Find("Tutorial Mask");
    if (mask == nullptr) {
        return opened;
    }
    const Engine::Camera& interface = CamerasManager::Instance().UICamera();
    for (const auto& hole : mask->Children()) {
        const auto* renderer = hole->FindComponent<Engine::SpriteRenderer>();
        if (renderer != nullptr && renderer->IsEnabled() && renderer->Bounds().Size.x > 0) {
            opened.push_back(Vector2(interface.WorldToScreen(hole->Transform().Position())));
        }
    }
    return opened;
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
    // An anchor outlives the sight of what it marks: a store product of another category keeps its anchor where it
    // last stood, which may be just where the hole's product stands now.
    std::erase_if(anchors, [](const TutorialPointData* anchor) { return !Sight::Of(anchor->Transform->Owner()); });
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

namespace Vesperlock::Playtest {

// A gem tutorial opens two cells, for restriction boxes or as holes in its shade, and the finger swipes from one to the
// other; a shade without a hole waits for a tap on it.
bool FollowGemGuidance(Driver& game) {
    const std::vector<Vector2> cells = OpenedCells();
    if (cells.size() >= 2) {
        Hand(game).Drag(cells[0], cells[1]);
        game.Idle();
        return true;
    }
    if (cells.empty() && GameSessionData::Current().IsTutorialMaskVisible) {
        Hand(game).Tap(Vector2(Engine::Screen::Current().Size()) * 0.5F);
        game.Idle();
        return true;
    }
    return false;
}

} // namespace Vesperlock::Playtest
