#include "Baker/Art/AtlasTargets.h"

#include "Baker/Art/Atlas.h"
#include "Baker/Art/SpriteRenderer.h"
#include "Baker/Pipeline/BakeError.h"
#include "Baker/Pipeline/Hash.h"

#include <map>

namespace Vesperlock::Baker {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view DefinitionsName = "_defs.svg";

std::vector<Sprite> CollectSprites(const std::vector<fs::path>& files, const std::vector<std::string>& results) {
    std::vector<Sprite> sprites;
    std::map<std::string, std::string> declarations;
    for (std::size_t index = 0; index < files.size(); ++index) {
        const std::size_t before = sprites.size();
        for (Sprite& sprite : DecodeSprites(results[index])) {
            const auto [first, isNew] =
                declarations.emplace(sprite.Name, fmt::format("{}:{}", files[index].string(), sprite.Line));
            if (!isNew) {
                throw BakeError(files[index], sprite.Line,
                                fmt::format("the sprite \"{}\" is already declared at {}", sprite.Name, first->second));
            }
            sprites.push_back(std::move(sprite));
        }
        if (sprites.size() == before) {
            throw BakeError(files[index], "the sheet has no <svg> children");
        }
    }
    return sprites;
}

Target AtlasTarget(const std::string& atlas, const std::vector<fs::path>& files) {
    std::optional<Source> definitions;
    if (const fs::path path = files.front().parent_path() / DefinitionsName; fs::exists(path)) {
        definitions = Source{path, ReadFile(path)};
    }
    const std::string sharedKey = Hash({SpriteRendererIdentity(), definitions ? definitions->Text : ""});

    std::vector<Step> steps;
    for (const fs::path& file : files) {
        const Source source{file, ReadFile(file)};
        steps.push_back({.Key = Hash({sharedKey, file.filename().string(), source.Text}),
                         .Run = [=] { return EncodeSprites(RenderSprites(source, definitions)); }});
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
        if (file.extension() != ".svg" || file.filename() == DefinitionsName) {
            continue;
        }
        const std::string atlas = file.lexically_relative(artFolder).parent_path().generic_string();
        if (atlas.empty()) {
            throw BakeError(file, "belongs in the folder of an atlas");
        }
        atlases[atlas].push_back(file);
    }
    std::vector<Target> targets;
    targets.reserve(atlases.size());
    for (const auto& [atlas, files] : atlases) {
        targets.push_back(AtlasTarget(atlas, files));
    }
    return targets;
}

} // namespace Vesperlock::Baker
