/*
 * Finds the drawings under the art folder and makes a target for each folder that holds some. A
 * target has one step per file, which renders it to encoded sprites under a key hashed from its
 * sources; assembly then decodes the results of all steps and builds the atlas. Results are
 * matched to files by position, so both lists must keep the same order.
 */
#include "Baker/Art/AtlasTargets.h"

#include "Baker/Art/Atlas.h"
#include "Baker/Art/SpriteRenderer.h"
#include "Baker/Pipeline/BakeError.h"
#include "Baker/Pipeline/Hash.h"

#include <map>

namespace Vesperlock::Baker {

namespace fs = std::filesystem;

namespace {

std::vector<Sprite> CollectSprites(const std::vector<fs::path>& files, const std::vector<std::string>& results) {
    std::vector<Sprite> sprites;
    std::map<std::string, std::string> declarations;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::size_t before = sprites.size();
        for (Sprite& sprite : DecodeSprites(results[index])) {
            // A name already taken leaves the earlier entry in place, so the error can point to
            // both declarations. Names must be unique across the whole atlas, not just within a
            // file.
            const auto [first, isNew] =
                declarations.emplace(sprite.Name, fmt::format("{}:{}", files[index].string(), sprite.Line));
            if (!isNew) {
                throw BakeError(files[index], sprite.Line,
                                fmt::format("the sprite \"{}\" is already declared at {}", sprite.Name, first->second));
            }
            sprites.push_back(std::move(sprite));
        }
        // No growth since this file began means that it gave no sprites.
        if (sprites.size() == before) {
            throw BakeError(files[index], "the sheet has no <svg> children");
        }
    }
    return sprites;
}

// Takes the file's name without its folder, so moving the art folder does not change this hash.
std::string KeyOf(const Drawing& drawing) {
    return Hash({drawing.File.Path.filename().string(), drawing.File.Text,
                 drawing.Definitions ? drawing.Definitions->Text : ""});
}

Step RenderStep(const fs::path& file, const fs::path& artFolder) {
    const Drawing drawing = ReadDrawing(file);
    const DrawingsByName borrowed = ReadBorrowedDrawings(drawing.File, artFolder);
    // Includes the renderer's identity, so a change of that gives new keys even for untouched
    // drawings.
    std::string key = Hash({SpriteRendererIdentity(), KeyOf(drawing)});
    for (const auto& [name, other] : borrowed) {
        // Folds in each borrowed drawing, so an edit to one also changes the key of the files that
        // borrow it.
        key = Hash({key, name, KeyOf(other)});
    }
    // Captures copies, because the step runs after these locals are gone.
    return {.Key = key, .Run = [=] { return EncodeSprites(RenderSprites(drawing, borrowed)); }};
}

Target AtlasTarget(const std::string& atlas, const std::vector<fs::path>& files, const fs::path& artFolder) {
    std::vector<Step> steps;
    steps.reserve(files.size());
    for (const fs::path& file : files) {
        steps.push_back(RenderStep(file, artFolder));
    }
    return {.Name = "atlases/" + atlas,
            .Steps = std::move(steps),
            .Assemble = [=](const std::vector<std::string>& results) {
                return BuildAtlas(atlas, CollectSprites(files, results));
            }};
}

} // namespace

std::vector<Target> AtlasTargets(const fs::path& artFolder) {
    std::map<std::string, std::vector<fs::path>> atlases;
    for (const fs::path& file : ListFiles(artFolder)) {
        // Definitions are not sheets of their own; their text counts through the drawings that use
        // them.
        if (file.extension() != ".svg" || file.filename() == DefinitionsName) {
            continue;
        }
        // The folder path below the art folder names the atlas: "ui/icons/a.svg" goes to
        // "ui/icons". A file directly in the art folder has no such path and is refused.
        const std::string atlas = file.lexically_relative(artFolder).parent_path().generic_string();
        if (atlas.empty()) {
            throw BakeError(file, "belongs in the folder of an atlas");
        }
        atlases[atlas].push_back(file);
    }
    std::vector<Target> targets;
    targets.reserve(atlases.size());
    // The map is sorted, so targets come in order of atlas name, however the files were listed.
    for (const auto& [atlas, files] : atlases) {
        targets.push_back(AtlasTarget(atlas, files, artFolder));
    }
    return targets;
}

} // namespace Vesperlock::Baker
