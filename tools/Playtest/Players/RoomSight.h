#pragma once

#include "Engine/Core/Math.h"

#include <optional>
#include <vector>

namespace Vesperlock::HiddenObjects::inline Data {
class HiddenObjectData;
}

namespace Vesperlock::HiddenObjects::inline Presenters {
class HiddenObjectPresenter;
}

/// What a person sees of a room on the screen: the search list, the objects drawn where nothing hides them, and the
/// pool of light under the darkness. Points and sizes are in pixels from the screen's lower left corner.
namespace Vesperlock::Playtest::RoomSight {

/// An object that the search list shows as still to be found.
struct Listed {
    const HiddenObjects::HiddenObjectData* Object = nullptr;
    /// How long it takes to know it in the room, by how its slot shows it.
    float Recognition = 0;
};

/// The slots of the search list that show an object, left to right.
std::vector<Listed> ListedObjects();

/// A view of an object that a person can see.
struct Seen {
    HiddenObjects::HiddenObjectPresenter* View = nullptr;
    /// The seen point nearest the middle of what is drawn: where a finger would go.
    Vector2 Point;
    /// Of the drawn picture.
    Vector2 Size;
};

/// The views of the objects still to be found, listed or not yet, that are drawn on screen, lit, and neither under
/// the interface nor under anything drawn over them, for at least a share of their picture. Those not listed yet are
/// mere scenery to a person until they are.
std::vector<Seen> SeenObjects();

/// The pool of light, while the darkness lies over the room.
struct Light {
    Vector2 Point;
    /// Where the night has died away.
    float Radius = 0;
};
std::optional<Light> DarknessLight();
/// Where a finger takes hold of the light: the point nearest its middle that a touch reaches.
std::optional<Vector2> LightGrip();

/// Around the room's backdrop, in the world.
Engine::Rect RoomBounds();

} // namespace Vesperlock::Playtest::RoomSight
