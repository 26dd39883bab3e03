// The font generator on the committed settings and the installed DejaVu
// fonts: what the game's font readers will find in its output.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <pugixml.hpp>
#include <stb_image.h>

#include "tools/fontgen/font_generator.h"
#include "tools/fontgen/font_settings.h"

namespace {

using fontgen::FontEntry;
using fontgen::FontSettings;
using fontgen::GeneratedFile;

// Generates the font set in memory from the committed settings and reads it back as a consumer
// would, with pugixml for the descriptions and stb_image for the atlases. The FontSetTest fixture
// loads the settings and generates the files before each of its tests, which then look files up by
// name. The tests after it need no fixture: they feed short settings texts to the parser or the
// generator and check the errors.
const std::string kSettingsPath = std::string(ZOR_SOURCE_DIR) + "/tools/fontgen/fonts.cfg";

// Keying by name makes two sets comparable whatever order they were generated in; of two files
// with one name, the later would stay.
std::map<std::string, std::string> ByName(const std::vector<GeneratedFile>& files) {
  std::map<std::string, std::string> named;
  for (const GeneratedFile& file : files) named[file.name] = file.bytes;
  return named;
}

// The caller owns the document because a node is just a handle into it and must not outlive it. If
// the root is missing, the returned node is null and lookups on it come back empty, so later
// checks fail without a crash.
pugi::xml_node ParseRoot(pugi::xml_document& document, const std::string& bytes,
                         const char* root) {
  const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
  EXPECT_TRUE(result) << result.description();
  return document.child(root);
}

// The readers take every number with strtoul or strtol; read them the same way.
long ReadNumber(pugi::xml_node node, const char* name) {
  const pugi::xml_attribute attribute = node.attribute(name);
  // A missing attribute fails here but does not stop the test: its value reads as an empty string,
  // and strtol turns that into 0.
  EXPECT_TRUE(attribute) << node.name() << " lacks \"" << name << "\"";
  return std::strtol(attribute.value(), nullptr, 10);
}

struct Glyph {
  long x, y, width, height, xoffset, yoffset, xadvance;
};

std::map<long, Glyph> ReadGlyphs(pugi::xml_node font) {
  std::map<long, Glyph> glyphs;
  for (pugi::xml_node node : font.child("chars").children("char")) {
    // A repeated id would replace the earlier entry, so the map size counts distinct ids.
    glyphs[ReadNumber(node, "id")] =
        Glyph{ReadNumber(node, "x"),       ReadNumber(node, "y"),       ReadNumber(node, "width"),
              ReadNumber(node, "height"),  ReadNumber(node, "xoffset"), ReadNumber(node, "yoffset"),
              ReadNumber(node, "xadvance")};
  }
  return glyphs;
}

class FontSetTest : public ::testing::Test {
 protected:
  // Runs anew for each test. A failed ASSERT here also keeps the test body from running, so the
  // tests can rely on both members being filled.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(fontgen::LoadFontSettings(kSettingsPath, settings_, error)) << error;
    std::vector<GeneratedFile> files;
    ASSERT_TRUE(fontgen::GenerateFontSet(settings_, files, error)) << error;
    files_ = ByName(files);
  }

  const std::string& File(const std::string& name) {
    // Static, so that the reference returned for an unknown name stays valid after the call; the
    // test goes on with empty bytes.
    static const std::string kNone;
    auto found = files_.find(name);
    EXPECT_NE(found, files_.end()) << name << " was not generated";
    return found == files_.end() ? kNone : found->second;
  }

  // The root "font" of a generated description, parsed into `document`.
  pugi::xml_node Description(const std::string& file, pugi::xml_document& document) {
    return ParseRoot(document, File(file), "font");
  }

  FontSettings settings_;
  std::map<std::string, std::string> files_;
};

TEST_F(FontSetTest, AtlasHoldsEveryCodePointInItsOwnBox) {
  for (const FontEntry& entry : settings_.fonts) {
    SCOPED_TRACE(entry.name);
    pugi::xml_document document;
    const pugi::xml_node font = Description(entry.name + ".xml", document);
    const auto glyphs = ReadGlyphs(font);
    EXPECT_EQ(glyphs.size(), settings_.code_points.size());
    // With the sizes equal, finding each wanted code proves that the atlas has no extra glyphs
    // either.
    for (uint32_t code : settings_.code_points) EXPECT_EQ(glyphs.count(code), 1u) << code;

    const std::string& png = File(entry.name + ".png");
    int width = 0, height = 0, channels = 0;
    // Asking for 4 channels gives RGBA whatever the PNG holds, so alpha is at offset 3 of each
    // pixel. The memory belongs to stb_image and must go back through stbi_image_free.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()), static_cast<int>(png.size()),
                              &width, &height, &channels, 4),
        stbi_image_free);
    ASSERT_TRUE(pixels);
    const pugi::xml_node common = font.child("common");
    EXPECT_EQ(width, ReadNumber(common, "scaleW"));
    EXPECT_EQ(height, ReadNumber(common, "scaleH"));

    // Every box inside the atlas, no pixel claimed twice, ink in every box
    // and none outside the boxes.
    std::vector<long> owner(static_cast<size_t>(width) * height, -1);
    for (const auto& [code, glyph] : glyphs) {
      // A glyph without ink, such as the space, has no box to check but still counts as an entry
      // above.
      if (glyph.width == 0 || glyph.height == 0) continue;
      // Has to stop the test on failure, as the loops below use these coordinates to index owner
      // and the pixels.
      ASSERT_TRUE(glyph.x >= 0 && glyph.y >= 0 && glyph.x + glyph.width <= width &&
                  glyph.y + glyph.height <= height) << code;
      int ink = 0;
      for (long y = glyph.y; y < glyph.y + glyph.height; ++y) {
        for (long x = glyph.x; x < glyph.x + glyph.width; ++x) {
          long& claimed = owner[static_cast<size_t>(y * width + x)];
          ASSERT_EQ(claimed, -1) << "boxes of " << claimed << " and " << code << " overlap";
          claimed = code;
          ink = std::max<int>(ink, pixels.get()[(y * width + x) * 4 + 3]);
        }
      }
      EXPECT_GT(ink, 0) << "box of " << code << " is empty";
    }
    for (size_t p = 0; p < owner.size(); ++p) {
      // -1 still marks a pixel that no box claimed; code points are never negative, so the two
      // cannot be confused.
      if (owner[p] == -1) {
        ASSERT_EQ(pixels.get()[p * 4 + 3], 0) << "ink outside every box at " << p;
      }
    }
  }
}

// The text renderer shifts a kerned glyph alone (the pen stays), which
// would open a gap after it: the XML fonts carry an empty kerning table, the
// glyph fonts none at all.
TEST_F(FontSetTest, XmlFontsCarryAnEmptyKerningTableAndGlyphFontsNone) {
  for (const FontEntry& entry : settings_.fonts) {
    SCOPED_TRACE(entry.name);
    pugi::xml_document document;
    const pugi::xml_node font = Description(entry.name + ".xml", document);
    const pugi::xml_node kernings = font.child("kernings");
    ASSERT_TRUE(kernings);
    // The default of -1 makes a missing count fail instead of passing as 0.
    EXPECT_EQ(kernings.attribute("count").as_int(-1), 0);
    EXPECT_FALSE(kernings.first_child());

    if (entry.glyph_description) {
      pugi::xml_document glyph_document;
      const pugi::xml_node glyph_font = Description(entry.name + "_glyph.xml", glyph_document);
      EXPECT_FALSE(glyph_font.child("kernings"));
    }
  }
}

TEST_F(FontSetTest, DescriptionsCarryWhatTheReadersRead) {
  pugi::xml_document list;
  const pugi::xml_node fonts = ParseRoot(list, File(fontgen::kFontListFile), "fonts");
  size_t listed = 0;
  for (pugi::xml_node entry : fonts.children()) {
    const std::string name = entry.attribute("name").value();
    SCOPED_TRACE(name);
    ++listed;
    // The reference is the repository and the file name with one space between them, not a path
    // with a slash.
    EXPECT_EQ(std::string(entry.attribute("texture").value()), settings_.repository + " " + name + ".png");
    EXPECT_EQ(std::string(entry.attribute("xml").value()), settings_.repository + " " + name + ".xml");

    pugi::xml_document document;
    const pugi::xml_node font = Description(name + ".xml", document);
    EXPECT_EQ(std::string(font.child("info").attribute("face").value()), "DejaVu Sans");
    const pugi::xml_node common = font.child("common");
    const long line_height = ReadNumber(common, "lineHeight"), base = ReadNumber(common, "base");
    EXPECT_GT(base, 0);
    EXPECT_GE(line_height, base);
    const std::map<long, Glyph> glyphs = ReadGlyphs(font);
    // A capital sits on the baseline, its top below the line's top.
    const Glyph& h = glyphs.at('H');
    // yoffset runs down from the top of the line to the top of the glyph, so adding the height
    // gives its bottom edge, which for a flat letter such as H is the baseline.
    EXPECT_EQ(h.yoffset + h.height, base);
    EXPECT_GT(h.yoffset, 0);
    EXPECT_GT(glyphs.at(' ').xadvance, 0);
  }
  // Without this count, an empty list would skip the loop and pass.
  EXPECT_EQ(listed, settings_.fonts.size());

  // The edit widgets' glyph font: same glyphs, and the "?" it falls back to.
  for (const FontEntry& entry : settings_.fonts) {
    if (!entry.glyph_description) continue;
    SCOPED_TRACE(entry.name);
    pugi::xml_document xml_document, glyph_document;
    const pugi::xml_node xml_font = Description(entry.name + ".xml", xml_document);
    const pugi::xml_node glyph_font = Description(entry.name + "_glyph.xml", glyph_document);
    EXPECT_EQ(ReadNumber(glyph_font.child("common"), "lineHeight"),
              ReadNumber(xml_font.child("common"), "lineHeight"));
    const std::map<long, Glyph> glyphs = ReadGlyphs(glyph_font);
    EXPECT_EQ(glyphs.size(), ReadGlyphs(xml_font).size());
    EXPECT_EQ(glyphs.count('?'), 1u);
  }
}

TEST_F(FontSetTest, EveryRunGivesTheSameBytesAsTheBuild) {
  std::vector<GeneratedFile> again;
  std::string error;
  ASSERT_TRUE(fontgen::GenerateFontSet(settings_, again, error)) << error;
  // Compares names as well as bytes, so a file too many or too few fails too.
  EXPECT_EQ(ByName(again), files_);

  // The build wrote the same set into the staged data set.
  const std::string staged = std::string(ZOR_BINARY_DIR) + "/bin/" + settings_.repository;
  for (const auto& [name, bytes] : files_) {
    // Binary mode keeps the bytes as they are, since the set includes PNG files.
    std::ifstream in(staged + "/" + name, std::ios::binary);
    ASSERT_TRUE(in) << staged << "/" << name;
    std::ostringstream content;
    content << in.rdbuf();
    // A plain comparison inside EXPECT_TRUE keeps whole binary files out of the failure message,
    // which EXPECT_EQ would print.
    EXPECT_TRUE(content.str() == bytes) << name << " differs from the build's";
  }
}

TEST(FontSettings, RejectsWhatWouldBreakTheFontSet) {
  const std::string base = "repository data/share/font\nfaces /usr/share/fonts/truetype/dejavu\n";
  struct Case {
    std::string text;
    std::string error;
  };
  const Case cases[] = {
      {base + "range 0020 007E\nfont a DejaVuSans.ttf 16\nsize 3\n", "line 5: unknown setting"},
      {base + "range 0020 007E\nfont a DejaVuSans.ttf 0\n", "line 4: a pixel size"},
      {base + "range 0020 007E\nfont a DejaVuSans.ttf 16\nfont a DejaVuSans.ttf 20\n", "line 5: font \"a\" is named twice"},
      {base + "range 007E 0020\n", "line 3: \"range\""},
      {base + "range 0020 007E\nfont a/b DejaVuSans.ttf 16\n", "line 4: font name"},
      {base + "range 0020 007E\nfont a ../x.ttf 16\n", "line 4: face file"},
      {base + "range 0020 007E\nfont a DejaVuSans.ttf 16 bold\n", "line 4: unknown font option"},
      {base + "range 0041 005A\nfont a DejaVuSans.ttf 16\n", "\"?\""},
      {"faces /x\nrange 0020 007E\nfont a DejaVuSans.ttf 16\n", "no \"repository\""},
  };
  for (const Case& c : cases) {
    FontSettings settings;
    std::string error;
    EXPECT_FALSE(fontgen::ParseFontSettings(c.text, settings, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }

  FontSettings settings;
  std::string error;
  // A text that must pass, with a trailing comment, a blank line and ranges that are out of order
  // and overlap. 0041 and 0042 lie in both, and the result must still be sorted, with each code
  // once.
  ASSERT_TRUE(fontgen::ParseFontSettings(
      base + "range 0041 0043 # letters\nrange 003F 0042\n\nfont a DejaVuSans.ttf 16 glyph\n", settings, error))
      << error;
  EXPECT_EQ(settings.code_points, (std::vector<uint32_t>{0x3F, 0x40, 0x41, 0x42, 0x43}));
  ASSERT_EQ(settings.fonts.size(), 1u);
  EXPECT_TRUE(settings.fonts[0].glyph_description);
}

TEST(FontGenerator, FailsOnACodePointTheFaceLacks) {
  FontSettings settings;
  std::string error;
  // 003F is included because the parser insists on it. The settings are then valid, and the
  // failure can come only from generating 4E00, which the face does not have.
  ASSERT_TRUE(fontgen::ParseFontSettings(
      "repository data/share/font\nfaces /usr/share/fonts/truetype/dejavu\n"
      "range 003F 003F\nrange 4E00 4E00\nfont a DejaVuSans.ttf 16\n",
      settings, error));
  std::vector<GeneratedFile> files;
  EXPECT_FALSE(fontgen::GenerateFontSet(settings, files, error));
  EXPECT_NE(error.find("U+4E00"), std::string::npos) << error;
}

}  // namespace
