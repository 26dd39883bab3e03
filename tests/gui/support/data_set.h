#pragma once

#include <string>

namespace test {

// The staged data set beside the test programs.
std::string DataSetFolder();

// Copies a file of the staged data set (a path below it) into the folder,
// under its own file name; fails the test when it is missing.
void CopyFromDataSet(const std::string& path, const std::string& folder);

// The glyph font the list and line boxes of the tests use, copied into the
// folder as "glyph.xml" and "glyph.png".
void CopyGlyphFont(const std::string& folder);

}  // namespace test
