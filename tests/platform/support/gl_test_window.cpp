#include "platform/support/gl_test_window.h"

#include <SDL.h>
#include <stb_image_write.h>

#include <filesystem>
#include <stdexcept>

#include "engine/platform/gl_api.h"
#include "engine/platform/render_window.h"

namespace test {

GLTestWindow::GLTestWindow(int width, int height, bool withGL) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    }
    uint32_t flags = SDL_WINDOW_HIDDEN;
    // Video and the GL driver stay up until the process ends: SDL unloads the
    // driver with the last GL window or with video, after which the leak
    // checker could no longer tell the driver's own leftovers (suppressed by
    // library name) from ours.
    static const bool keptLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)keptLoaded;
    if (withGL) {
        SetRenderWindowAttributes();
        flags |= kRenderWindowFlags;
    }
    window = SDL_CreateWindow("test", 0, 0, width, height, flags);
    if (!window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
}

GLTestWindow::~GLTestWindow() {
    SDL_DestroyWindow(window);
}

TestImage ReadBackBuffer(int width, int height) {
    TestImage image;
    image.width = width;
    image.height = height;
    std::vector<uint32_t> rows(static_cast<size_t>(width) * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, rows.data());
    image.argb.resize(rows.size());
    for (int y = 0; y < height; ++y) {
        const uint32_t* from = rows.data() + static_cast<size_t>(height - 1 - y) * width;
        std::copy(from, from + width, image.argb.begin() + static_cast<ptrdiff_t>(y) * width);
    }
    return image;
}

std::string SaveTestImage(const TestImage& image, const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(ZOR_BINARY_DIR) / "test-images";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    std::vector<unsigned char> rgba(image.argb.size() * 4);
    for (size_t i = 0; i < image.argb.size(); ++i) {
        const uint32_t word = image.argb[i];
        rgba[i * 4 + 0] = static_cast<unsigned char>(word >> 16);
        rgba[i * 4 + 1] = static_cast<unsigned char>(word >> 8);
        rgba[i * 4 + 2] = static_cast<unsigned char>(word);
        rgba[i * 4 + 3] = 0xFF;  // the picture as seen, whatever alpha the buffer holds
    }
    stbi_write_png(path.c_str(), image.width, image.height, 4, rgba.data(), image.width * 4);
    return path;
}

}  // namespace test
