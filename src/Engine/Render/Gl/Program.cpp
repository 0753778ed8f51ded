/*
 * Links a given fragment shader text with a fixed vertex shader and lists the uniforms which that
 * text adds, so that a caller can set them by name. The constructor either leaves a linked program
 * or throws with the compiler's and linker's messages. Texture units are handed out once, while
 * the uniforms are listed, and stay the same for the life of the program.
 */
#include "Engine/Render/Gl/Program.h"

#include "Engine/Core/Error.h"

#include <array>

namespace Vesperlock::Engine::Gl {
namespace {

constexpr std::string_view VertexShader = R"(#version 300 es
uniform vec4 _Projection;
layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec2 vertexLocal;
layout(location = 3) in vec4 vertexTint;
layout(location = 4) in float vertexShapeValue;
out vec2 uv;
out vec2 local;
out vec4 tint;
flat out float shapeValue;
void main() {
    uv = vertexUv;
    local = vertexLocal;
    tint = vertexTint;
    shapeValue = vertexShapeValue;
    gl_Position = vec4(vertexPosition * _Projection.xy + _Projection.zw, 0.0, 1.0);
}
)";

// The version has to be the very first line. The last directive restarts the line count, so
// messages refer to lines of the given text.
constexpr std::string_view FragmentPreamble = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform sampler2D _MainTex;
uniform vec2 _TargetSize;
in vec2 uv;
in vec2 local;
in vec4 tint;
flat in float shapeValue;
out vec4 result;
#line 1
)";

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum kind, const std::string& text) {
    // A failed compilation is not reported here: it makes linking fail, and the constructor then
    // shows these remarks.
    const GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

} // namespace

Program::Program(std::string_view shaderText, std::string_view name) : _program(glCreateProgram()) {
    std::string remarks = Attach(_program, GL_VERTEX_SHADER, std::string(VertexShader));
    remarks += Attach(_program, GL_FRAGMENT_SHADER, std::string(FragmentPreamble).append(shaderText));
    glLinkProgram(_program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
        // Done by hand, because the destructor does not run when a constructor throws.
        glDeleteProgram(_program);
        throw Error("The shader of {} does not compile: {}{}", name, remarks, log.data());
    }
    _projection = glGetUniformLocation(_program, "_Projection");
    _targetSize = glGetUniformLocation(_program, "_TargetSize");
    ListUniforms();
}

void Program::ListUniforms() {
    // Setting a sampler's unit below acts on the program in use.
    Use();
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    GLint units = 0;
    for (GLint index = 0; index < count; ++index) {
        std::array<char, 64> letters{};
        GLint length = 0;
        Uniform uniform;
        glGetActiveUniform(_program, index, letters.size(), nullptr, &length, &uniform.Type, letters.data());
        const std::string name = letters.data();
        if (name == "_Projection" || name == "_TargetSize" || name == "_MainTex") {
            continue;
        }
        uniform.Location = glGetUniformLocation(_program, name.c_str());
        if (uniform.Type == GL_SAMPLER_2D) {
            // Counts from 1, since _MainTex stays on unit 0, where GL starts every sampler.
            uniform.Unit = ++units;
            uniform.RectLocation = glGetUniformLocation(_program, (name + "Rect").c_str());
            glUniform1i(uniform.Location, uniform.Unit);
        }
        _uniforms.emplace(name, uniform);
    }
    // A uniform such as _MaskRect is set through the sampler _Mask, so it is not listed by itself.
    // This waits until all are known, as GL may name the two in either order. Without such a
    // sampler it stays an ordinary uniform.
    std::erase_if(_uniforms, [&](const auto& entry) {
        const std::string& name = entry.first;
        const auto sampler = name.ends_with("Rect") ? _uniforms.find(name.substr(0, name.size() - 4)) : _uniforms.end();
        return sampler != _uniforms.end() && sampler->second.Type == GL_SAMPLER_2D;
    });
}

} // namespace Vesperlock::Engine::Gl
