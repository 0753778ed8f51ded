/*
 * Turns the words that name a target into one screen point. TouchPoint and Place share Resolve and
 * differ only in the function that finds a point on an object. A pair of numbers is converted
 * directly; any other target goes through Candidates, and exactly one of those must yield a point,
 * or an error lists the rivals or the obstacles.
 */
#include "Playtest/Targets.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Screen.h"
#include "General/Data/Collections/TutorialPointsCollection.h"
#include "Playtest/Reach.h"
#include "Playtest/Sight.h"
#include "Playtest/Words.h"

#include <fmt/format.h>

#include <algorithm>

namespace Vesperlock::Playtest::Targets {
namespace {

using Engine::SceneObject;

constexpr size_t MaxListed = 6;

// Up to six lines appear in full. Of nine, six stay and the seventh becomes "and 3 more", which
// has to be written before the resize drops the count.
std::string Listed(std::vector<std::string> lines) {
    if (lines.size() > MaxListed) {
        lines[MaxListed] = fmt::format("and {} more", lines.size() - MaxListed);
        lines.resize(MaxListed + 1);
    }
    return fmt::to_string(fmt::join(lines, "; "));
}

// The bounds are checked before y is flipped: on a screen 1080 high, y = 100 in the picture
// becomes 980.
Vector2 FromPicture(Vector2 pixel) {
    const Vector2 size = Engine::Screen::Current().Size();
    if (!Engine::Rect{.Size = size}.Contains(pixel)) {
        throw Engine::Error("{},{} is off screen", pixel.x, pixel.y);
    }
    return {pixel.x, size.y - pixel.y};
}

/// Active or not, those in sight first.
std::vector<SceneObject*> Candidates(std::string_view name) {
    // An anchor with a transform wins outright, so objects that share its name are not searched.
    if (TutorialPointsCollection::HasInstance()) {
        const TutorialPointData* anchor = TutorialPointsCollection::Instance().FindTutorialPoint(name);
        if (anchor != nullptr && anchor->Transform) {
            return {&anchor->Transform->Owner()};
        }
    }
    std::vector<SceneObject*> found;
    for (const auto& scene : Engine::World::Current().Scenes()) {
        scene->Root().Visit([&](SceneObject& object) {
            if (&object != &scene->Root() && object.PathEndsWith(name)) {
                found.push_back(&object);
            }
        });
    }
    // Resolve reports obstacles in this order, so those of objects in sight survive when Listed
    // cuts the list.
    std::ranges::stable_partition(found, [](SceneObject* object) { return Sight::Of(*object).has_value(); });
    return found;
}

// Uses the centre of the part on screen, not of the whole bounds. Without such a part, Reach::Of
// supplies the point or the obstacle.
Reach MiddleOf(SceneObject& object) {
    const auto sight = Sight::Of(object);
    if (sight && sight->OnScreen) {
        return {.Point = sight->OnScreen->Center()};
    }
    return Reach::Of(object);
}

Vector2 Resolve(std::string_view target, Reach (*reachOf)(SceneObject&)) {
    if (const auto pixel = ParsePair(target, ',')) {
        return FromPicture(*pixel);
    }
    Vector2 point{};
    std::vector<std::string> reached;
    std::vector<std::string> obstacles;
    for (SceneObject* object : Candidates(target)) {
        if (const Reach reach = reachOf(*object); reach.Point) {
            point = *reach.Point;
            reached.push_back(object->Path());
        } else {
            obstacles.push_back(fmt::format("{} {}", object->Path(), reach.Obstacle));
        }
    }
    // The point holds the last object reached, so it is valid only when there was exactly one.
    if (reached.size() > 1) {
        throw Engine::Error("'{}' is ambiguous: {}", target, Listed(reached));
    }
    if (reached.empty()) {
        throw obstacles.empty() ? Engine::Error("there is no object or anchor '{}'", target)
                                : Engine::Error("{}", Listed(obstacles));
    }
    return point;
}

} // namespace

Vector2 TouchPoint(std::string_view target) {
    return Resolve(target, Reach::Of);
}

Vector2 Place(std::string_view target) {
    return Resolve(target, MiddleOf);
}

} // namespace Vesperlock::Playtest::Targets
