#pragma once

#include "Engine/Render/DrawList.h"
#include "Engine/Render/Gl/Program.h"
#include "Engine/Render/Gl/Surface.h"
#include "Engine/Render/GraphicsStatistics.h"

#include <unordered_map>

namespace Vesperlock::Engine::Gl {

/// Carries draw lists out in the current GL context, and keeps there the textures and programs they need.
class Painter {
public:
    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// Lets go of what has died, and starts the count of draw calls anew.
    void BeginFrame();
    /// `viewport` is in the window's pixels; the rest of the window turns black.
    void PaintWindow(const DrawList& list, const Rect& viewport);
    void Paint(const DrawList& list, Surface& surface);
    /// The texture's present pixels.
    Surface& Realize(const Texture& texture);

    GraphicsStatistics Statistics() const;

private:
    struct Target {
        GLuint Framebuffer = 0;
        Rect Viewport;
        /// A surface holds its top row first, a window its bottom row.
        bool IsTopFirst = false;
    };

    struct ResidentTexture {
        Lifetime Source;
        uint64_t Revision = 0;
        std::unique_ptr<Surface> Pixels;
    };

    struct ResidentProgram {
        Lifetime Source;
        std::unique_ptr<Program> Linked;
    };

    void Paint(const DrawList& list, const Target& target);
    void RealizeTextures(const DrawList& list);
    void UploadGeometry(const Batches& batches);
    const Program& ProgramFor(const BatchState& state, const Target& target);
    void SetParameters(const Program& program, const Batch& batch);
    void Bind(GLint unit, const Texture* texture);

    Program _plain;
    Program _tinted;
    Program _shrinking;
    Surface _white;
    GLuint _vertexArray = 0;
    std::array<GLuint, 2> _buffers{};
    std::vector<uint32_t> _indices;
    std::unordered_map<const Texture*, ResidentTexture> _textures;
    std::unordered_map<const Material*, ResidentProgram> _programs;
    int _drawCalls = 0;
};

} // namespace Vesperlock::Engine::Gl
