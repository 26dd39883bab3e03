#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

namespace test {

// A hidden window with a GL-capable pixel format under SDL's offscreen driver
// (chosen unless SDL_VIDEODRIVER already names one), for tests that draw.
class GLTestWindow {
public:
    explicit GLTestWindow(int width = 1024, int height = 768, bool withGL = true);
    ~GLTestWindow();
    GLTestWindow(const GLTestWindow&) = delete;
    GLTestWindow& operator=(const GLTestWindow&) = delete;

    SDL_Window* Get() const { return window; }

private:
    SDL_Window* window = nullptr;
};

// The pixels of the current GL context's back buffer as ARGB words, top row
// first (GL reads bottom up; the rows are flipped).
struct TestImage {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;

    uint32_t At(int x, int y) const { return argb[static_cast<size_t>(y) * width + x]; }
    int Red(int x, int y) const { return (At(x, y) >> 16) & 0xFF; }
    int Green(int x, int y) const { return (At(x, y) >> 8) & 0xFF; }
    int Blue(int x, int y) const { return At(x, y) & 0xFF; }
};

// Keeps every shared library loaded so far mapped until the process ends, so
// that leak reports from graphics drivers stay attributable (and suppressed).
void KeepLoadedLibraries();

TestImage ReadBackBuffer(int width, int height);

// Writes the image as "<build>/test-images/<name>.png" for a person to look
// at; answers the path.
std::string SaveTestImage(const TestImage& image, const std::string& name);

// Writes an image of w x h ARGB words, top row first, as the PNG file
// folder/name; answers its path.
std::string WritePng(const std::string& folder, const char* name, int w, int h,
                     const std::vector<uint32_t>& argb);

}  // namespace test
