/*
 * Packs the sprites of one atlas into pages and describes them in a YAML manifest. The layout
 * works on picture sizes alone and answers with placements that refer to sprites by index; the
 * same placements then drive both the drawing of a page and its manifest lines, which keeps the
 * two in step.
 */
#include "Baker/Art/Atlas.h"

#include "Baker/Art/PageLayout.h"
#include "Engine/Render/PackedPage.h"

#include <fmt/format.h>

namespace Vesperlock::Baker {

namespace {

std::string DrawPage(const PageLayout& layout, const std::vector<Sprite>& sprites) {
    Image page(layout.Extent);
    for (const Placement& placement : layout.Placements) {
        page.Paste(sprites[placement.Index].Picture, placement.X, placement.Y, layout.Padding);
    }
    // The length is passed along, so zero bytes among the pixels do not cut the string short.
    return {reinterpret_cast<const char*>(page.Pixels.data()), page.Pixels.size() * sizeof(Pixel)};
}

// The rect is the trimmed part as it lies on the page, while size and offset tell where that part
// sat in the whole picture. A 30 by 20 picture trimmed to 10 by 8 at (5, 6) has a 10 by 8 rect,
// size [30, 20] and offset [5, 6].
std::string DescribeSprite(const Sprite& sprite, std::size_t page, const Placement& placement) {
    const SpriteSettings& settings = sprite.Settings;
    return fmt::format("  \"{}\": {{page: {}, rect: [{}, {}, {}, {}], size: [{}, {}], offset: [{}, {}], pivot: [{}], "
                       "border: [{}], ppu: {}, opaque: {}}}\n",
                       sprite.Name, page, placement.X, placement.Y, sprite.Trimmed.Width, sprite.Trimmed.Height,
                       settings.Untrimmed.Width, settings.Untrimmed.Height, sprite.Trimmed.X, sprite.Trimmed.Y,
                       fmt::join(settings.Pivot, ", "), fmt::join(settings.Border, ", "), settings.PixelsPerUnit,
                       sprite.Picture.IsOpaque());
}

} // namespace

std::vector<Output> BuildAtlas(const std::string& atlas, const std::vector<Sprite>& sprites) {
    std::vector<Size> sizes;
    sizes.reserve(sprites.size());
    for (const Sprite& sprite : sprites) {
        // Kept in the order of the sprites, since a placement's index is used to look up the
        // sprite.
        sizes.push_back({sprite.Picture.Width, sprite.Picture.Height});
    }

    std::vector<Output> outputs;
    std::string pageLines;
    std::string spriteLines;
    for (const PageLayout& layout : LayOutPages(sizes)) {
        // Read before the page is added, so it counts from 0 and matches the page's position in
        // the manifest's list.
        const std::size_t page = outputs.size();
        const std::filesystem::path path = fmt::format("atlases/{}.{}.zst", atlas, page);
        outputs.push_back(
            {.Path = path.generic_string(), .Bytes = Engine::PackedPage::Pack(DrawPage(layout, sprites))});
        pageLines += fmt::format("  - {{file: \"{}\", size: [{}, {}]}}\n", path.filename().string(),
                                 layout.Extent.Width, layout.Extent.Height);
        for (const Placement& placement : layout.Placements) {
            spriteLines += DescribeSprite(sprites[placement.Index], page, placement);
        }
    }
    outputs.push_back({.Path = fmt::format("atlases/{}.yaml", atlas),
                       .Bytes = fmt::format("pages:\n{}sprites:\n{}", pageLines, spriteLines)});
    return outputs;
}

} // namespace Vesperlock::Baker
