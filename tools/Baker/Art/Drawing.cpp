/*
 * Reads SVG files into memory with the definitions file beside them, and finds the drawings that a
 * source refers to by scanning its raw text for the sprite scheme, before any XML is parsed.
 */
#include "Baker/Art/Drawing.h"

namespace Vesperlock::Baker {

namespace fs = std::filesystem;

Drawing ReadDrawing(const fs::path& file) {
    Drawing drawing{.File = {file, ReadFile(file)}, .Definitions = std::nullopt};
    if (const fs::path path = file.parent_path() / DefinitionsName; fs::exists(path)) {
        drawing.Definitions = Source{path, ReadFile(path)};
    }
    return drawing;
}

DrawingsByName ReadBorrowedDrawings(const Source& source, const fs::path& artFolder) {
    const std::string& text = source.Text;
    DrawingsByName drawings;
    for (std::size_t at = text.find(SpriteScheme); at != std::string::npos; at = text.find(SpriteScheme, at)) {
        at += SpriteScheme.size();
        const std::string name =
            text.substr(at, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-/", at) - at);
        // relative_path() drops a leading slash, which would otherwise make the path absolute and
        // discard artFolder: "/ui/gem" reads ui/gem.svg below it.
        const fs::path file = artFolder / fs::path(name + ".svg").relative_path();
        if (fs::exists(file)) {
            drawings.emplace(name, ReadDrawing(file));
        }
    }
    return drawings;
}

} // namespace Vesperlock::Baker
