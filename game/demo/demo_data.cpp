// PLACEHOLDER until the game's start-up exists.
#include "game/demo/demo_data.h"

#include <pugixml.hpp>

#include "engine/core/resource_manager.h"
#include "engine/core/result_codes.h"

namespace demo {

// Mount walks this list up to the closing null, so a new folder must go before it.
const char* const kDemoRepositories[] = {
    "data/share/main/other", "data/share/sound", "data/share/font", "data/share/fx",
    "data/share/gui",        "data/share/demo",  "data/en",         nullptr,
};
// A document name is the folder, a space, then the file name; the folder is one of those mounted
// above.
const char kDemoWindowDescription[] = "data/share/demo demo_window.xml";

namespace {

const char kFontList[] = "data/share/font fonts.xml";
const char kStrings[] = "data/en strings.xml";
const char kSoundDescription[] = "data/share/main/other sound.xml";

// The document of that name, with one use counted, or null with `error` set.
pugi::xml_document* FetchDocument(const std::string& name, std::string& error) {
    pugi::xml_document* document = gResourceManager->GetXml(name.c_str());
    if (document == nullptr) error = "The file \"" + name + "\" is missing or is no well-formed XML.";
    return document;
}

// Balances one successful FetchDocument. Nodes taken from the document must not be used
// afterwards.
void GiveBack(pugi::xml_document* document) { gResourceManager->Release(static_cast<const void*>(document)); }

}  // namespace

bool CheckDocument(const std::string& name, std::string& error) {
    pugi::xml_document* document = FetchDocument(name, error);
    if (document == nullptr) return false;
    GiveBack(document);
    return true;
}

// The chain stops at the first step that fails, so the error text is that step's. Mount comes
// first because the later steps read from the folders it mounts. The window description is only
// checked here; DemoScene::Start loads it through the window manager.
bool DemoData::Load(std::string& error) {
    if (gResourceManager == nullptr) {
        error = "No resource manager.";
        return false;
    }
    return Mount(error) && LoadFonts(error) && LoadStrings(error) && LoadSounds(error) && LoadEffects(error) &&
           CheckDocument(kDemoWindowDescription, error);
}

bool DemoData::Mount(std::string& error) {
    for (const char* const* name = kDemoRepositories; *name != nullptr; ++name) {
        const int result = gResourceManager->Load(*name);
        // RESULT_SKIPPED counts as success beside 1; any other answer ends the mounting and names
        // the folder in the error.
        if (result != 1 && result != RESULT_SKIPPED) {
            error = "The data folder \"" + std::string(*name) + "\" is missing or empty.";
            return false;
        }
    }
    return true;
}

bool DemoData::LoadFonts(std::string& error) {
    pugi::xml_document* list = FetchDocument(kFontList, error);
    if (list == nullptr) return false;
    // The font manager ends the program on a missing font description: each
    // one is checked first.
    bool complete = true;
    // An entry without an "xml" attribute passes unchecked. The first description that cannot be
    // read ends the loop, and its name is already in the error text.
    for (const pugi::xml_node& entry : list->child("fonts").children()) {
        const pugi::xml_attribute xml = entry.attribute("xml");
        if (xml && !CheckDocument(xml.value(), error)) {
            complete = false;
            break;
        }
    }
    // The fonts are loaded before the list is given back, because the node passed in belongs to
    // that document. The list is given back on failure too, so its use count stays balanced.
    if (complete) fonts.Load(list->child("fonts"));
    GiveBack(list);
    return complete;
}

bool DemoData::LoadStrings(std::string& error) {
    pugi::xml_document* document = FetchDocument(kStrings, error);
    if (document == nullptr) return false;
    const bool loaded = strings.Load(document, 0, 0);
    GiveBack(document);
    if (!loaded) error = "The file \"" + std::string(kStrings) + "\" holds no table of texts.";
    return loaded;
}

// Only the description can make this step fail: what LoadGroup does with the two groups does not
// change the answer. Release unloads the same two group names, so the lists must stay in step.
bool DemoData::LoadSounds(std::string& error) {
    pugi::xml_document* document = FetchDocument(kSoundDescription, error);
    if (document == nullptr) return false;
    sounds.Load(document->child("sound"));
    GiveBack(document);
    sounds.LoadGroup("music");
    sounds.LoadGroup("sounds");
    return true;
}

bool DemoData::LoadEffects(std::string& error) {
    pugi::xml_document* document = FetchDocument(ZCEffectLibrary::kResourceName, error);
    if (document == nullptr) return false;
    effects.Load(document->document_element());
    GiveBack(document);
    effects.LoadResources();
    // Set only once the resources have been requested, so that Release skips the effects when
    // loading stopped at an earlier step.
    effectsLoaded = true;
    return true;
}

// DemoScene::Finish calls this even after a Load that failed halfway. The flag covers the effects
// and is cleared so that a second call leaves them alone; sounds and fonts are given back without
// such a test.
void DemoData::Release() {
    if (effectsLoaded) effects.ReleaseResources();
    effectsLoaded = false;
    sounds.UnloadGroup("music");
    sounds.UnloadGroup("sounds");
    fonts.ReleaseTextures();
}

}  // namespace demo
