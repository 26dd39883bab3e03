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

struct ImageRecipe {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<Shape> shapes;
};

struct ImageSettings {
  // Repository name under which the game mounts the image folder.
  std::string repository;
  // Each pixel averages samples x samples points (smooth edges).
  int samples = 4;
  std::vector<ImageRecipe> images;
};

// Reads the settings text; false with a message naming the line otherwise.
bool ParseImageSettings(const std::string& text, ImageSettings& settings, std::string& error);
bool LoadImageSettings(const std::string& path, ImageSettings& settings, std::string& error);

}  // namespace imagegen
