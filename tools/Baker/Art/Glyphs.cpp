/*
 * Shapes one emoji with HarfBuzz and returns the colour bitmap of the glyph that comes out, or
 * nullopt unless the text shapes to exactly one glyph that has a bitmap.
 */
#include "Baker/Art/Glyphs.h"

#include <hb-ot.h>

#include <memory>

namespace Vesperlock::Baker {

namespace {

using Blob = std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)>;
using Buffer = std::unique_ptr<hb_buffer_t, decltype(&hb_buffer_destroy)>;
using Face = std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>;
using Font = std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)>;

Font OpenEmojiFont() {
    const Blob file(hb_blob_create_from_file(VESPERLOCK_EMOJI_FONT), hb_blob_destroy);
    const Face face(hb_face_create(file.get(), 0), hb_face_destroy);
    // The font holds its own reference to the face, and the face to the blob, so both outlive the
    // local handles released here.
    return {hb_font_create(face.get()), hb_font_destroy};
}

} // namespace

std::optional<std::string> GlyphPng(std::string_view emoji) {
    static const Font font = OpenEmojiFont();

    const Buffer buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), emoji.data(), static_cast<int>(emoji.size()), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    // A joiner or variation selector left over from shaping would count as a glyph of its own and
    // fail the test for one.
    hb_buffer_set_flags(buffer.get(), HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES);
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    // After shaping, codepoint holds a glyph index, and index 0 is the font's missing glyph.
    if (count != 1 || glyphs->codepoint == 0) {
        return std::nullopt;
    }
    // The font stores each bitmap as a PNG file, which is just what an <image> wants.
    const Blob png(hb_ot_color_glyph_reference_png(font.get(), glyphs->codepoint), hb_blob_destroy);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(png.get(), &length);
    if (length == 0) {
        return std::nullopt;
    }
    return std::string(bytes, length);
}

} // namespace Vesperlock::Baker
