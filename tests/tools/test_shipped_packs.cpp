// The level packs as the build stages them in the resource folder: twelve
// pack folders, each with its description and the pictures it names.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const std::string kResources = std::string(ZOR_BINARY_DIR) + "/bin/Resources";
const std::string kDataSet = std::string(ZOR_BINARY_DIR) + "/bin/data";
// The counts are written out here and not taken from the pack list, so a change to the list alone
// makes these tests fail.
constexpr int kPacks = 12;
constexpr int kLevels = 10;
// Every level holds ten special cards.
constexpr int kSpecialCardsPerPack = 10 * kLevels;

// The number is padded to two digits: 1 gives Pack01 and 12 gives Pack12. The buffer has room for
// the name with any int.
std::string PackFolder(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "Pack%02d", n);
  return name;
}

struct PngSize {
  int width = 0;
  int height = 0;
};

// The size in a PNG file's header; 0 x 0 for a file that is not a PNG.
PngSize ReadPngSize(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The first 24 bytes of a PNG hold the 8-byte signature, a 4-byte chunk length, the chunk type
  // IHDR, and then the width and the height with 4 bytes each.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  static const unsigned char kMagic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // A missing file and one shorter than 24 bytes both leave the stream in a failed state, so they
  // give 0 x 0 just as a wrong signature does. The callers' size checks then double as checks that
  // the picture exists.
  if (!in || std::memcmp(header, kMagic, 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return {};
  // PNG numbers have their highest byte first: 00 00 04 00 is 4 * 256 = 1024.
  auto word = [&header](int at) {
    return static_cast<int>(static_cast<uint32_t>(header[at]) << 24 | static_cast<uint32_t>(header[at + 1]) << 16 |
                            static_cast<uint32_t>(header[at + 2]) << 8 | header[at + 3]);
  };
  return {word(16), word(20)};
}

// A resource name as the descriptions write it: a file name alone, or the
// pack's repository, a blank and the file name. The file it stands for in
// the pack folder.
fs::path PackFile(const std::string& folder, const std::string& name) {
  // Both "pack03_tile.png" and "Pack03 pack03_tile.png" lead to the same file in folder Pack03.
  const size_t blank = name.find(' ');
  if (blank == std::string::npos) return fs::path(kResources) / folder / name;
  // Another repository name is reported as a failure, but the path is still built from the pack's
  // own folder, so the caller can go on.
  EXPECT_EQ(name.substr(0, blank), folder) << name;
  return fs::path(kResources) / folder / name.substr(blank + 1);
}

// Key -> text of a string table (the spreadsheet rows of strings.xml).
std::map<std::string, std::string> LoadStrings(const std::string& language) {
  std::map<std::string, std::string> strings;
  pugi::xml_document document;
  const std::string path = kDataSet + "/" + language + "/strings.xml";
  EXPECT_TRUE(document.load_file(path.c_str())) << path;
  // If the file did not load, or an element on the way is missing, pugixml returns empty nodes and
  // the loop has nothing to visit. The result is then an empty map, in which later lookups fail.
  for (const pugi::xml_node& row : document.document_element().child("Worksheet").child("Table").children("Row")) {
    // The first cell of a row is the key and the one after it is the text. When a key comes twice,
    // the later row replaces the earlier text.
    const pugi::xml_node key = row.child("Cell");
    const pugi::xml_node text = key.next_sibling("Cell");
    strings[key.child("Data").child_value()] = text.child("Data").child_value();
  }
  return strings;
}

// Reads a "WIDTH HEIGHT" pair: "224 168" gives 224 and 168. A part that is missing or not a number
// stays 0, so an absent attribute, which pugixml reads as an empty text, fails the callers' checks
// for a size above 0.
std::pair<int, int> ParseSize(const char* text) {
  std::istringstream in(text);
  int w = 0, h = 0;
  in >> w >> h;
  return {w, h};
}

// Loads the twelve descriptions before each test, so the tests can reach a pack by its number.
class ShippedPacks : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= kPacks; ++n) {
      const fs::path path = fs::path(kResources) / PackFolder(n) / "Description.xml";
      documents.emplace_back();
      const pugi::xml_parse_result result = documents.back().load_file(path.c_str());
      // A fatal failure in SetUp keeps the test body from running, so the tests can rely on all
      // documents being loaded.
      ASSERT_TRUE(result) << path << ": " << result.description();
    }
  }
  // Takes the pack number from 1 to 12, while the vector counts from 0. The node returned belongs
  // to its document and is valid only as long as that document stays in the vector.
  pugi::xml_node Pack(int n) { return documents[static_cast<size_t>(n - 1)].document_element().child("pack"); }

  std::vector<pugi::xml_document> documents;
};

TEST_F(ShippedPacks, TwelveFoldersAndNoMore) {
  for (int n = 1; n <= kPacks; ++n) EXPECT_TRUE(fs::is_directory(fs::path(kResources) / PackFolder(n)));
  // The folder looked for is the next number, Pack13.
  EXPECT_FALSE(fs::exists(fs::path(kResources) / PackFolder(kPacks + 1)));
}

TEST_F(ShippedPacks, EveryDescriptionHasItsKeys) {
  for (int n = 1; n <= kPacks; ++n) {
    SCOPED_TRACE(PackFolder(n));
    const pugi::xml_node root = documents[static_cast<size_t>(n - 1)].document_element();
    ASSERT_TRUE(root.child("resource_list"));
    EXPECT_FALSE(root.child("resource_list").first_child()) << "no extra resources";
    const pugi::xml_node pack = Pack(n);
    ASSERT_TRUE(pack);
    // A missing attribute reads as an empty text, so this one comparison catches both an absent
    // name and an empty one.
    EXPECT_STRNE(pack.attribute("name").value(), "");
    EXPECT_TRUE(pack.attribute("score_2_win"));
    EXPECT_STRNE(pack.attribute("background").value(), "");
    const auto [w, h] = ParseSize(pack.attribute("size").value());
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    // Only the presence of the attribute is asked for; a value of 0 is allowed.
    EXPECT_TRUE(pack.attribute("show_lvl_number"));
    EXPECT_TRUE(pack.child("GUI"));
    EXPECT_TRUE(pack.child("levels"));
  }
}

TEST_F(ShippedPacks, NamesAreUniqueAndTranslatedInBothLanguages) {
  const std::map<std::string, std::string> en = LoadStrings("en");
  const std::map<std::string, std::string> ru = LoadStrings("ru");
  std::map<std::string, int> seen;
  for (int n = 1; n <= kPacks; ++n) {
    const std::string name = Pack(n).attribute("name").value();
    // The counter for a name starts at 0, so its first use gives 1 and a second pack with the same
    // name gives 2.
    EXPECT_EQ(++seen[name], 1) << name << " names two packs";
    for (const auto* table : {&en, &ru}) {
      const auto found = table->find(name);
      // Has to stop the test: the iterator is read in the next lines, and the at() calls after the
      // loop would throw for a missing name.
      ASSERT_NE(found, table->end()) << name << " has no string";
      EXPECT_FALSE(found->second.empty()) << name;
      // A text equal to its key would show the player the key itself.
      EXPECT_NE(found->second, name) << name;
    }
    EXPECT_NE(en.at(name), ru.at(name)) << name << " is not translated";
    // Russian texts are written in Cyrillic (two-byte UTF-8 from 0xD0).
    EXPECT_NE(ru.at(name).find('\xD0'), std::string::npos) << ru.at(name);
  }
}

TEST_F(ShippedPacks, ScoreToWinRisesWithinItsRange) {
  int previous = 0;
  for (int n = 1; n <= kPacks; ++n) {
    const int score = Pack(n).attribute("score_2_win").as_int();
    // With 100 special cards in a pack the score must lie between 60 and 85. Multiplying before
    // dividing keeps the whole-number arithmetic exact.
    EXPECT_GE(score, kSpecialCardsPerPack * 60 / 100) << PackFolder(n);
    EXPECT_LE(score, kSpecialCardsPerPack * 85 / 100) << PackFolder(n);
    // Neighbouring packs may have equal scores. The first pack is compared with 0, which the lower
    // bound already exceeds.
    EXPECT_GE(score, previous) << PackFolder(n) << " is easier to win than the pack before it";
    previous = score;
  }
  EXPECT_LE(Pack(1).attribute("score_2_win").as_int(), 62);
  EXPECT_GE(Pack(kPacks).attribute("score_2_win").as_int(), 83);
}

TEST_F(ShippedPacks, TenLevelsInPlayOrder) {
  for (int n = 1; n <= kPacks; ++n) {
    SCOPED_TRACE(PackFolder(n));
    const pugi::xml_node levels = Pack(n).child("levels");
    // The product is the number of places on a page: 5 columns and 2 rows would just hold the ten
    // levels.
    EXPECT_GE(levels.attribute("cols").as_int() * levels.attribute("rows").as_int(), kLevels)
        << "all levels on one page";
    int count = 0;
    for (const pugi::xml_node& level : levels.children()) {
      // children() also returns comments and text, which must not be counted as levels.
      if (level.type() != pugi::node_element) continue;
      ++count;
      char file[16];
      // The counter has already been raised, so the first level is expected to be Level01.xml. A
      // swapped, missing or extra file breaks the match at its place.
      std::snprintf(file, sizeof file, "Level%02d.xml", count);
      EXPECT_STREQ(level.attribute("file").value(), file);
      const auto [w, h] = ParseSize(level.attribute("size").value());
      EXPECT_GT(w, 0);
      EXPECT_GT(h, 0);
      // Presence is enough, since the separator may itself be a blank.
      EXPECT_TRUE(level.attribute("spaces"));
      const pugi::xml_node gui = level.child("GUI");
      EXPECT_TRUE(gui.find_child_by_attribute("WLABEL", "ID", "2")) << file;
      EXPECT_TRUE(gui.find_child_by_attribute("WLABEL", "ID", "3")) << file;
    }
    EXPECT_EQ(count, kLevels);
  }
}

TEST_F(ShippedPacks, PicturesExistAtTheirSizesAndBelongToTheirPack) {
  std::map<std::string, std::string> owner;
  // Records the first pack that uses a picture and fails when another pack uses it too. emplace
  // leaves an existing entry alone, so the stored folder stays that of the first user. Repeated
  // use within one pack is allowed, as its levels can share a picture.
  auto own = [&owner](const std::string& name, const std::string& folder) {
    const std::string file = fs::path(name).filename().string();
    const auto [at, added] = owner.emplace(file, folder);
    EXPECT_TRUE(added || at->second == folder) << file << " is used by " << at->second << " and " << folder;
  };
  for (int n = 1; n <= kPacks; ++n) {
    const std::string folder = PackFolder(n);
    SCOPED_TRACE(folder);
    const pugi::xml_node pack = Pack(n);
    const std::string background = pack.attribute("background").value();
    // The background has a fixed size, while the tile and level pictures below are measured
    // against the sizes their description gives.
    const PngSize table = ReadPngSize(PackFile(folder, background));
    EXPECT_EQ(table.width, 1024) << background;
    EXPECT_EQ(table.height, 768) << background;
    own(background, folder);

    const auto [tile_w, tile_h] = ParseSize(pack.attribute("size").value());
    const pugi::xml_node image = pack.child("GUI").child("IMAGE");
    const std::string tile = image.attribute("TEXTURE").value();
    const PngSize tile_size = ReadPngSize(PackFile(folder, tile));
    EXPECT_EQ(tile_size.width, tile_w) << tile;
    EXPECT_EQ(tile_size.height, tile_h) << tile;
    own(tile, folder);

    for (const pugi::xml_node& level : pack.child("levels").children()) {
      const auto [w, h] = ParseSize(level.attribute("size").value());
      const pugi::xml_node picture = level.child("GUI").child("IMAGE");
      const std::string texture = picture.attribute("TEXTURE").value();
      // Two frames side by side: the open tile and the locked one.
      EXPECT_STREQ(picture.child("ANIMATION").attribute("grid").value(), "2 1") << texture;
      EXPECT_EQ(picture.child("ANIMATION").attribute("frames").as_int(), 2) << texture;
      const PngSize size = ReadPngSize(PackFile(folder, texture));
      // The size attribute is that of one frame, so the file must be twice as wide: a level tile
      // 100 wide needs a picture 200 wide.
      EXPECT_EQ(size.width, 2 * w) << texture;
      EXPECT_EQ(size.height, h) << texture;
      own(texture, folder);
    }
  }
}

TEST_F(ShippedPacks, TileShowsImageNameAndScoreInDataSetFonts) {
  for (int n = 1; n <= kPacks; ++n) {
    SCOPED_TRACE(PackFolder(n));
    const pugi::xml_node pack = Pack(n);
    const pugi::xml_node gui = pack.child("GUI");
    EXPECT_TRUE(gui.find_child_by_attribute("IMAGE", "ID", "1"));
    // The labels hang from the tile's picture, so that they are drawn after
    // every tile's picture.
    const pugi::xml_node name = gui.select_node("IMAGE/CONTEXT/WLABEL[@ID='2']").node();
    // The path asks for a label inside the picture's CONTEXT; one placed directly under GUI is not
    // found, and the empty node fails the check below.
    const pugi::xml_node score = gui.select_node("IMAGE/CONTEXT/WLABEL[@ID='3']").node();
    ASSERT_TRUE(name);
    ASSERT_TRUE(score);
    EXPECT_STREQ(name.attribute("TEXT").value(), pack.attribute("name").value()) << "label 2 is the name key";
    // The tile starts with no points won, so a pack that needs 60 must read "0/60".
    EXPECT_EQ(std::string(score.attribute("TEXT").value()), "0/" + std::string(pack.attribute("score_2_win").value()));
    // Every label of the pack, the levels' included, uses a font of the data set.
    for (const pugi::xpath_node& label : pack.select_nodes(".//WLABEL")) {
      // A label without one of these attributes gives an empty name. The path is then the font
      // folder itself, which is not a regular file, so the check fails for a missing attribute as
      // well as for a missing font.
      for (const char* attribute : {"FONT", "FONT_TEXTURE"}) {
        const fs::path font = fs::path(kDataSet) / "share/font" / label.node().attribute(attribute).value();
        EXPECT_TRUE(fs::is_regular_file(font)) << font;
      }
    }
  }
}

}  // namespace
