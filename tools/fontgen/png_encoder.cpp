/*
 * Turns RGBA pixels into PNG bytes by letting stb_image_write append to a string.
 */
#include "tools/fontgen/png_encoder.h"

#include <stb_image_write.h>

namespace fontgen {
namespace {

void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string EncodePng(const std::vector<uint8_t>& rgba, int width, int height) {
  std::string bytes;
  // The encoder gets only a pointer, so the length must match beforehand: 2 x 2 pixels need 16
  // bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4)
    return bytes;
  if (!stbi_write_png_to_func(AppendBytes, &bytes, width, height, 4, rgba.data(), width * 4))
    bytes.clear();
  return bytes;
}

}  // namespace fontgen
