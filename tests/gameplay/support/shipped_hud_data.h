#pragma once

#include <initializer_list>
#include <string>

class ZCFontManager;
class ZCResourceManager;

namespace test {

// What the HUD needs from the staged data set: Pack01 linked into the
// temporary resource folder, the repositories mounted (each must mount
// once), the shipped fonts loaded and the shipped editions' text read.
// Fails the test (fatally) when a repository or the font list is missing.
void LoadShippedHudData(ZCResourceManager& manager, std::initializer_list<const char*> repositories,
                        ZCFontManager& fonts, std::string& editions);

}  // namespace test
