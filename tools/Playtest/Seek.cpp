#include "Playtest/Seek.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Screen.h"
#include "Engine/UI/ScrollView.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Managers/CamerasManager.h"
#include "HiddenObjects/Data/HiddenObjectData.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Reach.h"
#include "Playtest/Sight.h"

namespace Vesperlock::Playtest {
namespace {

using HiddenObjects::HiddenObjectData;

/// Long enough to be a drag and short enough not to fling the room past the object.
constexpr float RoomStroke = 80;
/// How far from the middle the darkness's light is taken, as a share of the screen: far enough out to pan the room.
constexpr float LightStroke = 0.45f;
/// While the light glides on and the room follows it.
constexpr double LightPanTime = 0.6;
constexpr int MostPans = 60;
/// How far one drag moves a list at most, as a share of what it shows.
constexpr float ListStroke = 0.4f;

Vector2 Middle() {
    return Vector2(Engine::Screen::Current().Size()) * 0.5f;
}

/// The light of the darkness, while it lies over the room.
Engine::SceneObject* DarknessLight() {
    Engine::SceneObject* light = Engine::World::Current().Find("Mystery Darkness/Darkness/Light");
    return light != nullptr && light->IsActive() ? light : nullptr;
}

/// Moves the room so that what the screen shows at `seen` comes toward the middle. The darkness steers the camera
/// itself, so then the light is taken toward that side, and the room follows it.
void PanToward(Driver& game, Vector2 seen) {
    const Hand hand(game);
    const Vector2 direction = glm::normalize(seen - Middle());
    if (Engine::SceneObject* light = DarknessLight()) {
        const auto reach = Reach::Of(*light);
        if (!reach.Point) {
            throw Engine::Error("the darkness's light {}", reach.Obstacle);
        }
        const Vector2 edge = Middle() + direction * Vector2(Engine::Screen::Current().Size()) * LightStroke;
        hand.Drag(*reach.Point, edge);
        game.Wait(LightPanTime);
    } else {
        hand.Drag(Middle(), Middle() - direction * RoomStroke);
    }
    game.Idle();
}

/// Drags the list so that the object comes toward the middle of what the list shows.
void Scroll(Driver& game, Engine::ScrollView& list, Engine::SceneObject& object) {
    const auto area = Sight::Of(list.Owner());
    const auto seen = Sight::Of(object);
    if (!area || !area->OnScreen || !seen) {
        throw Engine::Error("{} lies in a list that is not on screen", object.Path());
    }
    const Engine::Rect shown = *area->OnScreen;
    Vector2 shift =
        glm::clamp(shown.Center() - seen->Bounds.Center(), -shown.Size * ListStroke, shown.Size * ListStroke);
    shift *= Vector2(list.Horizontal() ? 1 : 0, list.Vertical() ? 1 : 0);
    Hand(game).Drag(shown.Center(), shown.Center() + shift);
    game.Idle();
}

} // namespace

void Seek(Driver& game, const std::function<Engine::SceneObject&()>& find) {
    for (int moves = 0; moves < MostPans; ++moves) {
        Engine::SceneObject& object = find();
        const auto reach = Reach::Of(object);
        if (reach.Point) {
            Hand(game).Tap(*reach.Point);
            return;
        }
        const auto sight = Sight::Of(object);
        if (auto* list = object.FindComponentInParents<Engine::ScrollView>()) {
            Scroll(game, *list, object);
        } else if (!sight || !sight->IsInterface) {
            PanToward(game,
                      Vector2(CamerasManager::Instance().SceneCamera().WorldToScreen(object.Transform().Position())));
        } else {
            throw Engine::Error("{} {}", object.Path(), reach.Obstacle);
        }
    }
    Engine::SceneObject& object = find();
    throw Engine::Error("{} could not be brought where it can be touched: it {}", object.Path(),
                        Reach::Of(object).Obstacle);
}

void Seek(Driver& game, const HiddenObjectData& object) {
    Seek(game, [&]() -> Engine::SceneObject& {
        return TutorialPointsCollection::Instance().GetTutorialPointByPath(object.Name()).Transform->Owner();
    });
}

} // namespace Vesperlock::Playtest
