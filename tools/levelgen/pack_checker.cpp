/*
 * Walks the numbered pack folders and runs the level rules on their level files, gathering
 * problems and counts in one FolderCheck. In each pack the description, when it parses, is
 * followed first, and its order gives each level its expected number. Level files it did not lead
 * to are then checked under the number in their name. Every file goes through CheckLevelFile,
 * which reads it, parses it and hands the record to CheckLevel.
 */
#include "tools/levelgen/pack_checker.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "tools/levelgen/level_file.h"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDescriptionName = "Description.xml";

// An empty file counts as read and gives an empty text; it is left to the parsers to reject it.
bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  text = bytes.str();
  return static_cast<bool>(in) || in.eof();
}

// The 1-based number of a "LevelNN.xml" name; 0 for any other name.
int PlaceFromName(const std::string& name) {
  // Two to four digits keep the number well within int for stoi. "Level07.xml" gives 7, while
  // "Level7.xml" does not match and gives 0, which turns the level number check off.
  static const std::regex pattern("Level([0-9]{2,4})\\.xml");
  std::smatch match;
  if (!std::regex_match(name, match, pattern)) return 0;
  return std::stoi(match[1].str());
}

// The XML files of the folder other than the description, sorted by name.
std::vector<std::string> LevelFilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name == kDescriptionName) continue;
    if (entry.path().extension() == ".xml") names.push_back(name);
  }
  // Directory order is unspecified; sorting keeps the report order the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

void CheckPack(const fs::path& folder, const std::string& folder_name, const CheckGeometry& geometry,
               FolderCheck& result) {
  const std::vector<std::string> present = LevelFilesIn(folder);
  const fs::path description_path = folder / kDescriptionName;
  const std::string description_file = folder_name + "/" + kDescriptionName;
  // Names already checked through the description. It stays empty when there is no description or
  // it does not parse, so the last loop then takes every file.
  std::set<std::string> checked;
  if (fs::exists(description_path)) {
    ++result.descriptions;
    std::string text;
    pugi::xml_document document;
    if (!ReadFile(description_path, text) || !document.load_buffer(text.data(), text.size())) {
      result.problems.push_back({description_file, Rule::kBadDescription, "not an XML document"});
    } else {
      const pugi::xml_node levels = document.document_element().child("pack").child("levels");
      int place = 0;
      for (pugi::xml_node child = levels.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element) continue;
        // Counted before the file is looked up, so an entry whose file is missing still uses up
        // its place and later levels keep theirs.
        ++place;
        const std::string name = child.attribute("file").as_string();
        if (name.empty() || !fs::is_regular_file(folder / name)) {
          result.problems.push_back({description_file, Rule::kMissingLevelFile,
                                     "level " + std::to_string(place) + " names \"" + name +
                                         "\", which is not in " + folder_name});
          continue;
        }
        // A file named twice is checked once, at its first place, but both entries count: in A, B,
        // A, C the file C must carry level number 4.
        if (!checked.insert(name).second) continue;
        CheckLevelFile((folder / name).string(), folder_name + "/" + name, place, geometry,
                       result.problems);
        ++result.levels;
      }
      // Done only for a description that parsed; otherwise every file of the pack would be
      // reported as unlisted.
      for (const std::string& name : present) {
        if (checked.count(name) != 0) continue;
        result.problems.push_back({folder_name + "/" + name, Rule::kUnlistedLevelFile,
                                   "not named by " + description_file});
      }
    }
  }
  // Files the description did not lead to (or every file, without one).
  for (const std::string& name : present) {
    if (checked.count(name) != 0) continue;
    CheckLevelFile((folder / name).string(), folder_name + "/" + name, PlaceFromName(name), geometry,
                   result.problems);
    ++result.levels;
  }
}

}  // namespace

void CheckLevelFile(const std::string& path, const std::string& file, int place,
                    const CheckGeometry& geometry, std::vector<Problem>& problems) {
  std::string text;
  if (!ReadFile(path, text)) {
    problems.push_back({file, Rule::kUnreadable, "cannot read the file"});
    return;
  }
  LevelRecord level;
  // A level that did not parse is not held against the rules.
  if (!ReadLevelText(text, file, level, problems)) return;
  CheckLevel(level, place, geometry, file, problems);
}

FolderCheck CheckPackFolder(const std::string& root, const CheckGeometry& geometry) {
  FolderCheck result;
  for (int pack = 1;; ++pack) {
    const std::string name = PackFolderName(pack);
    const fs::path folder = fs::path(root) / name;
    // If even the first folder is missing, `packs` stays 0, which the tool's main reports as a
    // failure.
    if (!fs::is_directory(folder)) break;
    ++result.packs;
    CheckPack(folder, name, geometry, result);
  }
  return result;
}

}  // namespace levelgen
