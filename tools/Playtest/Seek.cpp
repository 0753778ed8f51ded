#include "Playtest/Seek.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Screen.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "General/Managers/CamerasManager.h"
#include "HiddenObjects/Data/HiddenObjectData.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Reach.h"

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

} // namespace

void Seek(Driver& game, const HiddenObjectData& object) {
    for (int pans = 0; pans < MostPans; ++pans) {
        Engine::SceneObject& image =
            TutorialPointsCollection::Instance().GetTutorialPointByPath(object.Name()).Transform->Owner();
        if (const auto reach = Reach::Of(image); reach.Point) {
            Hand(game).Tap(*reach.Point);
            return;
        }
        PanToward(game, Vector2(CamerasManager::Instance().SceneCamera().WorldToScreen(object.Position)));
    }
    throw Engine::Error("{} could not be brought on screen", object.Name());
}

} // namespace Vesperlock::Playtest
