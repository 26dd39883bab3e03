/*
 * Copies files from the staged data set into a test's own folder. Both copy functions go through
 * CopyAs, which takes the target name separately so that a file can be renamed on the way.
 */
#include "gui/support/data_set.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace test {

std::string DataSetFolder() { return std::string(ZOR_BINARY_DIR) + "/bin/data"; }

namespace {

void CopyAs(const std::string& path, const std::string& folder, const std::string& name) {
    const fs::path source = fs::path(DataSetFolder()) / path;
    // ASSERT_TRUE returns from CopyAs alone, so the caller goes on with the test marked failed.
    ASSERT_TRUE(fs::exists(source)) << source;
    fs::copy_file(source, fs::path(folder) / name, fs::copy_options::overwrite_existing);
}

}  // namespace

void CopyFromDataSet(const std::string& path, const std::string& folder) {
    CopyAs(path, folder, fs::path(path).filename().string());
}

void CopyGlyphFont(const std::string& folder) {
    CopyAs("share/font/font_small_glyph.xml", folder, "glyph.xml");
    CopyAs("share/font/font_small.png", folder, "glyph.png");
}

}  // namespace test
