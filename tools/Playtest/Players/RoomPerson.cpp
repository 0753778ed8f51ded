#include "Playtest/Players/RoomPerson.h"

#include "Engine/Core/Error.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "General/Data/Collections/LocationsCollection.h"
#include "General/Data/GameSessionData.h"
#include "General/Managers/CamerasManager.h"
#include "General/Presenters/UI/Dialogs/DialogPresenter.h"
#include "HiddenObjects/Data/HiddenObjectsCollection.h"
#include "HiddenObjects/Presenters/HiddenObjectPresenter.h"
#include "Playtest/Driver.h"
#include "Playtest/Hand.h"
#include "Playtest/Players/Person.h"
#include "Playtest/Players/Players.h"
#include "Playtest/Players/RoomSight.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numbers>

namespace Vesperlock::Playtest {
namespace {

using HiddenObjects::HiddenObjectData;
using HiddenObjects::HiddenObjectPresenter;
using HiddenObjects::HiddenObjectsCollection;
using HiddenObjects::HiddenObjectState;
using RoomSight::Listed;
using RoomSight::Seen;

/// How often the simulated eye takes in the screen.
constexpr double LookInterval = 0.2;
/// A stroke moves the view farther than the finger, since it glides on: the finger goes this share of the way.
constexpr float StrokeShare = 0.45f;
/// Close enough to a place of the sweep, as a share of the screen's height.
constexpr float Arrived = 0.04f;
/// Less than this in pixels, and the view or the light is stuck.
constexpr float Stuck = 4;

Vector2 ScreenSize() {
    return Vector2(Engine::Screen::Current().Size());
}

Vector2 Middle() {
    return ScreenSize() * 0.5f;
}

Vector2 Clamped(Vector2 stroke, float longest) {
    const float length = glm::length(stroke);
    return length > longest ? stroke * (longest / length) : stroke;
}

/// How long a person looks at one view before moving on: long enough to know any listed object in it.
float LookTime(const std::vector<Listed>& listed) {
    float longest = 0;
    for (const Listed& entry : listed) {
        longest = std::max(longest, entry.Recognition);
    }
    return longest * (1 + Person::RecognitionSpread);
}

/// Listed or still to come.
size_t ObjectsLeft() {
    std::vector<HiddenObjectData*> queued;
    std::vector<HiddenObjectData*> searched;
    HiddenObjectsCollection::Instance().GetHiddenObjectsByState(HiddenObjectState::Queued, queued);
    HiddenObjectsCollection::Instance().GetHiddenObjectsByState(HiddenObjectState::Search, searched);
    return queued.size() + searched.size();
}

/// Places over `area`, `step` apart, row by row, each row the other way from the last.
std::vector<Vector2> Sweep(const Engine::Rect& area, Vector2 step) {
    const auto count = [](float length, float by) { return std::max(1, static_cast<int>(std::ceil(length / by)) + 1); };
    const int columns = count(area.Size.x, step.x);
    const int rows = count(area.Size.y, step.y);
    std::vector<Vector2> places;
    for (int row = rows - 1; row >= 0; --row) {
        for (int column = 0; column < columns; ++column) {
            const int x = (rows - 1 - row) % 2 == 0 ? column : columns - 1 - column;
            const Vector2 share(columns > 1 ? float(x) / float(columns - 1) : 0.5f,
                                rows > 1 ? float(row) / float(rows - 1) : 0.5f);
            places.push_back(area.Min + (area.Size * share));
        }
    }
    return places;
}

class RoomPerson {
public:
    explicit RoomPerson(Driver& game)
        : _game(game), _location(LocationsCollection::Instance().RequireActiveLocation()) {}

    std::string Play();

private:
    struct Sighting {
        double Since = 0;
        /// Of the recognition time, for this sighting.
        float Spread = 1;
    };

    void Notice(const std::vector<Seen>& seen);
    const Seen* Known(const std::vector<Listed>& listed, const std::vector<Seen>& seen) const;
    void Take(const Seen& object);
    Vector2 Beside(const Seen& object);
    void Explore(const std::vector<Listed>& listed);
    const Vector2* Recalled(const std::vector<Listed>& listed) const;
    void Pan(Vector2 goal, const std::vector<Listed>& listed);
    void MoveLight(const RoomSight::Light& light, Vector2 goal, const std::vector<Listed>& listed);
    void MoveOn(const std::vector<Listed>& listed);

    Driver& _game;
    const LocationData& _location;
    std::map<const HiddenObjectPresenter*, Sighting> _sightings;
    /// Where in the room the person has made out each object, listed or not then, until they go back there for it.
    std::map<const HiddenObjectPresenter*, Vector2> _remembered;
    /// Until then the person looks at the view they have.
    double _lookUntil = 0;
    std::vector<Vector2> _sweep;
    size_t _next = 0;
    bool _isSweepInTheDark = false;
    int _taps = 0;
    int _misses = 0;
};

std::string RoomPerson::Play() {
    const std::string& room = _location.AssetName();
    while (ObjectsLeft() > 0) {
        if (_location.TimeLimited() && _location.Timer() <= 0) {
            std::string listed;
            for (const Listed& entry : RoomSight::ListedObjects()) {
                listed += " " + entry.Object->Name();
            }
            throw Engine::Error(
                "ran out of time in {} with {} objects left, after {} taps, {} of them beside; listed:{}", room,
                ObjectsLeft(), _taps, _misses, listed);
        }
        if (DialogPresenter::HasAnyDialogOpened() || IsTutorialGuiding()) {
            return fmt::format("left {} to what the game shows, after {} taps", room, _taps);
        }
        const std::vector<Listed> listed = RoomSight::ListedObjects();
        const std::vector<Seen> seen = RoomSight::SeenObjects();
        Notice(seen);
        if (const Seen* known = Known(listed, seen)) {
            Take(*known);
        } else if (_game.Now() >= _lookUntil && !listed.empty()) {
            Explore(listed);
        } else {
            _game.Wait(LookInterval);
        }
    }
    return fmt::format("took every object in {} in {} taps, {} of them beside, {:.0f} s left", room, _taps, _misses,
                       _location.Timer());
}

/// Starts the clock of each object that has come into sight, and stops it for each that has gone. What has been in
/// sight long enough to make out as a picture is remembered where it was.
void RoomPerson::Notice(const std::vector<Seen>& seen) {
    const double now = _game.Now();
    const Engine::Camera& camera = CamerasManager::Instance().SceneCamera();
    std::erase_if(_sightings, [&](const auto& sighting) {
        return std::ranges::none_of(seen, [&](const Seen& object) { return object.View == sighting.first; });
    });
    for (const Seen& object : seen) {
        if (!_sightings.contains(object.View)) {
            const float spread = _game.Random().Range(1 - Person::RecognitionSpread, 1 + Person::RecognitionSpread);
            _sightings[object.View] = {.Since = now, .Spread = spread};
        } else if (const Sighting& sighting = _sightings.at(object.View);
                   now - sighting.Since >= Person::PictureRecognition * sighting.Spread) {
            _remembered[object.View] = Vector2(camera.ScreenToWorld(object.Point));
        }
    }
}

/// A listed object that has been in sight long enough, counted from when it came into view, listed or not then.
const Seen* RoomPerson::Known(const std::vector<Listed>& listed, const std::vector<Seen>& seen) const {
    const double now = _game.Now();
    const auto known = std::ranges::find_if(seen, [&](const Seen& object) {
        const Sighting& sighting = _sightings.at(object.View);
        const auto entry = std::ranges::find(listed, object.View->Data(), &Listed::Object);
        return entry != listed.end() && now - sighting.Since >= entry->Recognition * sighting.Spread;
    });
    return known != seen.end() ? &*known : nullptr;
}

/// A missed tap leaves the object known, so the person taps it again after a moment.
void RoomPerson::Take(const Seen& object) {
    _game.Wait(Person::TapReaction);
    Vector2 point = object.Point;
    if (_game.Random().Range(0.0f, 1.0f) < Person::MissChance) {
        point = Beside(object);
        ++_misses;
    }
    Engine::Log::Info("Person, {:.1f} s left, taps {},{} for {}", _location.Timer(), point.x, point.y,
                      object.View->Data()->Name());
    Hand(_game).Tap(point);
    ++_taps;
    _game.Wait(Person::TapReaction);
}

/// Off the picture on some side where the room shows, or on the object itself where there is no such side.
Vector2 RoomPerson::Beside(const Seen& object) {
    const float distance = (std::max(object.Size.x, object.Size.y) * 0.5f) + (Person::MissDistance * ScreenSize().y);
    const float start = _game.Random().Range(0.0f, 2 * std::numbers::pi_v<float>);
    for (int side = 0; side < 8; ++side) {
        const float angle = start + (static_cast<float>(side) * std::numbers::pi_v<float> / 4);
        const Vector2 point = object.Point + (Vector2(std::cos(angle), std::sin(angle)) * distance);
        const bool onScreen =
            glm::all(glm::greaterThanEqual(point, Vector2(0))) && glm::all(glm::lessThan(point, ScreenSize()));
        if (onScreen && Engine::EventSystem::Current().ObjectAt(point) == nullptr) {
            return point;
        }
    }
    return object.Point;
}

/// Where the person remembers seeing a listed object, if anywhere.
const Vector2* RoomPerson::Recalled(const std::vector<Listed>& listed) const {
    const auto recalled = std::ranges::find_if(_remembered, [&](const auto& memory) {
        return std::ranges::find(listed, memory.first->Data(), &Listed::Object) != listed.end();
    });
    return recalled != _remembered.end() ? &recalled->second : nullptr;
}

/// Back to where a listed object was seen, or else a sweep over the whole room: of the view where the room is lit, of
/// the light where it is dark.
void RoomPerson::Explore(const std::vector<Listed>& listed) {
    const auto light = RoomSight::DarknessLight();
    const bool isDark = light && light->Radius * Person::LitShare < glm::length(ScreenSize());
    if (_sweep.empty() || isDark != _isSweepInTheDark) {
        const Engine::Camera& camera = CamerasManager::Instance().SceneCamera();
        const Engine::Rect view = camera.View();
        Engine::Rect area = RoomSight::RoomBounds();
        Vector2 step = view.Size * Person::SweepStep;
        // The view's middle stays far enough in for the view to stay in the room, and the light's for its pool to
        // reach the room's edges.
        Vector2 inset = glm::min(view.Size, area.Size) * 0.5f;
        if (isDark) {
            const float unitsPerPixel = view.Size.y / ScreenSize().y;
            step = Vector2(light->Radius * Person::LitShare * Person::LightSweepStep * unitsPerPixel);
            inset = glm::min(step, area.Size) * 0.5f;
        }
        area = {.Min = area.Min + inset, .Size = area.Size - (inset * 2.0f)};
        if (!isDark) {
            // The search list covers the room's foot, and the view may be panned past the room's edges to show it.
            const Vector2 travel =
                GameSessionData::Current().CameraVerticalOffset / CamerasManager::Instance().UI2SceneScale();
            area.Min.y -= travel.x;
            area.Size.y += travel.x + travel.y;
        }
        _sweep = Sweep(area, step);
        const Vector2 here = isDark ? Vector2(camera.ScreenToWorld(light->Point)) : view.Center();
        _next = static_cast<size_t>(
            std::ranges::min_element(_sweep, {}, [&](Vector2 place) { return glm::distance(place, here); }) -
            _sweep.begin());
        _isSweepInTheDark = isDark;
    }
    const Vector2* recalled = Recalled(listed);
    const Vector2 goal = recalled != nullptr ? *recalled : _sweep[_next];
    if (isDark) {
        MoveLight(*light, goal, listed);
    } else {
        Pan(goal, listed);
    }
}

/// Looks about where the person has got to: at a remembered object, which is then no longer sought there, or at the
/// next place of the sweep.
void RoomPerson::MoveOn(const std::vector<Listed>& listed) {
    const Vector2 centre = CamerasManager::Instance().SceneCamera().View().Center();
    if (const Vector2* recalled = Recalled(listed)) {
        Engine::Log::Info("Person looks where they saw a listed object, at {},{}", recalled->x, recalled->y);
        std::erase_if(_remembered, [&](const auto& memory) { return &memory.second == recalled; });
    } else {
        Engine::Log::Info("Person looks about the view at {},{}, place {} of {}", centre.x, centre.y, _next,
                          _sweep.size());
        _next = (_next + 1) % _sweep.size();
    }
    _lookUntil = _game.Now() + LookTime(listed);
}

/// One drag toward the goal, or a look about once the view is there.
void RoomPerson::Pan(Vector2 goal, const std::vector<Listed>& listed) {
    const Engine::Camera& camera = CamerasManager::Instance().SceneCamera();
    const Vector2 before = camera.View().Center();
    const float pixelsPerUnit = ScreenSize().y / camera.View().Size.y;
    const Vector2 shift = (goal - before) * pixelsPerUnit;
    if (glm::length(shift) < Arrived * ScreenSize().y) {
        MoveOn(listed);
        return;
    }
    const Vector2 stroke = Clamped(shift * StrokeShare, Person::PanStroke * ScreenSize().y);
    Engine::Log::Info("Person, {:.1f} s left, pans by {},{} toward {},{}", _location.Timer(), stroke.x, stroke.y,
                      goal.x, goal.y);
    Hand(_game).Drag(Middle(), Middle() - stroke);
    _game.Wait(Person::PanPause);
    // Where the room ends, the view goes no farther that way: the places there are as near as it gets.
    const Vector2 moved = glm::abs(camera.View().Center() - before) * pixelsPerUnit;
    if (Recalled(listed) != nullptr) {
        if (glm::all(glm::lessThan(moved, Vector2(Stuck)))) {
            MoveOn(listed);
        }
        return;
    }
    for (const int axis : {0, 1}) {
        if (moved[axis] >= Stuck) {
            continue;
        }
        const float unreached = _sweep[_next][axis];
        for (Vector2& place : _sweep) {
            if (place[axis] == unreached) {
                place[axis] = camera.View().Center()[axis];
            }
        }
    }
}

/// One drag of the light toward the goal, or a look about once it is there. Near the screen's edges the light takes
/// the view along.
void RoomPerson::MoveLight(const RoomSight::Light& light, Vector2 goal, const std::vector<Listed>& listed) {
    const Engine::Camera& camera = CamerasManager::Instance().SceneCamera();
    const Vector2 before(camera.ScreenToWorld(light.Point));
    const float pixelsPerUnit = ScreenSize().y / camera.View().Size.y;
    const Vector2 shift = Vector2(camera.WorldToScreen({goal, 0})) - light.Point;
    if (glm::length(shift) < Arrived * ScreenSize().y) {
        MoveOn(listed);
        return;
    }
    // The finger lands where the pool takes it, out of the way of the buttons over it.
    const auto grip = RoomSight::LightGrip();
    if (!grip) {
        MoveOn(listed);
        return;
    }
    const Vector2 stroke = Clamped(shift * StrokeShare, Person::PanStroke * ScreenSize().y);
    const Vector2 end = glm::clamp(*grip + stroke, ScreenSize() * 0.05f, ScreenSize() * 0.95f);
    Engine::Log::Info("Person drags the light from {},{} to {},{} toward {},{}", grip->x, grip->y, end.x, end.y, goal.x,
                      goal.y);
    Hand(_game).Drag(*grip, end);
    _game.Wait(Person::PanPause);
    const auto after = RoomSight::DarknessLight();
    if (!after || glm::distance(Vector2(camera.ScreenToWorld(after->Point)), before) * pixelsPerUnit < Stuck) {
        MoveOn(listed);
    }
}

} // namespace

std::string PlayRoomAsPerson(Driver& game) {
    return RoomPerson(game).Play();
}

} // namespace Vesperlock::Playtest
