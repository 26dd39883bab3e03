/*
 * Brings up the GL context and the objects shared by all drawing: one program per mode, one vertex
 * array with its two buffers, and a table of samplers. Create tries each profile in turn, running
 * CreateContext and then CreateObjects, and clears a failed attempt through Destroy before the
 * next. Inside CreateObjects the order matters, because the samplers use the anisotropy limit
 * queried earlier and the attribute layout is recorded in whichever vertex array and buffer are
 * bound.
 */
#include "engine/platform/render/gl_device.h"

#include <SDL.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/vertex.h"

namespace {

// Asks for extension names one by one, since a core profile no longer accepts GL_EXTENSIONS in
// glGetString.
bool HasExtension(const char* wanted) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i));
        if (name && std::strcmp(name, wanted) == 0) return true;
    }
    return false;
}

float QueryMaxAnisotropy() {
    if (IsSoftwareRasteriser(reinterpret_cast<const char*>(glGetString(GL_RENDERER)))) return 0.0f;
    if (!HasExtension("GL_EXT_texture_filter_anisotropic") &&
        !HasExtension("GL_ARB_texture_filter_anisotropic")) {
        return 0.0f;
    }
    GLfloat maximum = 0.0f;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY, &maximum);
    // A limit of 1 means no anisotropy at all, so it counts as not offered: 16 stays 16, 1 becomes
    // 0.
    return maximum > 1.0f ? maximum : 0.0f;
}

}  // namespace

bool IsSoftwareRasteriser(const char* renderer) {
    if (renderer == nullptr) return false;
    for (const char* name : {"llvmpipe", "softpipe", "swrast"}) {
        // A substring match, because the renderer text usually carries more than the bare name.
        if (std::strstr(renderer, name) != nullptr) return true;
    }
    return false;
}

bool ZS_GL_DEVICE::Create(SDL_Window* window) {
    if (!window) return false;
    // The core profile first; some drivers offer 3.3 only as compatibility.
    const int profiles[] = {SDL_GL_CONTEXT_PROFILE_CORE, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY};
    for (int profile : profiles) {
        if (!CreateContext(window, profile)) continue;
        // A context whose objects fail is dropped whole, so the next profile starts from default
        // fields.
        if (CreateObjects()) return true;
        Destroy();
    }
    return false;
}

bool ZS_GL_DEVICE::CreateContext(SDL_Window* window, int profileMask) {
    // SDL reads these attributes when the context is created, so they must be set before
    // SDL_GL_CreateContext.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, profileMask);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    context = SDL_GL_CreateContext(window);
    if (!context) {
        std::fprintf(stderr, "renderer: no GL 3.3 context: %s\n", SDL_GetError());
        return false;
    }
    if (SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)) != 0) {
        // No GL object exists yet, so this only deletes the context and resets the fields.
        Destroy();
        return false;
    }
    // Vertical sync is advisory: some displays refuse it, and nothing depends on it.
    SDL_GL_SetSwapInterval(1);
    return true;
}

bool ZS_GL_DEVICE::CreateObjects() {
    // The index is the mode's bit pattern: programs[5] is textured (1) plus lighting (4). On
    // failure the programs already built are left for Create to release.
    for (int mode = 0; mode < ZS_GL_PROGRAM::MODE_COUNT; ++mode) {
        if (!programs[mode].Create(mode)) return false;
    }
    maxAnisotropy = QueryMaxAnisotropy();
    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    maxTextureSize = largest;

    glGenVertexArrays(1, &vertexArray);
    // Bound before the index buffer and the attributes, because the vertex array records both; a
    // core profile also cannot draw without one.
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);

    // Position, the ARGB colour word (BGRA bytes in memory, normalised) and
    // texture coordinates; the normal is carried but unused.
    const GLsizei stride = sizeof(ZS_VERTEX);
    glEnableVertexAttribArray(ATTRIBUTE_POSITION);
    glVertexAttribPointer(ATTRIBUTE_POSITION, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ZS_VERTEX, x)));
    glEnableVertexAttribArray(ATTRIBUTE_COLOR);
    // GL_BGRA as the size requires unsigned bytes and normalisation. The word 0x80FF0000 lies in
    // little-endian memory as 00 00 FF 80 and reaches the shader as red 1, green 0, blue 0, alpha
    // about 0.5.
    glVertexAttribPointer(ATTRIBUTE_COLOR, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(ZS_VERTEX, color)));
    glEnableVertexAttribArray(ATTRIBUTE_TEXCOORD);
    glVertexAttribPointer(ATTRIBUTE_TEXCOORD, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(ZS_VERTEX, u)));

    CreateSamplers();
    // Unit 0 is the one each program's uTexture was set to.
    glActiveTexture(GL_TEXTURE0);
    // GL keeps an error flag until it is read, so this one check covers the calls above and turns
    // any leftover error into a failed attempt.
    return glGetError() == GL_NO_ERROR;
}

// Fills all 12 combinations (3 filters, 2 wraps each way), indexed as Sampler looks them up.
// maxAnisotropy must be known by now; when it is 0, the anisotropic entries are plain linear
// samplers.
void ZS_GL_DEVICE::CreateSamplers() {
    for (int filter = 0; filter < 3; ++filter) {
        for (int wrapU = 0; wrapU < 2; ++wrapU) {
            for (int wrapV = 0; wrapV < 2; ++wrapV) {
                GLuint sampler = 0;
                glGenSamplers(1, &sampler);
                // One mip level is all a texture has: no mip filtering.
                const GLint mode = filter == 0 ? GL_NEAREST : GL_LINEAR;
                glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mode);
                glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, mode);
                if (filter == static_cast<int>(ZE_TEXTURE_FILTER::ANISOTROPIC) &&
                    maxAnisotropy > 0.0f) {
                    glSamplerParameterf(sampler, GL_TEXTURE_MAX_ANISOTROPY, maxAnisotropy);
                }
                glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrapU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
                glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrapV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
                const bool anyWrap = wrapU || wrapV;
                // A sampler2D lookup ignores the R direction, so this does not affect what the
                // shaders read.
                glSamplerParameteri(sampler, GL_TEXTURE_WRAP_R, anyWrap ? GL_REPEAT : GL_CLAMP_TO_EDGE);
                samplers[filter][wrapU][wrapV] = sampler;
            }
        }
    }
}

// Calling it again does nothing, since the reset clears the context pointer. Pass false when
// another context or none is current: the delete calls would then act on the wrong context.
void ZS_GL_DEVICE::Destroy(bool contextCurrent) {
    if (!context) return;
    if (contextCurrent) DeleteObjects();
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context));
    *this = ZS_GL_DEVICE();  // the names died with the context
}

// Works on a partly built device as well, because names still 0 are skipped.
void ZS_GL_DEVICE::DeleteObjects() {
    for (auto& byFilter : samplers) {
        for (auto& byWrapU : byFilter) {
            for (GLuint& sampler : byWrapU) {
                if (sampler != 0) glDeleteSamplers(1, &sampler);
                sampler = 0;
            }
        }
    }
    if (indexBuffer != 0) glDeleteBuffers(1, &indexBuffer);
    if (vertexBuffer != 0) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
    indexBuffer = vertexBuffer = vertexArray = 0;
    for (ZS_GL_PROGRAM& program : programs) program.Destroy();
}
