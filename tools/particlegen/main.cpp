// particlegen OUTPUT-FOLDER: writes the data set's particle textures as PNG
// files into the folder.
#include <stb_image_write.h>

#include <cstdio>
#include <string>

#include "tools/particlegen/particle_images.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: particlegen OUTPUT-FOLDER\n");
    return 2;
  }
  for (const particlegen::ParticleImage& image : particlegen::DataSetImages()) {
    const std::string path = std::string(argv[1]) + "/" + image.name;
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
      std::fprintf(stderr, "particlegen: cannot write %s\n", path.c_str());
      return 1;
    }
  }
  return 0;
}
