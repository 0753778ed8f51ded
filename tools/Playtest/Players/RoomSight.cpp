/*
 * Judges from the live scene what a person could make out in the room. SeenObjects builds one
 * Scene, a snapshot of the sprites that the scene camera draws and of the darkness's light, and
 * asks it about each view whose object is in search or queued. ListedObjects reads the search list
 * on its own, so matching the two is left to the caller. The snapshot and the results hold raw
 * pointers and screen positions, so they go stale once the scene changes or the camera moves.
 */
#include "Playtest/Players/RoomSight.h"

#include "Engine/Core/SceneObject.h"
#include "Engine/Core/World.h"
#include "Engine/Input/EventSystem.h"
#include "Engine/Input/Gestures.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "General/Managers/CamerasManager.h"
#include "HiddenObjects/Data/HiddenObjectData.h"
#include "HiddenObjects/Presenters/HiddenObjectPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsBackgroundPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsHintsListItemKinds.h"
#include "Playtest/Players/Person.h"
#include "Playtest/Reach.h"
#include "Playtest/Sight.h"

#include <algorithm>

namespace Vesperlock::Playtest::RoomSight {
namespace {

using Engine::Rect;
using Engine::SpriteRenderer;
using HiddenObjects::HiddenObjectPresenter;
using HiddenObjects::HiddenObjectState;

/// Points across a picture, in each direction, at which a person's eye checks whether it is in sight.
constexpr int SamplesAcross = 5;

// The class of the slot tells how it shows its object. A slot of none of the three tested classes
// counts as a picture, so a new kind of slot gets that time until it has a test here.
float RecognitionOf(const HiddenObjects::HiddenObjectsHintsListItemPresenter& slot) {
    using namespace HiddenObjects;
    if (dynamic_cast<const HiddenObjectsHintsListShapeItemPresenter*>(&slot) != nullptr) {
        return Person::SilhouetteRecognition;
    }
    if (dynamic_cast<const HiddenObjectsHintsListTextItemPresenter*>(&slot) != nullptr) {
        return Person::NameRecognition;
    }
    if (dynamic_cast<const HiddenObjectsHintsListShuffledTextItemPresenter*>(&slot) != nullptr) {
        return Person::AnagramRecognition;
    }
    return Person::PictureRecognition;
}

/// The part of the sprite's rectangle that holds its picture, in the world.
Rect DrawnBounds(const SpriteRenderer& renderer) {
    // The trim is a share of the whole rectangle: bounds from 10 with a size of 4 and a trim from
    // 0.25 with a size of 0.5 give 11 to 13. The sprite must not be null, so callers ask IsDrawn
    // first.
    const Rect bounds = renderer.Bounds();
    const Rect& trim = renderer.Sprite()->Trim();
    return {.Min = bounds.Min + (bounds.Size * trim.Min), .Size = bounds.Size * trim.Size};
}

Rect ToScreen(const Rect& world, const Engine::Camera& camera) {
    const Vector2 min(camera.WorldToScreen({world.Min, 0}));
    return {min, Vector2(camera.WorldToScreen({world.Max(), 0})) - min};
}

bool IsDrawn(const SpriteRenderer& renderer) {
    return renderer.IsRunning() && renderer.Sprite() != nullptr && renderer.Alpha() > 0;
}

// The edges count as inside on all four sides.
bool Contains(const Rect& area, Vector2 point) {
    return point.x >= area.Min.x && point.y >= area.Min.y && point.x <= area.Max().x && point.y <= area.Max().y;
}

/// What the scene camera draws, with the rank it is drawn in.
class Scene {
public:
    Scene() : _camera(CamerasManager::Instance().SceneCamera()), _light(DarknessLight()) {
        for (SpriteRenderer* renderer : Engine::World::Current().FindComponents<SpriteRenderer>()) {
            // Any alpha above zero gets a sprite in, so a faint one hides what lies under it as
            // fully as a solid one.
            if (IsDrawn(*renderer) && renderer->IsSeenBy(_camera)) {
                _drawn.push_back({renderer, ToScreen(DrawnBounds(*renderer), _camera)});
            }
        }
    }

    std::optional<Seen> Look(HiddenObjectPresenter& view) const {
        const SpriteRenderer& image = view.SceneViewRenderer();
        if (!IsDrawn(image) || !image.IsSeenBy(_camera)) {
            return std::nullopt;
        }
        const Rect area = ToScreen(DrawnBounds(image), _camera);
        std::vector<Vector2> seen;
        for (int y = 0; y < SamplesAcross; ++y) {
            for (int x = 0; x < SamplesAcross; ++x) {
                // Samples lie in the middle of their cells, not on the edges: across a picture 100
                // pixels wide they fall at 10, 30, 50, 70 and 90.
                const Vector2 point = area.Min + (area.Size * (Vector2(x, y) + 0.5f) / float(SamplesAcross));
                if (IsInSight(point, image, view.Owner())) {
                    seen.push_back(point);
                }
            }
        }
        // LeastSeenShare has to stay above zero: it is what turns away a view with no seen point,
        // and the nearest point below is read without a further check.
        if (static_cast<float>(seen.size()) < Person::LeastSeenShare * SamplesAcross * SamplesAcross) {
            return std::nullopt;
        }
        const Vector2 middle = area.Center();
        // The middle sample lies at the centre itself, so it wins when it is in sight; otherwise
        // the closest uncovered sample does, which keeps the point off whatever hides the middle.
        const auto nearest =
            std::ranges::min_element(seen, {}, [&](Vector2 point) { return glm::distance(point, middle); });
        return Seen{.View = &view, .Point = *nearest, .Size = glm::abs(area.Size)};
    }

private:
    struct Drawn {
        const SpriteRenderer* Renderer;
        Rect OnScreen;
    };

    bool IsInSight(Vector2 point, const SpriteRenderer& image, const Engine::SceneObject& view) const {
        const Vector2 screen(Engine::Screen::Current().Size());
        // The far edges are outside: on a screen 1920 wide, 1919.5 is still on it and 1920 is not.
        if (point.x < 0 || point.y < 0 || point.x >= screen.x || point.y >= screen.y) {
            return false;
        }
        if (Engine::EventSystem::Current().ObjectAt(point) != nullptr ||
            Engine::Gestures::Current().BelongsToInterface(point)) {
            return false;
        }
        // Without the darkness there is no light to compare with, and distance hides nothing.
        if (_light && glm::distance(point, _light->Point) > Person::LitShare * _light->Radius) {
            return false;
        }
        // Only a sprite of a higher rank hides the point; one of equal rank does not. Sprites
        // within the view itself are left out, or an object made of several parts would hide
        // itself. The test goes by the drawn rectangle, so a see-through corner of another picture
        // covers too.
        return std::ranges::none_of(_drawn, [&](const Drawn& other) {
            return other.Renderer->Rank() > image.Rank() && !other.Renderer->Owner().IsWithin(view) &&
                   Contains(other.OnScreen, point);
        });
    }

    const Engine::Camera& _camera;
    std::optional<Light> _light;
    std::vector<Drawn> _drawn;
};

} // namespace

std::vector<Listed> ListedObjects() {
    std::vector<Listed> listed;
    for (auto* slot : Engine::World::Current().FindComponents<HiddenObjects::HiddenObjectsHintsListItemPresenter>()) {
        const auto sight = Sight::Of(slot->Owner());
        // A slot may hold no object, so that is asked before its state. A slot that lies wholly
        // outside the screen or its clip has a sight but no OnScreen part, and is left out.
        if (slot->Data() != nullptr && slot->Data()->State() == HiddenObjectState::Search && sight && sight->OnScreen) {
            listed.push_back({.Object = slot->Data(), .Recognition = RecognitionOf(*slot)});
        }
    }
    return listed;
}

std::vector<Seen> SeenObjects() {
    const Scene scene;
    std::vector<Seen> seen;
    for (HiddenObjectPresenter* view : Engine::World::Current().FindComponents<HiddenObjectPresenter>()) {
        // A view without data gets the Undefined state and so drops out with the objects that are
        // neither in search nor queued.
        const HiddenObjectState state = view->Data() != nullptr ? view->Data()->State() : HiddenObjectState::Undefined;
        if (state == HiddenObjectState::Search || state == HiddenObjectState::Queued) {
            if (auto sighting = scene.Look(*view)) {
                seen.push_back(*sighting);
            }
        }
    }
    return seen;
}

std::optional<Light> DarknessLight() {
    const auto& cameras = CamerasManager::Instance();
    const Engine::Material* darkness = cameras.MysteryDarknessMaterial();
    // The material may exist while the darkness is not shown; it counts only while the scene
    // camera draws with it.
    if (darkness == nullptr || cameras.SceneCamera().PostMaterial() != darkness) {
        return std::nullopt;
    }
    // The radius is kept as a share of the screen's height: 0.25 on a screen 1080 high makes 270
    // pixels. The position is taken as pixels already.
    const float height = static_cast<float>(Engine::Screen::Current().Size().y);
    return Light{.Point = Vector2(darkness->Parameters().Vector("_Pos")),
                 .Radius = darkness->Parameters().Float("_Radius") * height};
}

std::optional<Vector2> LightGrip() {
    Engine::SceneObject* light = Engine::World::Current().Find("Mystery Darkness/Darkness/Light");
    // Empty when the light is missing, switched off, or has no point that a touch reaches.
    return light != nullptr && light->IsActive() ? Reach::Of(*light).Point : std::nullopt;
}

Engine::Rect RoomBounds() {
    auto* backdrop = Engine::World::Current().FindComponent<HiddenObjects::HiddenObjectsBackgroundPresenter>();
    // A room without a backdrop, or whose backdrop has no sprite on its own object, falls back to
    // what the camera shows at the moment, which moves with the camera.
    const auto* renderer = backdrop != nullptr ? backdrop->Owner().FindComponent<SpriteRenderer>() : nullptr;
    return renderer != nullptr ? renderer->Bounds() : CamerasManager::Instance().SceneCamera().View();
}

} // namespace Vesperlock::Playtest::RoomSight
