#pragma once
// The settings file of the image generator: the data set's small drawn
// images (the mouse cursor, ...), each a list of shapes painted in order.
#include <cstdint>
#include <string>
#include <vector>

namespace imagegen {

struct Point {
  double x = 0.0;
  double y = 0.0;
};

// A polygon, closed from its last corner back to its first, with its inside
// in `fill` and a band `outline_width` wide just outside its edges (rounded
// around the corners) in `outline`. Colours are ARGB words, coordinates
// pixels from the image's upper-left corner.
struct Shape {
  uint32_t fill = 0;
  uint32_t outline = 0;
  double outline_width = 0.0;
  std::vector<Point> corners;
};

// A soft radial blend over the whole image: `inner` at the centre, turning
// smoothly into `outer` at the ellipse of radii (radius_x, radius_y), and
// `outer` beyond it.
struct RadialFill {
  uint32_t inner = 0;
  uint32_t outer = 0;
  Point centre;
  double radius_x = 0.0;
  double radius_y = 0.0;
};

// Two sets of parallel diagonal lines over the whole image, crossing into
// diamonds `spacing` pixels apart, each line `line_width` wide in `color`.
struct Lattice {
  uint32_t color = 0;
  double spacing = 0.0;
  double line_width = 0.0;
};

// One painting step of an image: exactly one of the three kinds.
struct Layer {
  enum class Kind { kPolygon, kRadial, kLattice };
  Kind kind = Kind::kPolygon;
  Shape polygon;
  RadialFill radial;
  Lattice lattice;
};

struct ImageRecipe {
  std::string name;
  // Folder below the output folder that receives the image; empty for the
  // output folder itself.
  std::string folder;
  int width = 0;
  int height = 0;
  std::vector<Layer> layers;
};

struct ImageSettings {
  // Repository name under which the game mounts the image folder.
  std::string repository;
  // Each pixel averages samples x samples points (smooth edges).
  int samples = 4;
  std::vector<ImageRecipe> images;
};

// The image's file path below the output folder: "FOLDER/NAME.png" or
// "NAME.png".
std::string ImageFilePath(const ImageRecipe& recipe);

// Reads the settings text; false with a message naming the line otherwise.
bool ParseImageSettings(const std::string& text, ImageSettings& settings, std::string& error);
bool LoadImageSettings(const std::string& path, ImageSettings& settings, std::string& error);

}  // namespace imagegen
