#include "ContentCheck/Rules/Rules.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/CanvasScaler.h"
#include "General/Data/LocationData.h"
#include "Links/Data/LinksConfig.h"
#include "Links/Data/LinksLevelPreset.h"
#include "Links/Presenters/LinksCellPresenter.h"
#include "Links/Presenters/LinksObjectPresenter.h"
#include "Links/Presenters/LinksScenePresenter.h"
#include "Links/Systems/LinksLoadPresetSystem.h"
#include "Links/Systems/Tutorials/LinksBasicsTutorialSystem.h"

#include <array>

namespace Vesperlock::ContentCheck {
namespace {

using Links::LinksCellObject;
using Links::LinksColor;
using Links::LinksLevelPreset;

/// From 3:4 to 9:21.
constexpr std::array<Vector2, 4> ScreenSizes{{{768, 1024}, {1080, 1920}, {1080, 2400}, {1080, 2520}}};
/// Interface pixels at the top that the timer and the pause button take, and at the bottom that the lens takes.
constexpr float TopBand = 200;
constexpr float BottomBand = 300;
/// The least width of a tile, in pixels of a screen 1080 wide, that a finger can take.
constexpr float LeastTileWidth = 110;
constexpr float ReferenceWidth = 1080;
/// The share of the scene's height that shows at full zoom, as the scene camera has it.
constexpr float ClosestView = 0.75f;

const char* NameOf(LinksColor color) {
    switch (color) {
    case LinksColor::Red:
        return "red";
    case LinksColor::Blue:
        return "blue";
    case LinksColor::None:
        break;
    }
    return "none";
}

/// A level is written solved: every coloured side of every tile meets a side of the same colour.
void CheckSolved(const LinksLevelPreset& preset, Report& report) {
    const LinksLevelPreset::CellGrid& field = preset.Field();
    for (int x = 0; x < field.Columns(); ++x) {
        for (int y = 0; y < field.Rows(); ++y) {
            const LinksLevelPreset::Cell& cell = field.At({x, y});
            if (!cell.Enabled) {
                continue;
            }
            for (int side = 0; side < LinksCellObject::SIDES; ++side) {
                const LinksColor color = cell.Object.Colors()[side];
                if (color == LinksColor::None) {
                    continue;
                }
                const Vector2Int next = Links::LinksNeighbour({x, y}, side);
                if (!field.Contains(next) || !field.At(next).Enabled) {
                    report.Add(preset.Source(),
                               "expected a solved field, found side {} of the tile at ({}, {}) {} and facing no tile",
                               side, x, y, NameOf(color));
                    continue;
                }
                const LinksColor facing = field.At(next).Object.Colors()[Links::LinksOppositeSide(side)];
                // Each mismatch is met from both sides; one report of it is enough.
                if (facing != color && (facing == LinksColor::None || side < LinksCellObject::SIDES / 2)) {
                    report.Add(preset.Source(),
                               "expected a solved field, found side {} of the tile at ({}, {}) {} and facing {}", side,
                               x, y, NameOf(color), NameOf(facing));
                }
            }
        }
    }
}

/// The rectangle of the cell centres in field space, grown by half a cell on each side.
Engine::Rect FieldBounds(const LinksLevelPreset::CellGrid& field) {
    const Vector2 cell = Links::LinksObjectPresenter::DropCellSize;
    Vector2 least(std::numeric_limits<float>::max());
    Vector2 most(std::numeric_limits<float>::lowest());
    for (int x = 0; x < field.Columns(); ++x) {
        for (int y = 0; y < field.Rows(); ++y) {
            if (field.At({x, y}).Enabled) {
                const Vector2 center(Links::LinksCellPresenter::CenterOf({x, y}, cell));
                least = glm::min(least, center - cell * 0.5f);
                most = glm::max(most, center + cell * 0.5f);
            }
        }
    }
    return {.Min = least, .Size = most - least};
}

/// How the scene camera shows a Links scene on one screen: the scene's height at the location's zoom, centred.
struct View {
    View(const Links::LinksScenePresenter& scene, const LocationData& location, Vector2 screen)
        : Screen(screen),
          PixelsPerUnit(screen.y / (location.SceneSize().y * (1 + (ClosestView - 1) * location.DefaultZoom()))),
          Scale(scene.FieldTransform().Parent()->Scale().x * Links::LinksScenePresenter::FieldScale) {}

    Vector2 Screen;
    float PixelsPerUnit;
    /// Of field units in the world.
    float Scale;
};

/// The field is centred on where its transform stands, between the timer at the top and the lens at the bottom.
void CheckFits(const LinksLevelPreset& preset, const Links::LinksScenePresenter& scene, const LocationData& location,
               const std::string& file, Report& report) {
    const Engine::Rect bounds = FieldBounds(preset.Field());
    const Vector2 middle(scene.FieldTransform().Position());
    for (const Vector2 screen : ScreenSizes) {
        const View view(scene, location, screen);
        const float band = Engine::CanvasScaler().ScaleFor(screen);
        const Vector2 size = bounds.Size * view.Scale * view.PixelsPerUnit;
        const Engine::Rect shown{.Min = screen * 0.5f + middle * view.PixelsPerUnit - size * 0.5f, .Size = size};
        const Engine::Rect room{.Min = {0, BottomBand * band},
                                .Size = {screen.x, screen.y - (TopBand + BottomBand) * band}};
        if (shown.Min.x < room.Min.x || shown.Min.y < room.Min.y || shown.Max().x > room.Max().x ||
            shown.Max().y > room.Max().y) {
            report.Add(preset.Source(),
                       "expected the field to fit a {}x{} screen between the timer and the lens in {}, "
                       "found it {:.0f}x{:.0f} px where {:.0f}x{:.0f} are free",
                       screen.x, screen.y, file, size.x, size.y, room.Size.x, room.Size.y);
        }
    }
}

void CheckTileWidth(const Links::LinksScenePresenter& scene, const LocationData& location, const std::string& file,
                    Report& report) {
    for (const Vector2 screen : ScreenSizes) {
        const View view(scene, location, screen);
        const float width =
            Links::LinksObjectPresenter::DropCellSize.x * view.Scale * view.PixelsPerUnit * ReferenceWidth / screen.x;
        if (width < LeastTileWidth) {
            report.Add({file}, "expected tiles at least {} px of {} wide on a {}x{} screen, found {:.0f}",
                       LeastTileWidth, ReferenceWidth, screen.x, screen.y, width);
        }
    }
}

void CheckFieldsFit(const LoadedContent& content, Report& report) {
    for (const LocationData* location : content.Assets<LocationData>()) {
        const std::string file = location->SceneReference().File();
        const auto loads = content.Components<Links::LinksLoadPresetSystem>(file);
        for (const auto& scene : content.Components<Links::LinksScenePresenter>(file)) {
            CheckTileWidth(*scene.Component, *location, file, report);
            for (const auto& load : loads) {
                for (const LinksLevelPreset* preset : load.Component->Presets()) {
                    CheckFits(*preset, *scene.Component, *location, file, report);
                }
            }
        }
    }
}

/// The first play's tutorial joins two tiles of the level that progress 0 loads, which must both be on the field.
void CheckTutorialTiles(const LoadedContent& content, Report& report) {
    using Links::LinksBasicsTutorialSystem;
    for (const auto& tutorial : content.Components<LinksBasicsTutorialSystem>()) {
        for (const auto& load : content.Components<Links::LinksLoadPresetSystem>(tutorial.Source.File)) {
            if (load.Component->Presets().empty()) {
                continue;
            }
            const LinksLevelPreset& first = *load.Component->Presets().front();
            for (const Vector2Int cell : {LinksBasicsTutorialSystem::AlphaCell, LinksBasicsTutorialSystem::BetaCell}) {
                if (!first.Field().Contains(cell) || !first.Field().At(cell).Enabled) {
                    report.Add(first.Source(), "expected a tile at ({}, {}) for the tutorial in {}, found none", cell.x,
                               cell.y, tutorial.Source.File);
                }
            }
        }
    }
}

} // namespace

void CheckLinksLevels(const LoadedContent& content, Report& report) {
    for (const LinksLevelPreset* preset : content.Assets<LinksLevelPreset>()) {
        CheckSolved(*preset, report);
    }
    CheckFieldsFit(content, report);
    CheckTutorialTiles(content, report);
    const auto configs = content.Assets<Links::LinksConfig>();
    for (const auto& load : content.Components<Links::LinksLoadPresetSystem>()) {
        const int count = static_cast<int>(load.Component->Presets().size());
        if (configs.empty()) {
            report.Add(load.Source, "expected a LinksConfig among the configurations, found none");
            continue;
        }
        // The segment repeats the presets before the spare at the end.
        const int length = configs.front()->PresetsSegmentLength();
        if (length > count - 1) {
            report.Add(load.Source, "expected a presets segment length of at most {} for its {} presets, found {}",
                       count - 1, count, length);
        }
    }
}

} // namespace Vesperlock::ContentCheck
