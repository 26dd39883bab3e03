#pragma once

// PLACEHOLDER until the game's start-up exists: the shipped data the engine
// demo runs on.

#include <string>

#include "engine/graphics/effect_library.h"
#include "engine/graphics/font_manager.h"
#include "engine/graphics/localization.h"
#include "engine/platform/sound/sound_library.h"

namespace demo {

// The data set's fonts, English texts, sounds and effects, read through the
// application's resource manager from the staged data folders. Every
// description is checked before an engine loader sees it, so that missing
// or broken data is reported here (and the demo ends with status 1) rather
// than by the loaders' own fatal end.
class DemoData {
public:
    DemoData() = default;
    DemoData(const DemoData&) = delete;
    DemoData& operator=(const DemoData&) = delete;

    // Mounts the folders and loads everything; false with `error` naming
    // what is missing.
    bool Load(std::string& error);
    // Gives the sounds and the effects' and fonts' textures back (before the
    // renderer and the sound system go).
    void Release();

    ZCFontManager fonts;
    ZCLocalization strings;
    ZCSoundLibrary sounds;
    ZCEffectLibrary effects;

private:
    bool Mount(std::string& error);
    bool LoadFonts(std::string& error);
    bool LoadStrings(std::string& error);
    bool LoadSounds(std::string& error);
    bool LoadEffects(std::string& error);

    bool effectsLoaded = false;
};

// The folders of the staged data set the demo reads.
extern const char* const kDemoRepositories[];
// The demo window's description.
extern const char kDemoWindowDescription[];

// True when the resource manager gives a well-formed document of that name;
// otherwise false with `error` set. The check's use is given back.
bool CheckDocument(const std::string& name, std::string& error);

}  // namespace demo
