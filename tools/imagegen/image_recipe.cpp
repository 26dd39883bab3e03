/*
 * Reads the image generator's settings, one keyword line at a time, into a list of image recipes.
 * SettingsParser picks a handler by the first word of a line. An "image" line opens a recipe, and
 * the shape lines after it append layers to the newest one, so line order decides both ownership
 * and painting order. A "folder" line changes where later images go. Finish holds the checks that
 * need the complete text, and ImageFilePath turns a recipe's folder and name into its output path.
 */
#include "tools/imagegen/image_recipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "tools/common/settings_file.h"

namespace imagegen {
namespace {

using Words = std::vector<std::string>;

// Images stay small: they are drawn by hand in the settings.
constexpr int kLargestSide = 1024;
// The cost of a polygon grows with the square of this: 16 means 256 sample points a pixel.
constexpr int kMostSamples = 16;

// An image name becomes a file name: no blanks, no folder separators.
bool IsValidName(const std::string& name) {
  // The empty test is needed because all_of is true for an empty range. Dots are refused as well,
  // so the ".png" added later is the only extension.
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
  });
}

// The corners of a rounded rectangle, clockwise from the top edge, each
// rounded corner a quarter circle of kArcSteps segments. The radius is kept
// to half the shorter side.
std::vector<Point> RoundedCorners(double left, double top, double right, double bottom, double radius) {
  constexpr int kArcSteps = 8;
  constexpr double kPi = 3.14159265358979323846;
  // A 100 x 20 box asked for radius 30 gets 10, so that neighbouring arcs meet at most and never
  // cross.
  radius = std::min(radius, std::min(right - left, bottom - top) / 2.0);
  std::vector<Point> corners;
  // Without a radius each arc would collapse into nine equal points, so the four plain corners are
  // returned instead.
  if (radius <= 0.0) return {{left, top}, {right, top}, {right, bottom}, {left, bottom}};
  // Centres of the four arcs and the angle each one starts at (y downwards).
  const Point centres[4] = {{right - radius, top + radius},
                            {right - radius, bottom - radius},
                            {left + radius, bottom - radius},
                            {left + radius, top + radius}};
  // The order of the centres must match the start angles, which advance a quarter turn per corner
  // from straight up. For a box from (0, 0) to (100, 20) with radius 10, the first arc has centre
  // (90, 10) and runs from (90, 0) to (100, 10).
  for (int corner = 0; corner < 4; ++corner) {
    const double start = -kPi / 2.0 + corner * kPi / 2.0;
    // Both ends of the arc are included, giving 9 points a corner and 36 in all; the straight
    // sides are the joins between one arc's last point and the next arc's first.
    for (int step = 0; step <= kArcSteps; ++step) {
      const double angle = start + step * (kPi / 2.0) / kArcSteps;
      corners.push_back({centres[corner].x + radius * std::cos(angle), centres[corner].y + radius * std::sin(angle)});
    }
  }
  return corners;
}

// Writes directly into the settings object it is given, so lines accepted before a failing one
// remain there, and that object must outlive the parser.
class SettingsParser : public tools::SettingsParserBase {
 public:
  explicit SettingsParser(ImageSettings& settings) : settings_(settings) {}

  // The words must include at least the key, because words[0] is read without a size check.
  bool ParseLine(const Words& words) {
    const std::string& key = words[0];
    if (key == "repository") return TakeOneValue(words, settings_.repository);
    if (key == "samples") return ParseSamples(words);
    if (key == "image") return ParseImage(words);
    if (key == "folder") return ParseFolder(words);
    if (key == "polygon") return ParsePolygon(words);
    if (key == "rounded") return ParseRounded(words);
    if (key == "radial") return ParseRadial(words);
    if (key == "lattice") return ParseLattice(words);
    return Fail("unknown setting \"" + key + "\"");
  }

  // An image without layers can only be detected here, since its shapes come on later lines.
  // "samples" may be left out because it has a default.
  bool Finish() {
    if (settings_.repository.empty()) return Fail("no \"repository\" setting");
    if (settings_.images.empty()) return Fail("no \"image\" entries");
    for (const ImageRecipe& image : settings_.images) {
      if (image.layers.empty()) return Fail("image \"" + image.name + "\" has no shapes");
    }
    return true;
  }

 private:
  bool ParseSamples(const Words& words) {
    // The word count is tested first so that words[1] exists when it is read; the other handlers
    // rely on the same order.
    if (words.size() != 2 || !tools::ParseSettingsWhole(words[1], 1, kMostSamples, settings_.samples))
      return Fail("\"samples\" takes a whole number from 1 to " + std::to_string(kMostSamples));
    return true;
  }

  // image NAME WIDTH HEIGHT
  bool ParseImage(const Words& words) {
    ImageRecipe image;
    if (words.size() != 4 || !tools::ParseSettingsWhole(words[2], 1, kLargestSide, image.width) ||
        !tools::ParseSettingsWhole(words[3], 1, kLargestSide, image.height))
      return Fail("usage: image NAME WIDTH HEIGHT, sides from 1 to " +
                  std::to_string(kLargestSide));
    if (!IsValidName(words[1])) return Fail("image names use a-z, A-Z, 0-9, _ and -");
    for (const ImageRecipe& other : settings_.images) {
      // Only the pair of folder and name must be unique, as it forms the file path: "cursor" may
      // exist both in a folder and outside it.
      if (other.name == words[1] && other.folder == folder_)
        return Fail("image \"" + words[1] + "\" given twice");
    }
    image.name = words[1];
    image.folder = folder_;
    settings_.images.push_back(image);
    return true;
  }

  // polygon FILL OUTLINE OUTLINE-WIDTH X Y X Y ...
  bool ParsePolygon(const Words& words) {
    if (settings_.images.empty()) return Fail("a shape must follow an \"image\" line");
    Shape shape;
    // Four leading words plus three corners of two numbers make the minimum of ten, and an odd
    // count would leave a corner without its Y.
    if (words.size() < 10 || words.size() % 2 != 0 || !tools::ParseSettingsColor(words[1], shape.fill) ||
        !tools::ParseSettingsColor(words[2], shape.outline) ||
        !tools::ParseSettingsNumber(words[3], 0, kLargestSide, shape.outline_width))
      return Fail("usage: polygon FILL OUTLINE OUTLINE-WIDTH and three or more corners X Y");
    for (size_t i = 4; i < words.size(); i += 2) {
      Point corner;
      // Corners may lie outside the image, from -1024 to 2048, so a shape can be cut off by the
      // edge; the painter clamps its pixel box.
      if (!tools::ParseSettingsNumber(words[i], -kLargestSide, 2 * kLargestSide, corner.x) ||
          !tools::ParseSettingsNumber(words[i + 1], -kLargestSide, 2 * kLargestSide, corner.y))
        return Fail("polygon corner " + std::to_string((i - 4) / 2 + 1) + " is not a number");
      shape.corners.push_back(corner);
    }
    AddLayer(shape);
    return true;
  }

  // folder NAME: the images after it go into that folder of the output
  // folder; "folder ." returns to the output folder itself.
  bool ParseFolder(const Words& words) {
    // The lone dot needs its own test because IsValidName refuses it.
    if (words.size() != 2 || (words[1] != "." && !IsValidName(words[1])))
      return Fail("usage: folder NAME (a-z, A-Z, 0-9, _ and -) or folder .");
    // An empty string stands for the output folder itself, which is the form ImageFilePath
    // expects. Images already read keep the folder they copied.
    folder_ = words[1] == "." ? std::string() : words[1];
    return true;
  }

  // rounded FILL OUTLINE OUTLINE-WIDTH LEFT TOP RIGHT BOTTOM RADIUS: a
  // rectangle with its corners rounded to RADIUS, painted as a polygon.
  bool ParseRounded(const Words& words) {
    if (settings_.images.empty()) return Fail("a shape must follow an \"image\" line");
    Shape shape;
    // Holds left, top, right, bottom and radius, in the order of the words.
    double box[5] = {};
    bool ok = words.size() == 9 && tools::ParseSettingsColor(words[1], shape.fill) && tools::ParseSettingsColor(words[2], shape.outline) &&
              tools::ParseSettingsNumber(words[3], 0, kLargestSide, shape.outline_width);
    // Once ok is false no further word is read, which also protects the indexing when the line is
    // too short.
    for (int i = 0; ok && i < 4; ++i)
      ok = tools::ParseSettingsNumber(words[4 + i], -kLargestSide, 2 * kLargestSide, box[i]);
    ok = ok && tools::ParseSettingsNumber(words[8], 0, kLargestSide, box[4]);
    // Both sides must be strictly positive, so the half-side limit in RoundedCorners cannot turn
    // the radius negative.
    if (!ok || box[2] <= box[0] || box[3] <= box[1])
      return Fail("usage: rounded FILL OUTLINE OUTLINE-WIDTH LEFT TOP RIGHT BOTTOM RADIUS, right of left and "
                  "bottom below top");
    shape.corners = RoundedCorners(box[0], box[1], box[2], box[3], box[4]);
    AddLayer(shape);
    return true;
  }

  // radial INNER OUTER CENTRE-X CENTRE-Y RADIUS-X RADIUS-Y
  bool ParseRadial(const Words& words) {
    if (settings_.images.empty()) return Fail("a shape must follow an \"image\" line");
    Layer layer;
    layer.kind = Layer::Kind::kRadial;
    RadialFill& radial = layer.radial;
    // The radii start at 1 because the painter divides by them.
    if (words.size() != 7 || !tools::ParseSettingsColor(words[1], radial.inner) || !tools::ParseSettingsColor(words[2], radial.outer) ||
        !tools::ParseSettingsNumber(words[3], -kLargestSide, 2 * kLargestSide, radial.centre.x) ||
        !tools::ParseSettingsNumber(words[4], -kLargestSide, 2 * kLargestSide, radial.centre.y) ||
        !tools::ParseSettingsNumber(words[5], 1, 4 * kLargestSide, radial.radius_x) ||
        !tools::ParseSettingsNumber(words[6], 1, 4 * kLargestSide, radial.radius_y))
      return Fail("usage: radial INNER OUTER CENTRE-X CENTRE-Y RADIUS-X RADIUS-Y, radii of 1 or more");
    settings_.images.back().layers.push_back(layer);
    return true;
  }

  // lattice COLOR SPACING LINE-WIDTH
  bool ParseLattice(const Words& words) {
    if (settings_.images.empty()) return Fail("a shape must follow an \"image\" line");
    Layer layer;
    layer.kind = Layer::Kind::kLattice;
    Lattice& lattice = layer.lattice;
    // The painter divides by the spacing, so it must not reach zero. The comparison with the line
    // width comes last because it needs both numbers already parsed.
    if (words.size() != 4 || !tools::ParseSettingsColor(words[1], lattice.color) ||
        !tools::ParseSettingsNumber(words[2], 2, kLargestSide, lattice.spacing) ||
        !tools::ParseSettingsNumber(words[3], 0.1, kLargestSide, lattice.line_width) ||
        lattice.line_width >= lattice.spacing)
      return Fail("usage: lattice COLOR SPACING LINE-WIDTH, spacing 2 or more and wider than the lines");
    settings_.images.back().layers.push_back(layer);
    return true;
  }

  // Needs at least one image, which both callers check first. Rounded rectangles arrive here as
  // ordinary corner lists, so the painter has no separate case for them.
  void AddLayer(const Shape& shape) {
    Layer layer;
    layer.kind = Layer::Kind::kPolygon;
    layer.polygon = shape;
    settings_.images.back().layers.push_back(layer);
  }

  ImageSettings& settings_;
  // Current folder for new images; empty until a "folder" line sets it.
  std::string folder_;
};

}  // namespace

// Folder "ui" and name "cursor" give "ui/cursor.png"; an empty folder gives "cursor.png" without a
// leading slash.
std::string ImageFilePath(const ImageRecipe& recipe) {
  return recipe.folder.empty() ? recipe.name + ".png" : recipe.folder + "/" + recipe.name + ".png";
}

bool ParseImageSettings(const std::string& text, ImageSettings& settings, std::string& error) {
  return tools::ParseSettingsText<SettingsParser>(text, settings, error);
}

bool LoadImageSettings(const std::string& path, ImageSettings& settings, std::string& error) {
  return tools::LoadSettingsText<SettingsParser>(path, settings, error);
}

}  // namespace imagegen
