/*
 * Opens font files, shapes text into placed glyphs and draws glyphs as coverage bitmaps. HarfBuzz
 * does the shaping, FreeType the character lookup and the drawing, and both work on one copy of
 * the file in memory. As they read the same font, a glyph number from `Shape` can be handed to
 * `Rasterize`. Fonts are shared through `Of`, which makes one when its typeface is first asked
 * for.
 */
#include "Engine/Text/Font.h"

#include "Engine/Content/ContentFiles.h"
#include "Engine/Core/RunState.h"
#include "Engine/Text/Unicode.h"

#include <freetype/freetype.h>
#include <hb.h>

#include <algorithm>
#include <array>

namespace Vesperlock::Engine {
namespace {

// A typeface's enum value is its index into the files and the open fonts, so `FontFiles` must
// follow the enum's order, and `Typefaces` must list every value for the arrays to be long enough.
constexpr std::array Typefaces{Typeface::Body, Typeface::BodyBold, Typeface::Title};
constexpr std::array FontFiles{"fonts/body.ttf", "fonts/body-bold.ttf", "fonts/title.ttf"};

/// HarfBuzz measures in whole numbers: this many to the em.
constexpr int ShapingScale = 4096;

// The title font's own figures rise and fall like small letters, which reads badly in counts and prices.
constexpr hb_feature_t LiningFigures{HB_TAG('l', 'n', 'u', 'm'), 1, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

struct OpenFonts : std::array<std::unique_ptr<Font>, Typefaces.size()> {};

// The release function is part of the type, so a C resource can be held in a `unique_ptr` without
// storing a function pointer beside it.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// A length of 2048 is 0.5 em.
float ToEms(hb_position_t length) {
    return static_cast<float>(length) / ShapingScale;
}

} // namespace

struct Font::Libraries {
    /// Both libraries read the file in place.
    std::string Bytes;
    // The order of these members matters, as they are destroyed from the last to the first: a face
    // must go before its library, and the bytes must outlast everything that reads them.
    Owned<FT_LibraryRec_, FT_Done_FreeType> FreeType;
    Owned<FT_FaceRec_, FT_Done_Face> Outlines;
    Owned<hb_font_t, hb_font_destroy> Shaper;

    bool OpenOutlines() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            return false;
        }
        // Owned before the face is tried, so that the library is released when the file turns out
        // not to be a font.
        FreeType.reset(library);
        FT_Face face = nullptr;
        // A failure shows in the face, which then stays null.
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(Bytes.data()), std::ssize(Bytes), 0, &face);
        Outlines.reset(face);
        return face != nullptr;
    }

    void OpenShaper() {
        // The blob refers to `Bytes` without a copy, so they must not change from here on.
        // HarfBuzz counts references: the font holds its face and the face its blob, so both local
        // owners can let go at the end.
        const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create(Bytes.data(), static_cast<unsigned>(Bytes.size()),
                                                                    HB_MEMORY_MODE_READONLY, nullptr, nullptr));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
        Shaper.reset(hb_font_create(face.get()));
        hb_font_set_scale(Shaper.get(), ShapingScale, ShapingScale);
    }

    /// 0, the font's "missing" box, for a character that it lacks.
    uint32_t GlyphOf(char32_t character) const { return FT_Get_Char_Index(Outlines.get(), character); }
};

const Font& Font::Of(Typeface typeface) {
    auto& font = RunState<OpenFonts>()[static_cast<size_t>(typeface)];
    if (!font) {
        // A constructor that throws leaves the slot empty, and the next call tries again.
        font = std::make_unique<Font>(typeface);
    }
    return *font;
}

bool Font::AllCover(char32_t character) {
    // Control characters pass without a lookup. For others the search ends at the first typeface
    // that lacks the character, and opens the fonts it asks on the way.
    return IsControlCharacter(character) || std::ranges::all_of(Typefaces, [&](Typeface typeface) {
               return Of(typeface)._libraries->GlyphOf(character) != 0;
           });
}

Font::Font(Typeface typeface) : _libraries(std::make_unique<Libraries>()) {
    const char* path = FontFiles[static_cast<size_t>(typeface)];
    _libraries->Bytes = ContentFiles::Read(path);
    if (!_libraries->OpenOutlines()) {
        throw ContentError({path}, "expected a font, found something else");
    }
    _libraries->OpenShaper();
    hb_glyph_extents_t capital{};
    // The bearing is the top of the H above the baseline, so it serves as the height of capitals.
    hb_font_get_glyph_extents(_libraries->Shaper.get(), _libraries->GlyphOf(U'H'), &capital);
    _capHeight = ToEms(capital.y_bearing);
}

// Defined here because deleting `Libraries` needs the complete type, which the header does not
// have.
Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::u32string_view characters) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    for (unsigned i = 0; i < characters.size(); ++i) {
        // The index goes along as the cluster, which leads back from a glyph to its character
        // below.
        hb_buffer_add(buffer.get(), characters[i], i);
    }
    // Fixed, so that the machine's locale cannot change the layout.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Fills in only what is still unset, which is the script; the language and direction from
    // above stay.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_libraries->Shaper.get(), buffer.get(), &LiningFigures, 1);

    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer.get()));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // Glyphs and characters need not match one to one. When characters 3 and 4 merge into one
        // glyph, its cluster is 3, the lower index.
        glyphs[i] = {.Index = infos[i].codepoint,
                     .Character = characters[infos[i].cluster],
                     .Advance = ToEms(positions[i].x_advance),
                     .Offset = {ToEms(positions[i].x_offset), ToEms(positions[i].y_offset)}};
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(uint32_t glyph, int pixelsPerEm) const {
    FT_Face face = _libraries->Outlines.get();
    // The size and the loaded glyph are state of the shared face, so the size is set on each call.
    // Although the method is const, two threads must not draw from one font at the same time.
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        throw Error("The glyph {} of the font {} cannot be drawn", glyph, face->family_name);
    }
    const FT_Bitmap& source = face->glyph->bitmap;
    GlyphBitmap bitmap{.Size = {source.width, source.rows},
                       .Corner = {face->glyph->bitmap_left, face->glyph->bitmap_top}};
    for (ptrdiff_t row = 0; row < bitmap.Size.y; ++row) {
        // Rows may be padded, so they are found by the pitch but copied by the width: with a width
        // of 5 and a pitch of 8, row 2 starts at byte 16. A glyph without ink has no rows and
        // leaves the coverage empty.
        const uint8_t* start = source.buffer + row * source.pitch;
        bitmap.Coverage.insert(bitmap.Coverage.end(), start, start + source.width);
    }
    return bitmap;
}

} // namespace Vesperlock::Engine
