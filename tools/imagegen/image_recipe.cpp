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
constexpr int kMostSamples = 16;

// An image name becomes a file name: no blanks, no folder separators.
bool IsValidName(const std::string& name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           c == '_' || c == '-';
  });
}

bool ParseWhole(const std::string& text, int min, int max, int& value) {
  double number = 0;
  if (!tools::ParseSettingsNumber(text, min, max, number) || number != std::floor(number))
    return false;
  value = static_cast<int>(number);
  return true;
}

// Eight hexadecimal digits, alpha first.
bool ParseColor(const std::string& text, uint32_t& color) {
  if (text.size() != 8 || !std::all_of(text.begin(), text.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
      }))
    return false;
  color = static_cast<uint32_t>(std::stoul(text, nullptr, 16));
  return true;
}

class SettingsParser : public tools::SettingsParserBase {
 public:
  explicit SettingsParser(ImageSettings& settings) : settings_(settings) {}

  bool ParseLine(const Words& words) {
    const std::string& key = words[0];
    if (key == "repository") return TakeOneValue(words, settings_.repository);
    if (key == "samples") return ParseSamples(words);
    if (key == "image") return ParseImage(words);
    if (key == "polygon") return ParsePolygon(words);
    return Fail("unknown setting \"" + key + "\"");
  }

  bool Finish() {
    if (settings_.repository.empty()) return Fail("no \"repository\" setting");
    if (settings_.images.empty()) return Fail("no \"image\" entries");
    for (const ImageRecipe& image : settings_.images) {
      if (image.shapes.empty()) return Fail("image \"" + image.name + "\" has no shapes");
    }
    return true;
  }

 private:
  bool ParseSamples(const Words& words) {
    if (words.size() != 2 || !ParseWhole(words[1], 1, kMostSamples, settings_.samples))
      return Fail("\"samples\" takes a whole number from 1 to " + std::to_string(kMostSamples));
    return true;
  }

  // image NAME WIDTH HEIGHT
  bool ParseImage(const Words& words) {
    ImageRecipe image;
    if (words.size() != 4 || !ParseWhole(words[2], 1, kLargestSide, image.width) ||
        !ParseWhole(words[3], 1, kLargestSide, image.height))
      return Fail("usage: image NAME WIDTH HEIGHT, sides from 1 to " +
                  std::to_string(kLargestSide));
    if (!IsValidName(words[1])) return Fail("image names use a-z, A-Z, 0-9, _ and -");
    for (const ImageRecipe& other : settings_.images) {
      if (other.name == words[1]) return Fail("image \"" + words[1] + "\" given twice");
    }
    image.name = words[1];
    settings_.images.push_back(image);
    return true;
  }

  // polygon FILL OUTLINE OUTLINE-WIDTH X Y X Y ...
  bool ParsePolygon(const Words& words) {
    if (settings_.images.empty()) return Fail("a shape must follow an \"image\" line");
    Shape shape;
    if (words.size() < 10 || words.size() % 2 != 0 || !ParseColor(words[1], shape.fill) ||
        !ParseColor(words[2], shape.outline) ||
        !tools::ParseSettingsNumber(words[3], 0, kLargestSide, shape.outline_width))
      return Fail("usage: polygon FILL OUTLINE OUTLINE-WIDTH and three or more corners X Y");
    for (size_t i = 4; i < words.size(); i += 2) {
      Point corner;
      if (!tools::ParseSettingsNumber(words[i], -kLargestSide, 2 * kLargestSide, corner.x) ||
          !tools::ParseSettingsNumber(words[i + 1], -kLargestSide, 2 * kLargestSide, corner.y))
        return Fail("polygon corner " + std::to_string((i - 4) / 2 + 1) + " is not a number");
      shape.corners.push_back(corner);
    }
    settings_.images.back().shapes.push_back(shape);
    return true;
  }

  ImageSettings& settings_;
};

}  // namespace

bool ParseImageSettings(const std::string& text, ImageSettings& settings, std::string& error) {
  return tools::ParseSettingsText<SettingsParser>(text, settings, error);
}

bool LoadImageSettings(const std::string& path, ImageSettings& settings, std::string& error) {
  return tools::LoadSettingsText<SettingsParser>(path, settings, error);
}

}  // namespace imagegen
