/*
 * Compiles one specialised GLSL program per combination of mode bits, with the choices fixed by
 * the preprocessor instead of tested per pixel. Create passes the mode to Compile for both stages,
 * links the result and prepares the uniforms, so a GL context must be current. It leaves the new
 * program in use, and callers cannot count on the earlier one still being bound.
 */
#include "engine/platform/render/gl_program.h"

#include <cstdio>
#include <string>

#include "engine/platform/render/gl_api.h"

namespace {

// Has no #version line of its own: GLSL wants that first, and Compile puts it in the header it
// prepends.
const char* const kVertexShader = R"(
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

// Mode 3 samples at gl_PointCoord and mode 1 at vTexCoord. Mode 2 alone draws just like mode 0,
// since the point coordinate matters only with a texture.
const char* const kFragmentShader = R"(
uniform sampler2D uTexture;
in vec4 vColor;
in vec2 vTexCoord;
out vec4 fragColor;
void main() {
    vec4 color = vColor;
#if LIGHTING
    color.rgb = vec3(0.0);
#endif
#if TEXTURED && POINT_SPRITE
    color *= texture(uTexture, gl_PointCoord);
#elif TEXTURED
    color *= texture(uTexture, vTexCoord);
#endif
    fragColor = color;
}
)";

// Returns 0 after printing the driver's log. Mode 5 yields TEXTURED 1, POINT_SPRITE 0, LIGHTING 1;
// each macro is defined even when off, so the shaders test its value with #if.
GLuint Compile(GLenum kind, const char* source, int mode) {
    const std::string header =
        std::string("#version 330 core\n") +
        "#define TEXTURED " + ((mode & ZS_GL_PROGRAM::MODE_TEXTURED) ? "1" : "0") + "\n" +
        "#define POINT_SPRITE " + ((mode & ZS_GL_PROGRAM::MODE_POINT_SPRITE) ? "1" : "0") + "\n" +
        "#define LIGHTING " + ((mode & ZS_GL_PROGRAM::MODE_LIGHTING) ? "1" : "0") + "\n";
    const char* parts[2] = {header.c_str(), source};
    GLuint shader = glCreateShader(kind);
    // GL joins the two strings, header first; null lengths mean both are zero-terminated.
    glShaderSource(shader, 2, parts, nullptr);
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

bool ZS_GL_PROGRAM::Create(int mode) {
    GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader, mode);
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, kFragmentShader, mode);
    if (vertex == 0 || fragment == 0) {
        // Either name may be 0, which glDeleteShader ignores.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return false;
    }
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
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
    // A fresh program holds no transform yet, so a version kept from an earlier build must not
    // survive.
    transformVersion = 0;
    // glUniform1i writes to the program in use, hence the bind before it.
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uTexture"), 0);  // texture unit 0
    return true;
}

void ZS_GL_PROGRAM::Destroy() {
    if (program != 0) glDeleteProgram(program);
    program = 0;
}
