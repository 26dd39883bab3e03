#include "platform/support/gl_test_window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <stb_image_write.h>

#include <filesystem>
#include <stdexcept>

#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/render_window.h"

namespace test {

namespace {

int Pin(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && info->dlpi_name[0] != '\0') {
        // Already loaded: this only marks the library as never to be unloaded.
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
    return 0;
}

}  // namespace

// SDL unloads the GL driver with the last GL window and with video. The
// driver's own leftovers are suppressed in the leak checker by library name,
// which it can no longer see once the library is gone; every library loaded
// so far therefore stays mapped until the process ends (video itself, and the
// driver's threads, still shut down).
void KeepLoadedLibraries() { dl_iterate_phdr(Pin, nullptr); }


GLTestWindow::GLTestWindow(int width, int height, bool withGL) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("no video: ") + SDL_GetError());
    }
    uint32_t flags = SDL_WINDOW_HIDDEN;
    if (withGL) {
        SetRenderWindowAttributes();
        flags |= kRenderWindowFlags;
    }
    window = SDL_CreateWindow("test", 0, 0, width, height, flags);
    if (!window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
}

GLTestWindow::~GLTestWindow() {
    KeepLoadedLibraries();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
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

std::string WritePng(const std::string& folder, const char* name, int w, int h,
                     const std::vector<uint32_t>& argb) {
    std::vector<unsigned char> rgba;
    for (uint32_t p : argb) {
        rgba.push_back(static_cast<unsigned char>(p >> 16));
        rgba.push_back(static_cast<unsigned char>(p >> 8));
        rgba.push_back(static_cast<unsigned char>(p));
        rgba.push_back(static_cast<unsigned char>(p >> 24));
    }
    const std::string path = folder + "/" + name;
    stbi_write_png(path.c_str(), w, h, 4, rgba.data(), w * 4);
    return path;
}

}  // namespace test
