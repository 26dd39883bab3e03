#pragma once
// The names the game's catalogue looks for in a data set's pack folders.
#include <cstdio>
#include <string>

namespace tools {

// "Pack" followed by the number in at least two digits: "Pack01" for 1.
inline std::string PackFolderName(int pack) {
  char name[32];
  std::snprintf(name, sizeof name, "Pack%02d", pack);
  return name;
}

// "Level" followed by the number in at least two digits, then ".xml":
// "Level01.xml" for 1.
inline std::string LevelFileName(int level) {
  char name[32];
  std::snprintf(name, sizeof name, "Level%02d.xml", level);
  return name;
}

}  // namespace tools
