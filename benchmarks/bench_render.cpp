// N textured quads per frame from four textures, drawn by the engine's renderer
// and, in the same program, by SDL's own 2D renderer (SDL_RenderCopy, which
// batches too). Each frame clears, draws, reads one pixel back (so that the
// rasteriser's work is inside the frame) and presents.
//
// "Time" is wall time per frame; "CPU" is the whole process's CPU time per
// frame, llvmpipe's rasteriser threads included; main_cpu_ms is the drawing
// thread's own CPU time per frame; draw_calls is GL draws per frame (the
// engine's renderer only: SDL keeps no count).
#include <benchmark/benchmark.h>
#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "engine/core/transform.h"
#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/render.h"
#include "engine/platform/render/render_window.h"

namespace {

constexpr int kTextures = 4;
constexpr int kTextureSide = 32;
constexpr float kQuadSide = 16.0f;

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// A quad's place and texture. Textures come in runs (the first quarter of the
// quads uses texture 0, ...), as a board of cards or a text would.
struct Placement {
    float x, y;
    int texture;
};

std::vector<Placement> Scene(int count) {
    std::vector<Placement> scene(static_cast<size_t>(count));
    uint32_t seed = 12345;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float x = static_cast<float>((seed >> 8) % 1008);
        seed = seed * 1664525u + 1013904223u;
        const float y = static_cast<float>((seed >> 8) % 752);
        scene[static_cast<size_t>(i)] = {x, y, i * kTextures / count};
    }
    return scene;
}

std::vector<uint32_t> TexturePixels(int index) {
    const uint32_t colors[kTextures] = {0xC0FF4040, 0xC040FF40, 0xC04040FF, 0xC0FFFF40};
    std::vector<uint32_t> pixels(kTextureSide * kTextureSide);
    for (int i = 0; i < kTextureSide * kTextureSide; ++i) {
        pixels[static_cast<size_t>(i)] = ((i / kTextureSide + i) % 2) ? colors[index] : 0xFFFFFFFF;
    }
    return pixels;
}

// Both renderers on hidden windows of their own, made once for the process.
struct Environment {
    SDL_Window* engineWindow = nullptr;
    SDL_Window* sdlWindow = nullptr;
    ZCRender* render = nullptr;
    ZCTexture* engineTextures[kTextures] = {};
    SDL_Renderer* sdlRenderer = nullptr;
    SDL_Texture* sdlTextures[kTextures] = {};

    Environment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
        SetRenderWindowAttributes();
        engineWindow = SDL_CreateWindow("engine", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN | kRenderWindowFlags);
        render = new ZCRender;
        if (!engineWindow || render->Init(engineWindow, 0.1f, 0.0f) != 1) {
            throw std::runtime_error("no engine renderer");
        }
        SDL_GL_SetSwapInterval(0);
        for (int i = 0; i < kTextures; ++i) {
            engineTextures[i] = render->CreateTexture(kTextureSide, kTextureSide);
            engineTextures[i]->UploadPixels(TexturePixels(i).data());
        }

        sdlWindow = SDL_CreateWindow("sdl", 0, 0, 1024, 768, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
        sdlRenderer = SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED);
        if (!sdlRenderer) throw std::runtime_error(SDL_GetError());
        for (int i = 0; i < kTextures; ++i) {
            sdlTextures[i] = SDL_CreateTexture(sdlRenderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, kTextureSide, kTextureSide);
            SDL_UpdateTexture(sdlTextures[i], nullptr, TexturePixels(i).data(), kTextureSide * 4);
            SDL_SetTextureBlendMode(sdlTextures[i], SDL_BLENDMODE_BLEND);
            // SDL samples nearest unless told otherwise; both draw linear here.
            SDL_SetTextureScaleMode(sdlTextures[i], SDL_ScaleModeLinear);
        }
    }

    static Environment& Get() {
        static Environment environment;
        return environment;
    }
};

// One frame of the engine's renderer: every quad placed through its own world
// transform, as sprites are.
class EngineFrame {
public:
    explicit EngineFrame(const std::vector<Placement>& scene) : scene(scene) {
        const float corners[4][2] = {{0, 0}, {kQuadSide, 0}, {kQuadSide, kQuadSide}, {0, kQuadSide}};
        for (int i = 0; i < 4; ++i) {
            quad[i] = ZS_VERTEX{};
            quad[i].SetPosition(corners[i][0], corners[i][1], 0.0f);
            quad[i].SetColor(0xFFFFFFFF);
            quad[i].SetTexCoord(corners[i][0] / kQuadSide, corners[i][1] / kQuadSide);
        }
    }

    void Draw(Environment& env) {
        ZCRender& render = *env.render;
        render.BeginFrame();
        for (const Placement& p : scene) {
            transform.SetPosition(p.x, p.y, 0.0f);
            render.SetWorldTransform(transform);
            render.DrawVertices(quad, env.engineTextures[p.texture], &word, 4, indices, 6);
        }
        render.FlushBatch();
        glReadPixels(512, 384, 1, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &pixel);
        render.EndFrame();
    }

    uint32_t pixel = 0;

private:
    const std::vector<Placement>& scene;
    ZS_VERTEX quad[4];
    const uint16_t indices[6] = {0, 1, 2, 0, 2, 3};
    // A textured, alpha-blended quad with linear filtering, as SDL draws.
    const ZS_RENDER_STATE word{0x2422 | ZS_RENDER_STATE::SECOND_CAMERA};
    ZS_TRANSFORM transform;
};

// The same frame through SDL's renderer.
class SdlFrame {
public:
    explicit SdlFrame(const std::vector<Placement>& scene) : scene(scene) {}

    void Draw(Environment& env) {
        SDL_Renderer* renderer = env.sdlRenderer;
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (const Placement& p : scene) {
            const SDL_FRect to{p.x, p.y, kQuadSide, kQuadSide};
            SDL_RenderCopyF(renderer, env.sdlTextures[p.texture], nullptr, &to);
        }
        const SDL_Rect probe{512, 384, 1, 1};
        SDL_RenderReadPixels(renderer, &probe, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        SDL_RenderPresent(renderer);
    }

    uint32_t pixel = 0;

private:
    const std::vector<Placement>& scene;
};

// Frames of one renderer; one frame first outside the timing, which compiles
// the driver's shaders and sizes its buffers.
template <class Frame>
void Frames(benchmark::State& state) {
    Environment& env = Environment::Get();
    const std::vector<Placement> scene = Scene(static_cast<int>(state.range(0)));
    Frame frame(scene);
    frame.Draw(env);
    double cpu = 0.0;
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        frame.Draw(env);
        cpu += ThreadCpuMilliseconds() - start;
    }
    benchmark::DoNotOptimize(frame.pixel);
    state.counters["main_cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

void EngineQuads(benchmark::State& state) {
    Frames<EngineFrame>(state);
    state.counters["draw_calls"] = Environment::Get().render->GetDrawCounter().drawCalls;
}

void SdlQuads(benchmark::State& state) { Frames<SdlFrame>(state); }

// Side by side at each N, so that both meet the same machine load.
void Register(const char* name, void (*function)(benchmark::State&), int64_t count) {
    benchmark::RegisterBenchmark(name, function)
        ->Arg(count)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

const bool kRegistered = [] {
    for (int64_t count : {1000, 10000, 50000}) {
        Register("EngineQuads", EngineQuads, count);
        Register("SdlQuads", SdlQuads, count);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
