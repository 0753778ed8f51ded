/*
 * Takes each location together with the hidden-objects scene in its file and tests three things:
 * that its views can be laid out, that each can be tapped on several screen shapes, and that
 * enough of each picture shows. Reach is worked out from rectangles and camera limits, cover from
 * the alpha of the textures. Both ask `CanMeet` which views may share a visit, so views that
 * exclude each other neither take each other's taps nor hide each other.
 */
#include "ContentCheck/Rules/Rules.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/RectTransform.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/CanvasScaler.h"
#include "Engine/UI/Graphic.h"
#include "General/Data/LocationData.h"
#include "General/Extensions/BalanceExtensions.h"
#include "HiddenObjects/Presenters/HiddenObjectPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsHintsListPanelPresenter.h"
#include "HiddenObjects/Presenters/HiddenObjectsScenePresenter.h"

#include <map>

namespace Vesperlock::ContentCheck {
namespace {

using Engine::Rect;
using Engine::SceneObject;
using HiddenObjects::HiddenObjectPresenter;
using HiddenObjects::HiddenObjectsScenePresenter;

// The last progress tried, itself included, so each room is checked at 201 values.
constexpr int LastProgress = 200;
/// From 3:4 to 9:20.
constexpr std::array<Vector2, 3> ScreenSizes{{{768, 1024}, {1080, 1920}, {1080, 2400}}};
/// The share of the scene's height that shows at full zoom, as the scene camera has it.
constexpr float ClosestView = 0.75f;
/// Screen pixels between the points where a finger is tried.
constexpr float FingerStep = 12;
/// A covered object shows less than this share of itself.
constexpr float MostCovered = 0.5f;
// Samples along each side of a picture, 24 * 24 = 576 points in all.
constexpr int CoverSamples = 24;

// The pointers are borrowed from the loaded content, which must outlive the room. Two locations
// that name one file give two rooms.
struct Room {
    std::string File;
    const HiddenObjectsScenePresenter* Scene = nullptr;
    const LocationData* Location = nullptr;
};

std::vector<Room> Rooms(const LoadedContent& content) {
    std::vector<Room> rooms;
    for (const LocationData* location : content.Assets<LocationData>()) {
        const std::string file = location->SceneReference().File();
        // A location whose file holds no such presenter adds no room, so the checks below pass it
        // by.
        for (const auto& placed : content.Components<HiddenObjectsScenePresenter>(file)) {
            rooms.push_back({file, placed.Component, location});
        }
    }
    return rooms;
}

// The view needs a parent, whose name is read without a test.
std::string PathOf(const HiddenObjectPresenter& view) {
    return view.Owner().Parent()->Name() + "/" + view.Owner().Name();
}

/// Whether two views can be placed in one visit.
bool CanMeet(const HiddenObjectPresenter& one, const HiddenObjectPresenter& other) {
    // `Fits` is asked both ways, since either view may be the one placed first. The identity test
    // comes before it because callers walk the full list of views, the view itself included.
    return &one != &other && HiddenObjectsScenePresenter::Fits(one, {const_cast<HiddenObjectPresenter*>(&other)}) &&
           HiddenObjectsScenePresenter::Fits(other, {const_cast<HiddenObjectPresenter*>(&one)});
}

// A progress with a preset is tested as authored; any other has a layout drawn for it, and an
// exception from the draw counts as the finding.
void CheckLayouts(const Room& room, Report& report) {
    const auto& views = room.Scene->HiddenObjectsPresenters();
    for (int progress = 0; progress <= LastProgress; ++progress) {
        const auto& presets = room.Scene->Presets();
        if (const auto preset = std::ranges::find(presets, progress, &HiddenObjectsScenePresenter::Preset::Progress);
            preset != presets.end()) {
            // Visible views go in before the search ones, and each is tested against those already
            // in, so of two that clash the later is named.
            std::vector<HiddenObjectPresenter*> placed;
            for (const auto* list : {&preset->VisiblePresenters(), &preset->SearchPresenters()}) {
                for (const auto& view : *list) {
                    if (!HiddenObjectsScenePresenter::Fits(*view, placed)) {
                        report.Add({room.File},
                                   "expected the preset of progress {} to fit together, found {} "
                                   "sharing an object or a spot with a view before it",
                                   progress, PathOf(*view));
                    }
                    // A view that does not fit is added all the same, so later views are tested
                    // against it too.
                    placed.push_back(view.Get());
                }
            }
            continue;
        }
        const int level = BalanceExtensions::CalculateLocationLevel(progress);
        // Seeding with the progress makes each draw independent of the rooms and progresses tried
        // before it.
        Engine::Random random(progress);
        report.Try(room.File, [&] {
            try {
                (void)HiddenObjectsScenePresenter::DrawLayout(views, level, random);
            } catch (const std::exception& error) {
                // Caught inside `Try` so that the finding can name the progress and the level.
                report.Add({room.File}, "expected a layout at progress {} (level {}), found: {}", progress, level,
                           error.what());
            }
        });
    }
}

/// Where an interface element lies, in the canvas's units from its middle.
struct Frame {
    // Measured from the element's own pivot, before any scale.
    Rect Local;
    // The pivot's place in the canvas, with the scales of the parents already applied.
    Vector2 Offset{};
    Vector2 Scale{1};

    // With an offset of (100, 0), a scale of 2 and a local rectangle from (-50, -20) of size (100,
    // 40), the result starts at (0, -40) and is (200, 80) large.
    Rect InCanvas() const { return {.Min = Offset + Local.Min * Scale, .Size = Local.Size * Scale}; }
};

// Works down from the canvas by recursion. The object must be the canvas or lie under it, because
// the climb through the parents ends only there.
Frame FrameOf(const SceneObject& object, const SceneObject& canvas, Vector2 canvasSize) {
    if (&object == &canvas) {
        return {.Local = {.Min = -canvasSize * 0.5f, .Size = canvasSize}};
    }
    const Frame parent = FrameOf(*object.Parent(), canvas, canvasSize);
    const auto& rect = Engine::RectTransform::Of(object);
    // Anchors are shares of the parent, offsets are units added to them. In a parent 400 wide
    // starting at -200, both anchors at 0.5 with offsets -50 and 150 give -50 to 150; a pivot of
    // 0.5 then lies at 50.
    const Vector2 min = parent.Local.Min + parent.Local.Size * rect.AnchorMin() + rect.OffsetMin();
    const Vector2 max = parent.Local.Min + parent.Local.Size * rect.AnchorMax() + rect.OffsetMax();
    const Vector2 pivot = min + (max - min) * rect.Pivot();
    const Vector2 scale(rect.LocalScale());
    // The offset takes the parent's scale only, since an element scales about its pivot and its
    // own scale does not move that point.
    return {.Local = {.Min = min - pivot, .Size = max - min},
            .Offset = parent.Offset + pivot * parent.Scale,
            .Scale = scale * parent.Scale};
}

bool TakesTouches(const Engine::Graphic& graphic, const SceneObject& canvas) {
    if (!graphic.IsEnabled() || !graphic.TakesTouches()) {
        return false;
    }
    // One switched-off object or refusing group on the way up is enough to block touches. The
    // canvas is tested too before the answer is yes, and a climb that never meets it answers no.
    for (const SceneObject* object = &graphic.Owner(); object != nullptr; object = object->Parent()) {
        const auto* group = object->FindComponent<Engine::CanvasGroup>();
        if (!object->IsSwitchedOn() || (group != nullptr && !group->TakesTouches())) {
            return false;
        }
        if (object == &canvas) {
            return true;
        }
    }
    return false;
}

/// What the room's interface covers on a screen of that size, in pixels from the lower left, and how many pixels
/// high the search list is.
struct Interface {
    std::vector<std::pair<Rect, std::string>> Covers;
    float ListHeight = 0;
};

// Only the first canvas of the file counts. Without one, nothing is covered and the list has no
// height.
Interface InterfaceOf(const LoadedContent& content, const Room& room, Vector2 screen) {
    Interface interface;
    const auto canvases = content.Components<Engine::Canvas>(room.File);
    if (canvases.empty()) {
        return interface;
    }
    const SceneObject& canvas = canvases.front().Component->Owner();
    const float scale = Engine::CanvasScaler().ScaleFor(screen);
    const Vector2 size = screen / scale;
    // Moves the origin from the canvas's middle to the screen's lower left, then scales. On a
    // 1000x2000 screen at scale 2 the canvas is 500x1000, and its corner (-250, -500) becomes (0,
    // 0).
    const auto toPixels = [&](Rect rect) {
        return Rect{.Min = (rect.Min + size * 0.5f) * scale, .Size = rect.Size * scale};
    };
    for (const auto& placed : content.Components<Engine::Graphic>(room.File)) {
        if (placed.Component->Owner().IsWithin(canvas) && TakesTouches(*placed.Component, canvas)) {
            interface.Covers.emplace_back(toPixels(FrameOf(placed.Component->Owner(), canvas, size).InCanvas()),
                                          placed.Component->Owner().Path());
        }
    }
    for (const auto& placed : content.Components<HiddenObjects::HiddenObjectsHintsListPanelPresenter>(room.File)) {
        const SceneObject& slots = placed.Component->ItemsContainer().Owner();
        interface.ListHeight = toPixels(FrameOf(slots, canvas, size).InCanvas()).Size.y;
    }
    return interface;
}

/// The camera's lowest and highest position, as the scene camera clamps it.
Rect CameraRange(Vector2 sceneSize, float orthographicSize, float aspect, float below) {
    // Half of what the scene has beyond the view. A 20x10 scene with size 4 and aspect 0.5 shows
    // 4x8, which leaves a reach of (8, 1); with 1 unit below, the camera runs from (-8, -2) to (8,
    // 1).
    const Vector2 reach = (sceneSize - Vector2(2 * orthographicSize * aspect, 2 * orthographicSize)) * 0.5f;
    const Vector2 low(-reach.x, -reach.y - below);
    // A view larger than the scene makes the reach negative; the maximum then narrows the range to
    // one point instead of giving it a negative size.
    const Vector2 high = glm::max(low, Vector2(reach.x, reach.y));
    return {.Min = low, .Size = high - low};
}

/// Whether some position of the camera shows the point where a finger can land on it.
bool CanBeTapped(Vector2 point, const LocationData& location, Vector2 screen, const Interface& interface) {
    // Zoom is sampled, not solved: the default alone, or with both ends and the middle where the
    // player can zoom.
    std::vector<float> zooms{location.DefaultZoom()};
    if (location.CanZoom()) {
        zooms.insert(zooms.end(), {0, 0.5f, 1});
    }
    const float half = location.SceneSize().y * 0.5f;
    for (const float zoom : zooms) {
        // With a half height of 8, zoom 0 gives 8, zoom 0.5 gives 7 and zoom 1 gives 6.
        const float size = half + (ClosestView * half - half) * zoom;
        const float pixelsPerUnit = screen.y / (2 * size);
        // The list's height is fixed in pixels, so in world units it shrinks as the zoom grows:
        // 240 pixels are 2 units at 120 pixels per unit and 1.5 at 160.
        const Rect cameras =
            CameraRange(location.SceneSize(), size, screen.x / screen.y, interface.ListHeight / pixelsPerUnit);
        // Where the point can be brought on the screen.
        const Vector2 least = glm::max((point - cameras.Max()) * pixelsPerUnit + screen * 0.5f, Vector2(0));
        // The highest camera puts the point lowest on the screen, and the lowest puts it highest.
        // If the point cannot be brought on the screen, least exceeds most on some axis and no
        // position is tried.
        const Vector2 most = glm::min((point - cameras.Min) * pixelsPerUnit + screen * 0.5f, screen);
        for (float y = least.y; y <= most.y; y += FingerStep) {
            for (float x = least.x; x <= most.x; x += FingerStep) {
                if (std::ranges::none_of(interface.Covers,
                                         [&](const auto& cover) { return cover.first.Contains({x, y}); })) {
                    return true;
                }
            }
        }
    }
    return false;
}

/// Whether a point of the view can be tapped where no other view that may lie there too takes the tap.
bool CanBeReached(const HiddenObjectPresenter& view, const Room& room, Vector2 screen, const Interface& interface) {
    const auto* collider = view.Owner().FindComponent<Engine::Collider>();
    if (collider == nullptr) {
        // Without a collider there is no shape to test, so the view is not reported.
        return true;
    }
    const auto takesItAway = [&](Vector2 point) {
        return std::ranges::any_of(room.Scene->HiddenObjectsPresenters(), [&](const auto& other) {
            const auto* shape = other->Owner().template FindComponent<Engine::Collider>();
            return shape != nullptr && CanMeet(view, *other) && shape->Contains(point);
        });
    };
    const Rect bounds = collider->LocalBounds();
    // Tries 0.1, 0.3, 0.5, 0.7 and 0.9 of each side, 25 points at most, and one good point is
    // enough.
    for (float i = 0.1f; i < 1; i += 0.2f) {
        for (float j = 0.1f; j < 1; j += 0.2f) {
            const Vector2 point(view.Transform().ToWorld(Vector3(bounds.Min + bounds.Size * Vector2(i, j), 0)));
            // Points of the bounding box can miss the shape itself. The camera search is the
            // longest test, so it comes last.
            if (collider->Contains(point) && !takesItAway(point) &&
                CanBeTapped(point, *room.Location, screen, interface)) {
                return true;
            }
        }
    }
    return false;
}

void CheckReach(const LoadedContent& content, const Room& room, Report& report) {
    for (const Vector2 screen : ScreenSizes) {
        // The interface depends on the screen and not on the view, so it is built once for all
        // views.
        const Interface interface = InterfaceOf(content, room, screen);
        for (const auto& view : room.Scene->HiddenObjectsPresenters()) {
            if (!CanBeReached(*view, room, screen, interface)) {
                report.Add({room.File},
                           "expected {} to be brought clear of the interface and tapped at {}x{}, found it always off "
                           "screen, under the interface or under another view",
                           PathOf(*view), screen.x, screen.y);
            }
        }
    }
}

/// The opacity of a sprite at a point of the world.
class Opacity {
public:
    float At(const Engine::SpriteRenderer& renderer, Vector2 point) {
        const Engine::Sprite* sprite = renderer.Sprite();
        const auto* page = dynamic_cast<const Engine::FileTexture*>(sprite != nullptr ? &sprite->Page() : nullptr);
        // No sprite, or a page that is not a file texture, counts as fully transparent: it hides
        // nothing.
        if (page == nullptr) {
            return 0;
        }
        const Vector2 local(renderer.Transform().ToLocal(Vector3(point, 0)));
        const Rect bounds = sprite->Bounds();
        const Vector2 picture = (local - bounds.Min) / bounds.Size;
        const Rect& trim = sprite->Trim();
        // The page holds only the trimmed part of the picture; the rest is empty and has no texel
        // to read.
        if (!trim.Contains(picture)) {
            return 0;
        }
        // With a trim from 0.25 of size 0.5, a picture position of 0.5 is halfway through it; in a
        // uv range from 0.1 of size 0.2 that is 0.2.
        const Vector2 uv = sprite->Uv().Min + (picture - trim.Min) / trim.Size * sprite->Uv().Size;
        const Vector2Int size = page->Size();
        // A uv of exactly 1 would land one texel past the edge, so it is held to the last one.
        const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(size.x)), 0, size.x - 1);
        const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(size.y)), 0, size.y - 1);
        const uint8_t* pixels = Pixels(*page);
        // Four bytes a pixel with alpha last: on a page 100 wide, x 5 and y 2 read byte (2 * 100 +
        // 5) * 4 + 3 = 823.
        return static_cast<float>(pixels[(static_cast<size_t>(y) * size.x + x) * 4 + 3]) / 255;
    }

private:
    // Reads a page on its first use and keeps it, since hundreds of samples fall on the same one.
    // The map owns the pixels, so the pointer must not outlive this object.
    const uint8_t* Pixels(const Engine::FileTexture& page) {
        auto [found, isNew] = _pages.try_emplace(&page);
        if (isNew) {
            found->second = page.ReadPixels();
        }
        return found->second.get();
    }

    std::map<const Engine::FileTexture*, Engine::FileTexture::Pixels> _pages;
};

bool IsDrawnOver(const Engine::SpriteRenderer& over, const Engine::SpriteRenderer& under) {
    // The layer decides and the order only breaks a tie: layer 2, order 0 is over layer 1, order
    // 50. With both equal, neither is over the other.
    return std::pair(over.SortingLayer(), over.SortingOrder()) > std::pair(under.SortingLayer(), under.SortingOrder());
}

/// The share of the view's picture that the covers hide.
float CoveredShare(const HiddenObjectPresenter& view, const std::vector<const Engine::SpriteRenderer*>& covers,
                   Opacity& opacity) {
    const Engine::SpriteRenderer& image = view.SceneViewRenderer();
    const Rect bounds = image.Sprite()->Bounds();
    int own = 0;
    int hidden = 0;
    for (int i = 0; i < CoverSamples; ++i) {
        for (int j = 0; j < CoverSamples; ++j) {
            // The added 0.5 samples the middle of each grid cell: over a width of 48, the first
            // lies 1 from the edge and the last 47.
            const Vector2 local = bounds.Min + bounds.Size * (Vector2(i, j) + 0.5f) / static_cast<float>(CoverSamples);
            const Vector2 point(image.Transform().ToWorld(Vector3(local, 0)));
            // Mostly transparent points are not part of the picture, so covering them hides
            // nothing.
            if (opacity.At(image, point) < 0.5f) {
                continue;
            }
            ++own;
            // A point under several covers is counted once, which keeps the share at 1 or below.
            hidden += std::ranges::any_of(covers, [&](const auto* cover) { return opacity.At(*cover, point) >= 0.5f; });
        }
    }
    // A picture with no opaque sample would divide by zero, and counts as uncovered.
    return own > 0 ? static_cast<float>(hidden) / static_cast<float>(own) : 0;
}

void CheckCovers(const LoadedContent& content, const Room& room, Report& report) {
    Opacity opacity;
    const auto& views = room.Scene->HiddenObjectsPresenters();
    // The pieces of the room drawn over the props.
    std::vector<const Engine::SpriteRenderer*> fronts;
    for (const auto& placed : content.Components<Engine::SpriteRenderer>(room.File)) {
        const SceneObject* parent = placed.Component->Owner().Parent();
        // Fronts are known only by the name of their parent; under any other name a piece is left
        // out of this check without a finding.
        if (parent != nullptr && parent->Name() == "Fronts") {
            fronts.push_back(placed.Component);
        }
    }
    for (const auto& view : views) {
        const Engine::SpriteRenderer& image = view->SceneViewRenderer();
        std::vector<const Engine::SpriteRenderer*> over;
        std::ranges::copy_if(fronts, std::back_inserter(over),
                             [&](const auto* front) { return IsDrawnOver(*front, image); });
        const auto by = [&](const std::vector<const Engine::SpriteRenderer*>& covers, std::string_view what) {
            const float share = CoveredShare(*view, covers, opacity);
            // Exactly half covered still passes.
            if (share > MostCovered) {
                report.Add({room.File}, "expected {} to show at least half of itself, found {:.0f}% of it under {}",
                           PathOf(*view), share * 100, what);
            }
        };
        by(over, "the room's fronts");
        // Fronts are judged together, but other views one at a time, so two views that hide 30%
        // each raise no finding.
        for (const auto& other : views) {
            if (CanMeet(*view, *other) && IsDrawnOver(other->SceneViewRenderer(), image)) {
                by({&other->SceneViewRenderer()}, PathOf(*other));
            }
        }
    }
}

} // namespace

void CheckRooms(const LoadedContent& content, Report& report) {
    // A room that fails one check still goes through the others, so a single run lists all three
    // kinds of finding.
    for (const Room& room : Rooms(content)) {
        CheckLayouts(room, report);
        CheckReach(content, room, report);
        CheckCovers(content, room, report);
    }
}

} // namespace Vesperlock::ContentCheck
