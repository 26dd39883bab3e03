/*
 * Builds the GLSL program whose fragment stage picks its path at run time from the bits of uMode.
 * Create needs a current GL context: it compiles both stages through Compile, links them, then
 * stores the uniform locations. A compile or link failure is printed to stderr and comes back as
 * false.
 */
#include "engine/platform/gl_program.h"

#include <cstdio>

#include "engine/platform/gl_api.h"

namespace {

const char* const kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aTexCoord;
uniform mat4 uTransform;
out vec4 vColor;
out vec2 vTexCoord;
void main() {
    gl_Position = uTransform * vec4(aPosition, 1.0);
    vColor = aColor;
    vTexCoord = aTexCoord;
}
)";

// Lighting blackens rgb before the texture multiply, so only alpha survives: mode 5 (4 + 1) gives
// black with vertex alpha times texel alpha. Bit 2 has an effect only together with bit 1.
const char* const kFragmentShader = R"(#version 330 core
uniform sampler2D uTexture;
uniform int uMode;
in vec4 vColor;
in vec2 vTexCoord;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
    if ((uMode & 4) != 0) color.rgb = vec3(0.0);
    if ((uMode & 1) != 0) {
        vec2 uv = (uMode & 2) != 0 ? gl_PointCoord : vTexCoord;
        color *= texture(uTexture, uv);
    }
    fragColor = color;
}
)";

GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "renderer: shader does not compile: %s\n", log);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

bool ZS_GL_PROGRAM::Create() {
    GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader);
    if (vertex == 0 || fragment == 0) {
        // One stage may have compiled. glDeleteShader ignores 0, so both names can be passed.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only flagged here; GL frees them with the program, so Destroy has just
    // one name to delete.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        std::fprintf(stderr, "renderer: shader program does not link\n");
        Destroy();
        return false;
    }
    transformLocation = glGetUniformLocation(program, "uTransform");
    modeLocation = glGetUniformLocation(program, "uMode");
    textureLocation = glGetUniformLocation(program, "uTexture");
    return true;
}

void ZS_GL_PROGRAM::Destroy() {
    if (program != 0) glDeleteProgram(program);
    program = 0;
}
