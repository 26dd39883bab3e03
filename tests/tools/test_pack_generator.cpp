// The pack generator: its pack list, and the descriptions and picture
// recipes it makes from it.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_program.h"
#include "support/temp_folder.h"
#include "tools/imagegen/image_recipe.h"
#include "tools/packgen/pack_description.h"
#include "tools/packgen/pack_images.h"
#include "tools/packgen/pack_list.h"

namespace {

using packgen::PackList;

// This is the list in the source tree, not a copy in the build folder.
const std::string kPackListPath = std::string(ZOR_SOURCE_DIR) + "/tools/packgen/packs.cfg";

// A load failure is recorded but does not stop the caller, which then gets whatever the loader
// left in the list. Tests that index into the packs therefore check the size first.
PackList ShippedList() {
  PackList list;
  std::string error;
  EXPECT_TRUE(packgen::LoadPackList(kPackListPath, list, error)) << error;
  return list;
}

// The smallest good list: one pack.
const std::string kOnePack = "pack Pack01 pack_first FF204060 50\n";

TEST(PackGenerator, ShippedListHasTwelvePacksInFolderOrder) {
  const PackList list = ShippedList();
  ASSERT_EQ(list.packs.size(), 12u);
  for (size_t i = 0; i < list.packs.size(); ++i) {
    // Positions in the list count from 0 and folder names from 1, so packs[0] must be Pack01.
    EXPECT_EQ(list.packs[i].folder, packgen::PackFolderName(static_cast<int>(i) + 1));
  }
  EXPECT_EQ(list.levels, 10);
  EXPECT_EQ(list.background_width, 1024);
  EXPECT_EQ(list.background_height, 768);
}

// Gives settings values of their own and reads them back, so a value stored in the wrong field
// shows up. The second pack line ends in a # comment, which must not disturb the fields before it.
TEST(PackGenerator, ListSettingsAreRead) {
  PackList list;
  std::string error;
  ASSERT_TRUE(packgen::ParsePackList("tile 200 100\nlevels 3\nlevel_grid 3 1 8 0\nlevel_separator /\n"
                                     "show_level_number no\nfelt FF010203 FF040506\ntint_strength 0.5\n"
                                     "name_font font_x\n" +
                                         kOnePack + "pack Pack02 pack_second FF000000 70 # comment\n",
                                     list, error))
      << error;
  EXPECT_EQ(list.tile_width, 200);
  EXPECT_EQ(list.tile_height, 100);
  EXPECT_EQ(list.levels, 3);
  // The first two numbers of level_grid are the columns and the rows; the other two are not
  // checked here.
  EXPECT_EQ(list.level_cols, 3);
  EXPECT_EQ(list.level_rows, 1);
  EXPECT_EQ(list.level_separator, "/");
  EXPECT_FALSE(list.show_level_number);
  // The felt line names the edge colour first and the centre colour second.
  EXPECT_EQ(list.felt_edge, 0xFF010203u);
  EXPECT_EQ(list.felt_centre, 0xFF040506u);
  EXPECT_DOUBLE_EQ(list.tint_strength, 0.5);
  EXPECT_EQ(list.name_font, "font_x");
  ASSERT_EQ(list.packs.size(), 2u);
  EXPECT_EQ(list.packs[1].name_key, "pack_second");
  EXPECT_EQ(list.packs[1].score_to_win, 70);
  EXPECT_EQ(list.packs[0].tint, 0xFF204060u);

  // Fields on a line are divided by blanks, so a blank separator cannot be written as itself; the
  // word "blank" stands for one space.
  ASSERT_TRUE(packgen::ParsePackList("level_separator blank\n" + kOnePack, list, error)) << error;
  EXPECT_EQ(list.level_separator, " ");
}

TEST(PackGenerator, RejectsFaultyLists) {
  // Holds std::string and not a plain pointer, because many of the texts are joined from pieces at
  // run time.
  struct Case {
    std::string text;
    std::string message;
  };
  // Cases about a setting end in the good pack line, so that a missing pack cannot be the reason
  // for the failure. Packs must be numbered without gaps and with two digits: Pack03 straight
  // after Pack01 is refused, and so is Pack1.
  const std::vector<Case> cases = {
      {"", "no \"pack\" entries"},
      {"colour FF000000\n" + kOnePack, "line 1: unknown setting"},
      {"pack Pack02 pack_a FF000000 50\n", "line 1: pack 1 must be Pack01"},
      {"pack Pack1 pack_a FF000000 50\n", "line 1: pack 1 must be Pack01"},
      {kOnePack + "pack Pack03 pack_b FF000000 50\n", "line 2: pack 2 must be Pack02"},
      {kOnePack + "pack Pack02 pack_first FF000000 50\n", "line 2: pack name \"pack_first\" given twice"},
      {"pack Pack01 Pack_A FF000000 50\n", "pack names use"},
      {"pack Pack01 pack_a 000000 50\n", "usage: pack"},
      {"pack Pack01 pack_a FF000000 -1\n", "usage: pack"},
      {"pack Pack01 pack_a FF000000 2.5\n", "usage: pack"},
      {"pack Pack01 pack_a FF000000\n", "usage: pack"},
      {"levels 0\n" + kOnePack, "\"levels\" takes a whole number from 1 to 99"},
      {"levels 100\n" + kOnePack, "\"levels\" takes a whole number from 1 to 99"},
      {"tile 0 100\n" + kOnePack, "\"tile\" takes WIDTH HEIGHT"},
      {"background 2048 768\n" + kOnePack, "\"background\" takes WIDTH HEIGHT"},
      {"tint_strength 1.5\n" + kOnePack, "\"tint_strength\" takes a number from 0 to 1"},
      {"show_level_number maybe\n" + kOnePack, "takes yes or no"},
      {"felt FF000000\n" + kOnePack, "\"felt\" takes 2 ARGB colours"},
      {"name_font ../font\n" + kOnePack, "\"name_font\" takes a font name"},
      {"level_grid 0 2 0 0\n" + kOnePack, "usage: level_grid"},
  };
  for (const Case& c : cases) {
    PackList list;
    std::string error;
    EXPECT_FALSE(packgen::ParsePackList(c.text, list, error)) << c.text;
    // Looks for a fragment of the message, so its wording can grow around the part that matters.
    // On failure the text and the full message are both printed.
    EXPECT_NE(error.find(c.message), std::string::npos) << c.text << " gave: " << error;
  }
}

// The error must hold the path it was given, so that the user can tell which file could not be
// read.
TEST(PackGenerator, MissingListNamesTheFile) {
  PackList list;
  std::string error;
  EXPECT_FALSE(packgen::LoadPackList("/nonexistent/packs.cfg", list, error));
  EXPECT_NE(error.find("/nonexistent/packs.cfg"), std::string::npos);
}

TEST(PackGenerator, NamesAndColourMixing) {
  EXPECT_EQ(packgen::PackFolderName(1), "Pack01");
  EXPECT_EQ(packgen::PackFolderName(12), "Pack12");
  EXPECT_EQ(packgen::LevelFileName(7), "Level07.xml");
  EXPECT_EQ(packgen::LevelFileName(10), "Level10.xml");
  // The picture names depend on the folder alone, in lower case, so the entry's other fields can
  // stay unset.
  packgen::PackEntry pack;
  pack.folder = "Pack03";
  EXPECT_EQ(packgen::BackgroundImageName(pack), "pack03_background.png");
  EXPECT_EQ(packgen::TileImageName(pack), "pack03_tile.png");
  EXPECT_EQ(packgen::LevelImageName(pack), "pack03_level.png");
  // The result keeps the alpha of the first colour, and the weight moves red, green and blue
  // towards the second. With weight 1 the colour is all from the second, yet alpha stays FF
  // although the second has 00.
  EXPECT_EQ(packgen::MixColor(0xFF000000u, 0x00FF8040u, 0.0), 0xFF000000u);
  EXPECT_EQ(packgen::MixColor(0xFF000000u, 0x00FF8040u, 1.0), 0xFFFF8040u);
  // Halfway between 20 and 60 is 40, between 40 and 80 is 60, and between 60 and A0 is 80, all in
  // hexadecimal. Alpha remains 80.
  EXPECT_EQ(packgen::MixColor(0x80204060u, 0xFF6080A0u, 0.5), 0x80406080u);
}

TEST(PackGenerator, DescriptionFollowsTheList) {
  PackList list;
  std::string error;
  ASSERT_TRUE(packgen::ParsePackList("levels 3\nlevel_separator /\n" + kOnePack, list, error)) << error;
  const std::string xml = packgen::PackDescriptionXml(list, 0);
  // Repeatable output matters because other tests compare files with this function's result byte
  // by byte.
  EXPECT_EQ(xml, packgen::PackDescriptionXml(list, 0)) << "the same list gives the same bytes";
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
  const pugi::xml_node root = document.document_element();
  EXPECT_TRUE(root.child("resource_list"));
  // The element has to be there but empty: the pack asks for no extra resources.
  EXPECT_FALSE(root.child("resource_list").first_child());
  const pugi::xml_node pack = root.child("pack");
  EXPECT_STREQ(pack.attribute("name").value(), "pack_first");
  EXPECT_EQ(pack.attribute("score_2_win").as_int(), 50);
  EXPECT_STREQ(pack.attribute("background").value(), "pack01_background.png");
  // The list sets neither the tile size nor show_level_number, so this and the next value are the
  // defaults.
  EXPECT_STREQ(pack.attribute("size").value(), "224 168");
  EXPECT_STREQ(pack.attribute("show_lvl_number").value(), "1");
  // The names are gathered first and compared as one vector, which checks their number and their
  // order together.
  std::vector<std::string> files;
  for (const pugi::xml_node& level : pack.child("levels").children()) {
    files.push_back(level.attribute("file").value());
    EXPECT_STREQ(level.attribute("spaces").value(), "/");
  }
  EXPECT_EQ(files, (std::vector<std::string>{"Level01.xml", "Level02.xml", "Level03.xml"}));
}

// Compares the files staged in the build folder with what the generator's code makes of the
// shipped list now. It needs the staging step to have run; files made from an older list fail
// here.
TEST(PackGenerator, StagedDescriptionsAreWhatTheListGives) {
  const PackList list = ShippedList();
  for (size_t i = 0; i < list.packs.size(); ++i) {
    const std::string path =
        std::string(ZOR_BINARY_DIR) + "/bin/Resources/" + list.packs[i].folder + "/Description.xml";
    // Binary mode keeps line endings as they are on disk, so the comparison covers the exact
    // bytes.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    std::ostringstream staged;
    staged << in.rdbuf();
    EXPECT_EQ(staged.str(), packgen::PackDescriptionXml(list, i)) << path;
  }
}

// Feeds the recipe text to the image generator's own parser, so the two tools are checked to agree
// on the format. The pictures come in a fixed order: background, tile, level tile.
TEST(PackGenerator, RecipesPaintThreePicturesIntoThePackFolder) {
  const PackList list = ShippedList();
  ASSERT_FALSE(list.packs.empty());
  // Gathers the centre colour of each pack's felt, to be counted after the loop.
  std::set<uint32_t> felts;
  for (size_t i = 0; i < list.packs.size(); ++i) {
    imagegen::ImageSettings settings;
    std::string error;
    ASSERT_TRUE(imagegen::ParseImageSettings(packgen::PackImageRecipes(list, i), settings, error)) << error;
    // The indexes 0 to 2 below rely on this count.
    ASSERT_EQ(settings.images.size(), 3u);
    const packgen::PackEntry& pack = list.packs[i];
    EXPECT_EQ(imagegen::ImageFilePath(settings.images[0]), pack.folder + "/" + packgen::BackgroundImageName(pack));
    EXPECT_EQ(imagegen::ImageFilePath(settings.images[1]), pack.folder + "/" + packgen::TileImageName(pack));
    EXPECT_EQ(imagegen::ImageFilePath(settings.images[2]), pack.folder + "/" + packgen::LevelImageName(pack));
    EXPECT_EQ(settings.images[0].width, list.background_width);
    EXPECT_EQ(settings.images[0].height, list.background_height);
    EXPECT_EQ(settings.images[1].width, list.tile_width);
    EXPECT_EQ(settings.images[1].height, list.tile_height);
    // The level tile's two frames, open and locked, side by side.
    EXPECT_EQ(settings.images[2].width, 2 * list.level_width);
    EXPECT_EQ(settings.images[2].height, list.level_height);
    // The background starts with the felt's radial blend, lighter inside.
    ASSERT_FALSE(settings.images[0].layers.empty());
    const imagegen::Layer& felt = settings.images[0].layers[0];
    // The radial fields are read only after the layer is known to be a radial one.
    ASSERT_EQ(felt.kind, imagegen::Layer::Kind::kRadial);
    EXPECT_EQ(felt.radial.inner >> 24, 0xFFu) << "the table is opaque";
    // The mask leaves green in its own place in both colours, so the two can be compared without a
    // shift.
    EXPECT_GT(felt.radial.inner & 0xFF00u, felt.radial.outer & 0xFF00u) << "lighter green in the centre";
    // Green stays the strongest channel, so red cards keep their contrast.
    const uint32_t red = (felt.radial.outer >> 16) & 0xFF, green = (felt.radial.outer >> 8) & 0xFF;
    // Checked at the edge colour, after both channels have been shifted down to the range 0 to
    // 255.
    EXPECT_GT(green, red) << pack.folder;
    felts.insert(felt.radial.inner);
  }
  // A set keeps equal colours once, so two packs with the same felt would make it smaller than the
  // list.
  EXPECT_EQ(felts.size(), list.packs.size()) << "each pack's tint gives its table its own felt";
}

}  // namespace

namespace {

// The tests below run the built program itself, so it has to be in the build folder before they
// start.
const std::string kPackgen = std::string(ZOR_BINARY_DIR) + "/bin/packgen";

TEST(PackGeneratorProgram, WritesEachPackAndRemovesALeftOverOne) {
  TempFolder tmp;
  const std::string list = tmp.Write("packs.cfg", "levels 2\n" + kOnePack + "pack Pack02 pack_second FF000000 55\n");
  // A pack of an earlier, longer list, with a level file in it.
  tmp.Write("res/Pack03/Level01.xml", "<level/>");
  // The arguments are the pack list, the resource folder for the descriptions and the folder for
  // the picture recipes.
  const ProgramResult run = RunProgram({kPackgen, list, tmp.File("res"), tmp.File("recipes")});
  ASSERT_EQ(run.status, 0) << run.err;
  PackList parsed;
  std::string error;
  // Reads the same file inside the test to get the expected texts from the library functions,
  // which the program's output must match byte for byte.
  ASSERT_TRUE(packgen::LoadPackList(list, parsed, error)) << error;
  for (size_t i = 0; i < 2; ++i) {
    const std::string folder = parsed.packs[i].folder;
    const std::vector<uint8_t> description = ReadFileBytes(tmp.File("res/" + folder + "/Description.xml"));
    EXPECT_EQ(std::string(description.begin(), description.end()), packgen::PackDescriptionXml(parsed, i));
    const std::vector<uint8_t> recipe = ReadFileBytes(tmp.File("recipes/" + folder + ".cfg"));
    EXPECT_EQ(std::string(recipe.begin(), recipe.end()), packgen::PackImageRecipes(parsed, i));
  }
  // The folder held a level file, so removing it means clearing its contents as well. Its number,
  // 3, lies just past the two packs of the new list.
  EXPECT_FALSE(std::filesystem::exists(tmp.File("res/Pack03"))) << "the game would still find Pack03";
}

// Tells the two kinds of failure apart by exit status: 1 for a list that is refused, 2 for missing
// arguments.
TEST(PackGeneratorProgram, FaultyListOrArgumentsFailWithAMessage) {
  TempFolder tmp;
  const std::string list = tmp.Write("packs.cfg", "pack Pack02 pack_a FF000000 50\n");
  const ProgramResult faulty = RunProgram({kPackgen, list, tmp.File("res"), tmp.File("recipes")});
  EXPECT_EQ(faulty.status, 1);
  EXPECT_NE(faulty.err.find("line 1: pack 1 must be Pack01"), std::string::npos) << faulty.err;
  // The list has to be checked before any output is made, so a faulty one leaves no resource
  // folder behind.
  EXPECT_FALSE(std::filesystem::exists(tmp.File("res")));
  const ProgramResult usage = RunProgram({kPackgen, list});
  EXPECT_EQ(usage.status, 2);
  EXPECT_NE(usage.err.find("usage"), std::string::npos) << usage.err;
}

}  // namespace
