#pragma once
// PNG encoding of an RGBA image into memory, for the tools that make the
// data set's images. The stb_image_write implementation comes with Debian's
// libstb (PkgConfig::STB), which every user links.
#include <stb_image_write.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tools {

inline void AppendPngBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// The PNG file bytes of `rgba` (rows top down, 4 bytes a pixel); empty when
// encoding fails. Every row is stored unfiltered: the writer's own choice per
// row picks the Paeth filter for most rows of the painted images, which
// stb_image undoes slowly (a 1024 x 768 pack background took about 17 ms to
// decode, unfiltered about 6 ms, and the files come out smaller). The game
// decodes these images on the main thread whenever a screen opens.
inline std::string EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
  std::string bytes;
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    return bytes;
  stbi_write_force_png_filter = 0;
  if (!stbi_write_png_to_func(AppendPngBytes, &bytes, width, height, 4, rgba.data(), width * 4))
    bytes.clear();
  return bytes;
}

}  // namespace tools
