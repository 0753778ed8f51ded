/*
 * Carries out a draw list in a fixed order: its textures are brought up to date, its geometry goes
 * into one pair of buffers, and then each batch becomes one draw call. Bringing a render texture
 * up to date paints another list through the same buffers, so that has to be finished before the
 * outer list uploads or binds anything. Textures and programs are cached by the address of their
 * source and made when first needed. BeginFrame removes those whose source has died. All of it
 * needs the GL context to be current, destruction included.
 */
#include "Engine/Render/Gl/Painter.h"

#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Sprite.h"

#include <algorithm>

namespace Vesperlock::Engine::Gl {
namespace {

/// A small window shows the art at under half its size, where one sample a pixel shimmers. It has few enough pixels to
/// afford four, which unlike mipmaps need no memory and stay within the padding between sprites.
constexpr float SmallTargetHeight = 1000;
constexpr std::string_view ShrinkingShader = R"(
void main() {
    vec2 page = vec2(textureSize(_MainTex, 0));
    vec2 texels = fwidth(uv) * page;
    vec2 reach = clamp(min(texels * 0.25, (texels - 1.25) * 0.5), 0.0, 1.4) / page;
    vec2 across = vec2(reach.x, -reach.y);
    result = (texture(_MainTex, uv - reach) + texture(_MainTex, uv + reach) + texture(_MainTex, uv - across) +
              texture(_MainTex, uv + across)) * 0.25 * tint;
}
)";

// Bytes are scaled to the range 0 to 1, floats are passed as they are. GL ties the attribute to
// the array buffer bound at this moment, so that must be bound first. The locations have to match
// the vertex shader in Program.cpp.
void DeclareAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE ? GL_TRUE : GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void SetBlend(Blend blend) {
    (blend == Blend::Replace ? glDisable : glEnable)(GL_BLEND);
    // Colours are already multiplied by their alpha, so the usual case takes the source whole.
    // Outside keeps nothing of the target's colour and weakens the source by the alpha found
    // there: over an alpha of 0.25, three quarters of it remain.
    if (blend == Blend::Outside) {
        glBlendFunc(GL_ONE_MINUS_DST_ALPHA, GL_ZERO);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetScissor(const std::optional<Rect>& area) {
    (area ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (area) {
        // Rounds both edges rather than the size, so areas that share an edge meet without a gap.
        // From 0.4 to 10.6 gives 0 to 11, where rounding the size of 10.2 would give 10.
        const Vector2Int min = glm::round(area->Min);
        const Vector2Int size = Vector2Int(glm::round(area->Max())) - min;
        glScissor(min.x, min.y, size.x, size.y);
    }
}

// Clearing obeys the scissor, which is therefore set first. It stays set afterwards; Paint sets it
// anew for each batch.
void Fill(Color color, const std::optional<Rect>& area) {
    SetScissor(area);
    glClearColor(color.R * color.A, color.G * color.A, color.B * color.A, color.A);
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetUniform(const Program::Uniform& uniform, const Vector4& value) {
    switch (uniform.Type) {
    case GL_FLOAT:
        glUniform1f(uniform.Location, value.x);
        break;
    case GL_FLOAT_VEC2:
        glUniform2fv(uniform.Location, 1, &value.x);
        break;
    case GL_FLOAT_VEC3:
        glUniform3fv(uniform.Location, 1, &value.x);
        break;
    case GL_SAMPLER_2D:
        // The value of a sampler is its picture's rectangle. GL ignores the call if the shader has
        // no such uniform and the location is -1.
        glUniform4fv(uniform.RectLocation, 1, &value.x);
        break;
    default:
        glUniform4fv(uniform.Location, 1, &value.x);
    }
}

} // namespace

Painter::Painter()
    : _plain("void main() { result = texture(_MainTex, uv); }", "plain sprites"),
      _tinted("void main() { result = texture(_MainTex, uv) * tint; }", "tinted sprites"),
      _shrinking(ShrinkingShader, "shrunk sprites"), _white({1, 1}, Surface::Format::Rgba) {
    // Four bytes of 255, one opaque white pixel, bound wherever a texture is null.
    const uint32_t white = ~0U;
    _white.Upload(&white);
    glDisable(GL_DITHER);
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(2, _buffers.data());
    // The vertex array records the attributes and the index buffer, so it must be bound before
    // either is set.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    DeclareAttribute(0, 2, GL_FLOAT, offsetof(BatchVertex, Position));
    DeclareAttribute(1, 2, GL_FLOAT, offsetof(BatchVertex, Uv));
    DeclareAttribute(2, 2, GL_FLOAT, offsetof(BatchVertex, Local));
    DeclareAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(BatchVertex, Tint));
    DeclareAttribute(4, 1, GL_FLOAT, offsetof(BatchVertex, ShapeValue));
}

Painter::~Painter() {
    glDeleteBuffers(2, _buffers.data());
    glDeleteVertexArrays(1, &_vertexArray);
}

void Painter::BeginFrame() {
    _drawCalls = 0;
    // Asks the stored lifetime and never follows the key, which may point to an object that is
    // gone.
    std::erase_if(_programs, [](const auto& entry) { return !entry.second.Source.IsAlive(); });
    std::erase_if(_textures, [](const auto& entry) { return !entry.second.Source.IsAlive(); });
    UnpackAtlasPagesAhead();
}

void Painter::PaintWindow(const DrawList& list, const Rect& viewport) {
    Paint(list, {.Viewport = viewport});
}

void Painter::Paint(const DrawList& list, Surface& surface) {
    Paint(list, {.Framebuffer = surface.Framebuffer(), .Viewport = {.Size = surface.Size()}, .IsTopFirst = true});
}

Surface& Painter::Realize(const Texture& texture) {
    // The reference stays valid while a nested Paint adds entries, because an unordered_map does
    // not move its elements when it grows. A new entry has revision 0 and no surface, so the early
    // return relies on a texture's revision not being 0 at first.
    ResidentTexture& resident = _textures[&texture];
    if (resident.Revision == texture.Revision()) {
        return *resident.Pixels;
    }
    // Noted first, so that a camera which sees its own texture does not draw it for ever.
    resident.Revision = texture.Revision();
    const auto* alpha = dynamic_cast<const AlphaTexture*>(&texture);
    // The surface is made once and later revisions are written into it, so a texture has to keep
    // its size and kind.
    if (resident.Pixels == nullptr) {
        resident.Source = texture.Lifetime();
        resident.Pixels = std::make_unique<Surface>(texture.Size(),
                                                    alpha != nullptr ? Surface::Format::Alpha : Surface::Format::Rgba);
    }
    if (alpha != nullptr) {
        resident.Pixels->Upload(alpha->Pixels().data());
    } else if (const auto* file = dynamic_cast<const FileTexture*>(&texture)) {
        resident.Pixels->Upload(file->ReadPixels().get());
    } else {
        // The cast throws for any other kind of texture. A render texture that shows itself comes
        // back here through Paint and gets the pixels it has so far.
        Paint(dynamic_cast<const RenderTexture&>(texture).Contents(), *resident.Pixels);
    }
    return *resident.Pixels;
}

GraphicsStatistics Painter::Statistics() const {
    return {.DrawCalls = _drawCalls, .ResidentTextures = static_cast<int>(_textures.size())};
}

void Painter::Paint(const DrawList& list, const Target& target) {
    RealizeTextures(list);
    UploadGeometry(list.Batches());
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer);
    const Vector4 viewport = glm::round(Vector4(target.Viewport.Min, target.Viewport.Size));
    glViewport(RoundToInt(viewport.x), RoundToInt(viewport.y), RoundToInt(viewport.z), RoundToInt(viewport.w));
    // A viewport that starts at the origin is taken to fill the target, so one clear does.
    // Otherwise everything turns black first and the background fills only the viewport.
    const bool isLetterboxed = target.Viewport.Min != Vector2(0);
    if (isLetterboxed) {
        Fill({0, 0, 0, 1}, std::nullopt);
    }
    Fill(list.Background(), isLetterboxed ? std::optional(target.Viewport) : std::nullopt);

    const Vector2 size = list.TargetSize();
    const float up = target.IsTopFirst ? -1 : 1;
    // From the list's pixels to the framebuffer's, since the scissor ignores the projection. With
    // the top row first, a clip from 10 to 30 in a height of 100 starts at 70; a viewport half the
    // list's size then halves it to 35.
    const auto toTarget = [&](const Rect& clip) {
        const Vector2 min(clip.Min.x, target.IsTopFirst ? size.y - clip.Max().y : clip.Min.y);
        const Vector2 scale = target.Viewport.Size / size;
        return Rect{.Min = target.Viewport.Min + min * scale, .Size = clip.Size * scale};
    };
    // In bytes, as GL expects: after a first batch of 6 indices the next starts at 24.
    size_t offset = 0;
    for (const Batch& batch : list.Batches().All()) {
        const Program& program = ProgramFor(batch.State, target);
        program.Use();
        // Maps pixels to the range -1 to 1. In a height of 600, y 150 becomes -0.5 for a window
        // and 0.5 for a surface, whose rows run the other way.
        glUniform4f(program.Projection(), 2 / size.x, up * 2 / size.y, -1, -up);
        glUniform2f(program.TargetSize(), size.x, size.y);
        SetParameters(program, batch);
        // Unit 0 is the one _MainTex reads; Program gives the other samplers units from 1 on.
        Bind(0, batch.State.Texture);
        SetBlend(batch.State.Blend);
        SetScissor(batch.State.Clip ? std::optional(toTarget(*batch.State.Clip)) : std::nullopt);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.Indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
        offset += batch.Indices.size() * sizeof(uint32_t);
        ++_drawCalls;
    }
}

/// Comes before the list's own drawing, because realizing a render texture paints another list.
void Painter::RealizeTextures(const DrawList& list) {
    const auto realize = [this](const Texture* texture) {
        if (texture != nullptr) {
            Realize(*texture);
        }
    };
    // Covers every texture Bind may look up later, as its lookup throws for one that was not
    // realized. Both the material's textures and those laid over them are included.
    for (const Batch& batch : list.Batches().All()) {
        realize(batch.State.Texture);
        if (batch.State.Material != nullptr) {
            std::ranges::for_each(batch.State.Material->Parameters().All(), realize, &ShaderParameter::Texture);
            std::ranges::for_each(batch.Parameters, realize, &ShaderParameter::Texture);
        }
    }
}

// Joins the indices in the order of the batches, which the offsets in Paint rely on.
void Painter::UploadGeometry(const Batches& batches) {
    _indices.clear();
    for (const Batch& batch : batches.All()) {
        _indices.insert(_indices.end(), batch.Indices.begin(), batch.Indices.end());
    }
    const auto upload = [](GLenum buffer, auto data) {
        glBufferData(buffer, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
    };
    glBindVertexArray(_vertexArray);
    // The index buffer comes back with the vertex array, but the array buffer is not part of it
    // and has to be bound again.
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    upload(GL_ARRAY_BUFFER, batches.Vertices());
    upload(GL_ELEMENT_ARRAY_BUFFER, std::span(_indices));
}

const Program& Painter::ProgramFor(const BatchState& state, const Target& target) {
    const Material* material = state.Material;
    if (material == nullptr) {
        // Goes by the height really painted, not by the list's target size. The shrinking shader
        // applies the tint as well, so it serves tinted and untinted batches alike.
        if (target.Viewport.Size.y <= SmallTargetHeight) {
            return _shrinking;
        }
        return state.IsTinted ? _tinted : _plain;
    }
    ResidentProgram& resident = _programs[material];
    // Compiled at first use. If that throws, the entry has no program and the next call tries
    // again.
    if (resident.Linked == nullptr) {
        resident = {material->Lifetime(), std::make_unique<Program>(material->ShaderText(), material->ToString())};
    }
    return *resident.Linked;
}

/// Sets every uniform, so that none keeps what another renderer left in it.
void Painter::SetParameters(const Program& program, const Batch& batch) {
    for (const auto& [name, uniform] : program.Uniforms()) {
        // The batch's own value wins over the material's; without either, the uniform becomes 0
        // and a sampler reads white. The built-in programs list no uniforms, so the material is
        // not touched when it is null.
        const auto own = std::ranges::find(batch.Parameters, name, &ShaderParameter::Name);
        const ShaderParameter* parameter =
            own != batch.Parameters.end() ? &*own : batch.State.Material->Parameters().Find(name);
        SetUniform(uniform, parameter != nullptr ? parameter->Value : Vector4(0));
        if (uniform.Type == GL_SAMPLER_2D) {
            Bind(uniform.Unit, parameter != nullptr ? parameter->Texture : nullptr);
        }
    }
}

void Painter::Bind(GLint unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture != nullptr ? _textures.at(texture).Pixels->Name() : _white.Name());
}

} // namespace Vesperlock::Engine::Gl
