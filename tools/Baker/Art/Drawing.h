#pragma once

#include "Baker/Pipeline/Files.h"

#include <map>
#include <optional>

namespace Vesperlock::Baker {

constexpr std::string_view DefinitionsName = "_defs.svg";
/// An <image> whose href is this and the name of a sprite that has a file to itself shows that sprite.
constexpr std::string_view SpriteScheme = "sprite:";

/// An SVG file with the definitions that its folder shares.
struct Drawing {
    Source File;
    std::optional<Source> Definitions;
};

using DrawingsByName = std::map<std::string, Drawing, std::less<>>;

Drawing ReadDrawing(const std::filesystem::path& file);

/// The drawings that the file shows as sprites. A name without a file is left for the renderer to report.
DrawingsByName ReadBorrowedDrawings(const Source& source, const std::filesystem::path& artFolder);

} // namespace Vesperlock::Baker
