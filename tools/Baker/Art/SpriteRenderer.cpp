/*
 * Renders the sprites of an SVG file through librsvg and cairo. The file is parsed, its links to
 * other sprites are replaced by embedded PNG pictures, and then the root, or each nested <svg> of
 * a sheet, is drawn as a document of its own. The pixels are converted to the baker's channel
 * order and cropped to what is visible.
 */
#include "Baker/Art/SpriteRenderer.h"

#include "Baker/Art/SpriteAttributes.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>

namespace Vesperlock::Baker {

namespace {

bool IsKebabCase(std::string_view name) {
    return !name.empty() && name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") == std::string_view::npos;
}

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Draws the element so that it fills the surface.
void Paint(const SvgElement& element, std::string_view definitions, const Surface& surface) {
    // The viewBox has the element's size and ignores proportions, so the picture stretches to any
    // surface: a 32 by 32 element on a 64 by 16 surface is scaled by 2 across and by 0.5 down.
    const Size size = ReadSize(element);
    // The markup of a nested element lacks the namespaces declared on its ancestors, so the
    // wrapper declares them again. The definitions go in as well, or references to them would find
    // nothing.
    const std::string markup =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                    R"(viewBox="0 0 {} {}" preserveAspectRatio="none">{}{}</svg>)",
                    size.Width, size.Height, definitions, element.Markup());
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error),
        g_object_unref);
    if (handle == nullptr) {
        element.Fail(error->message);
    }

    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(cairo_image_surface_get_width(surface.get())),
                                 static_cast<double>(cairo_image_surface_get_height(surface.get()))};
    if (!rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error)) {
        element.Fail(error->message);
    }
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
}

Image Rasterise(const SvgElement& element, Size size, std::string_view definitions) {
    Image image(size);
    // Cairo draws straight into the image's pixels. The surface is a temporary that is gone when
    // this statement ends, before the pixels are changed below.
    Paint(
        element, definitions,
        {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.Pixels.data()), CAIRO_FORMAT_ARGB32,
                                             size.Width, size.Height, size.Width * static_cast<int>(sizeof(Pixel))),
         cairo_surface_destroy});

    static_assert(std::endian::native == std::endian::little, "cairo's bytes are taken to be blue, green, red, alpha");
    // Cairo's ARGB32 is one native 32-bit number, which puts blue first in little-endian memory.
    // Its colours are already premultiplied, as Pixel wants them, so swapping red and blue is
    // enough.
    for (Pixel& pixel : image.Pixels) {
        std::swap(pixel.Red, pixel.Blue);
    }
    return image;
}

std::string SharedDefinitions(const Drawing& drawing) {
    return drawing.Definitions ? SvgFile(*drawing.Definitions).Definitions() : "";
}

std::string RenderPng(const Drawing& drawing, Size size) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.Width, size.Height),
                          cairo_surface_destroy);
    // The parsed file is a temporary that lives to the end of this statement, which keeps the
    // element valid while it is painted.
    Paint(SvgFile(drawing.File).Root(), SharedDefinitions(drawing), surface);
    std::string png;
    const auto append = [](void* bytes, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(bytes)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &png);
    return png;
}

void EmbedBorrowed(const SvgElement& root, const DrawingsByName& borrowed) {
    for (const auto& [element, name] : root.Links(SpriteScheme)) {
        // The whole rest of the href must match a key. ReadBorrowedDrawings stops at the first
        // character that a name cannot contain, so "sprite:ui/gem.svg" is stored as "ui/gem", not
        // found as "ui/gem.svg", and reported here.
        const auto found = borrowed.find(name);
        if (found == borrowed.end()) {
            element.Fail(fmt::format("found \"{}\", expected a sprite that has a file to itself", name));
        }
        // The drawing is rendered at the width and height of the element that shows it, whatever
        // its own size.
        element.Embed(RenderPng(found->second, ReadSize(element)));
    }
}

Sprite RenderSprite(const std::string& name, const SvgElement& element, const SpriteSettings& defaults,
                    std::string_view definitions) {
    if (!IsKebabCase(name)) {
        element.Fail(fmt::format("the sprite is named \"{}\", expected a kebab-case name", name));
    }
    const SpriteSettings settings = ReadSpriteSettings(element, defaults);
    const Image image = Rasterise(element, settings.Untrimmed, definitions);
    const bool isSliced = std::ranges::any_of(settings.Border, [](int pixels) { return pixels > 0; });
    // A border is measured from the untrimmed edges, so a sliced sprite keeps its full size;
    // trimming would shift its slices.
    const Rect trimmed = isSliced ? Rect{0, 0, image.Width, image.Height} : image.VisibleBounds();
    return {.Name = name,
            .Line = element.Line(),
            .Settings = settings,
            .Trimmed = trimmed,
            .Picture = image.Cropped(trimmed)};
}

} // namespace

std::vector<Sprite> RenderSprites(const Drawing& drawing, const DrawingsByName& borrowed) {
    const std::string shared = SharedDefinitions(drawing);
    const SvgFile file(drawing.File);
    const SvgElement root = file.Root();
    // This changes the parsed tree, so it has to come before any markup is taken from it.
    EmbedBorrowed(root, borrowed);

    std::vector<Sprite> sprites;
    if (!root.Attribute("data-sheet")) {
        // A plain file gives its sprite the file's name: gem.svg becomes "gem". Its own <defs> are
        // already part of the root's markup, so only the shared ones are passed.
        sprites.push_back(RenderSprite(drawing.File.Path.stem().string(), root, {}, shared));
        return sprites;
    }
    // Each sprite of a sheet is drawn without the root around it, so the root's <defs> must be
    // handed over too.
    const std::string definitions = shared + file.Definitions();
    const SpriteSettings defaults = ReadOptionalSettings(root, {});
    for (const SvgElement& element : root.Children("svg")) {
        // A missing id becomes an empty name, which RenderSprite rejects.
        sprites.push_back(RenderSprite(element.Attribute("id").value_or(""), element, defaults, definitions));
    }
    return sprites;
}

std::string SpriteRendererIdentity() {
    return fmt::format("{} {}", LIBRSVG_VERSION, FileIdentity(VESPERLOCK_EMOJI_FONT));
}

} // namespace Vesperlock::Baker
