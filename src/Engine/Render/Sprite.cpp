/*
 * Loads atlases on demand and finds their sprites by name. The first lookup in an atlas reads its
 * manifest, adds its pages as textures and makes a sprite of each entry; later ones only search
 * the map. The library belongs to the run and owns both the pages and the sprites that point to
 * them.
 */
#include "Engine/Render/Sprite.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/RunState.h"
#include "Engine/Render/Texture.h"

#include <map>
#include <set>

namespace Vesperlock::Engine {
namespace {

/// The sprites of the atlases whose manifests were read so far.
class SpriteLibrary {
public:
    SpriteLibrary() = default;
    SpriteLibrary(const SpriteLibrary&) = delete;
    SpriteLibrary& operator=(const SpriteLibrary&) = delete;
    // Tells all pages to stop before the first is destroyed, because destroying a page waits for
    // its unpacking to end.
    ~SpriteLibrary() {
        for (const auto& page : _pages) {
            page->StopUnpacking();
        }
    }

    const Sprite* Find(std::string_view name) {
        // The last slash divides the name: "ui/icons/star" is "star" in the atlas "ui/icons". A
        // name without a slash loads nothing and finds nothing, as each key holds one.
        if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) {
            if (const std::string_view atlas = name.substr(0, slash); !_atlases.contains(atlas)) {
                Load(atlas);
                // An atlas without a manifest is remembered too, so its file is not looked for
                // again.
                _atlases.emplace(atlas);
            }
        }
        const auto found = _sprites.find(name);
        return found != _sprites.end() ? &found->second : nullptr;
    }

    // This may run each frame, since a page acts only on its first call.
    void UnpackPagesAhead() {
        for (const auto& page : _pages) {
            page->UnpackAhead();
        }
    }

private:
    void Load(std::string_view atlas) {
        const std::string path = fmt::format("atlases/{}.yaml", atlas);
        if (!ContentFiles::Locate(path)) {
            return;
        }
        const Node manifest = ContentFiles::ReadYaml(path);
        // Page files are relative to the manifest: "atlases/ui/icons.yaml" gives the folder
        // "atlases/ui/".
        const std::vector<const Texture*> pages = AddPages(manifest.At("pages"), path.substr(0, path.rfind('/') + 1));
        for (const auto& [key, entry] : manifest.At("sprites").Entries()) {
            // A negative number turns into a huge one here, so the single comparison below rejects
            // it as well.
            const auto page = static_cast<size_t>(entry.At("page").Int());
            if (page >= pages.size()) {
                entry.At("page").Expected("the number of a page");
            }
            const std::string name = fmt::format("{}/{}", atlas, key.Text());
            // Entries of a map do not move, so the sprite pointers handed out stay valid while
            // more atlases load.
            _sprites.try_emplace(name, name, *pages[page], entry);
        }
    }

    std::vector<const Texture*> AddPages(const Node& list, const std::string& folder) {
        ReadContext context;
        std::vector<const Texture*> pages;
        for (const Node& page : list.Items()) {
            const auto size = ReadValue<Vector2Int>(page.At("size"), context);
            _pages.push_back(std::make_unique<FileTexture>(folder + page.At("file").Text(), size));
            // The list owns the textures through pointers, so this address holds when the list
            // grows.
            pages.push_back(_pages.back().get());
        }
        return pages;
    }

    std::set<std::string, std::less<>> _atlases;
    std::vector<std::unique_ptr<FileTexture>> _pages;
    std::map<std::string, Sprite, std::less<>> _sprites;
};

} // namespace

Sprite::Sprite(std::string name, const Texture& page, const Node& entry)
    : _name(std::move(name)), _page(&page), _pixelsPerUnit(entry.At("ppu").Float()),
      _isOpaque(entry.At("opaque").Bool()) {
    ReadContext context;
    _pixelSize = ReadValue<Vector2>(entry.At("size"), context);
    _pivot = ReadValue<Vector2>(entry.At("pivot"), context);
    _border = ReadValue<Vector4>(entry.At("border"), context);

    const auto rect = ReadValue<Vector4>(entry.At("rect"), context);
    const auto offset = ReadValue<Vector2>(entry.At("offset"), context);
    const Vector2 size(rect.z, rect.w);
    _uv = page.Uv({rect.x, rect.y}, size);
    // The offset counts from the top, the trim from the bottom: in a picture 100 high, a part 60
    // high at offset 10 starts at (100 - 10 - 60) / 100 = 0.3.
    _trim = {.Min = Vector2(offset.x, _pixelSize.y - offset.y - size.y) / _pixelSize, .Size = size / _pixelSize};
}

const Sprite* FindSprite(std::string_view name) {
    return RunState<SpriteLibrary>().Find(name);
}

void UnpackAtlasPagesAhead() {
    RunState<SpriteLibrary>().UnpackPagesAhead();
}

const Sprite* Codec<const Sprite*>::Read(const Node& node, ReadContext& /*context*/) {
    const Sprite* sprite = FindSprite(node.Text());
    if (sprite == nullptr) {
        node.Expected("a sprite, as <atlas>/<name>");
    }
    return sprite;
}

} // namespace Vesperlock::Engine
