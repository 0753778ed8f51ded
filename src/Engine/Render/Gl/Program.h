#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <string>

namespace Vesperlock::Engine::Gl {

/// The engine's vertex shader, linked with a fragment shader written as `Material` describes.
class Program {
public:
    /// `name` is what an error calls it.
    Program(std::string_view shaderText, std::string_view name);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_program); }

    struct Uniform {
        GLint Location = -1;
        GLenum Type = GL_NONE;
        /// For a sampler: its texture unit, and the uniform that takes its picture's coordinates.
        GLint Unit = 0;
        GLint RectLocation = -1;
    };

    void Use() const { glUseProgram(_program); }
    GLint Projection() const { return _projection; }
    GLint TargetSize() const { return _targetSize; }
    /// Those that the fragment shader declares itself.
    const std::map<std::string, Uniform>& Uniforms() const { return _uniforms; }

private:
    void ListUniforms();

    GLuint _program;
    GLint _projection = -1;
    GLint _targetSize = -1;
    std::map<std::string, Uniform> _uniforms;
};

} // namespace Vesperlock::Engine::Gl
