// The staged data set against the names the game's code and its own
// descriptions use: windows, image and font files, string keys, sounds and
// effects. Each test lists every broken name it finds, with where it was
// named, so one run shows all of them.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/resource_entry.h"
#include "engine/core/resource_manager.h"
#include "engine/platform/render/image_decoder.h"
#include "support/file_system_root.h"
#include "support/staged_data_link.h"

namespace fs = std::filesystem;

namespace {

// The staged data set and the resource folder sit in the build tree, so the build must have run
// before these tests. The sources are read from the source tree instead.
const std::string kData = std::string(ZOR_BINARY_DIR) + "/bin/data";
const std::string kResources = std::string(ZOR_BINARY_DIR) + "/bin/Resources";
const std::string kSources = ZOR_SOURCE_DIR;

const char* const kScreenList = "data/share/main/other scenes.xml";
const char* const kHudLists[] = {"data/share/main/other gameplay_windows.xml",
                                 "data/share/main/other gameplay_windows_bowling.xml"};
const char* const kTutorials[] = {"data/share/main/other tutorial.xml", "data/share/main/other tutorial_chain.xml"};
const char* const kLanguages[] = {"en", "ru"};

// The file a resource name of the form "folder file" stands for, below the
// resource folder (where "data" is the staged data set).
std::string PathOf(const std::string& resourceName) {
    std::string path = resourceName;
    // Only the first blank turns into a slash, so a later one stays part of the file name.
    // "data/share/main/other sound.xml" becomes "data/share/main/other/sound.xml" and then kData +
    // "/share/main/other/sound.xml", as substr(4) drops "data" and keeps the slash.
    const size_t blank = path.find(' ');
    if (blank != std::string::npos) path[blank] = '/';
    if (path.rfind("data/", 0) == 0) return kData + path.substr(4);
    return kResources + "/" + path;
}

std::string Relative(const fs::path& path) { return fs::relative(path, kData).generic_string(); }

std::string Join(const std::vector<std::string>& faults) {
    std::ostringstream out;
    for (const std::string& fault : faults) out << "\n  " << fault;
    return out.str();
}

// Visits the elements below the node in document order, a parent before its children. The node
// passed in is not visited itself, so a call on document_element() leaves out the root's own
// attributes and text. Comments and text nodes are passed over.
void Walk(const pugi::xml_node& node, const std::function<void(const pugi::xml_node&)>& visit) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        visit(child);
        Walk(child, visit);
    }
}

// Every XML description of the staged shared data (the string tables live
// in the language folders and are checked on their own).
std::vector<fs::path> SharedDescriptions() {
    std::vector<fs::path> out;
    for (const auto& entry : fs::recursive_directory_iterator(kData + "/share")) {
        const std::string extension = entry.path().extension().string();
        if (entry.is_regular_file() && (extension == ".xml" || extension == ".plist")) out.push_back(entry.path());
    }
    // Directory iteration has no fixed order. Sorting keeps the fault lists the same from run to
    // run, and also settles which file a string key is reported from, because the first one to
    // name it is kept.
    std::sort(out.begin(), out.end());
    return out;
}

// The game's own sources.
struct Source {
    std::string path;
    std::string text;
};

std::vector<Source> GameSources() {
    std::vector<Source> out;
    for (const auto& entry : fs::recursive_directory_iterator(kSources + "/game")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        out.push_back({fs::relative(entry.path(), kSources).generic_string(), text.str()});
    }
    std::sort(out.begin(), out.end(), [](const Source& a, const Source& b) { return a.path < b.path; });
    return out;
}

// Each match of the pattern: the source and the first non-empty group.
void EachLiteral(const std::vector<Source>& sources, const std::regex& pattern,
                 const std::function<void(const Source&, const std::string&)>& use) {
    for (const Source& source : sources) {
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), pattern), end; it != end; ++it) {
            // Group 0 is the whole match, so the search starts at 1. A pattern with alternatives
            // fills one group and leaves the others unmatched; the break hands on a single value
            // per match. An empty literal counts as matched and is passed on too.
            for (size_t group = 1; group < it->size(); ++group) {
                if ((*it)[group].matched) {
                    use(source, (*it)[group].str());
                    break;
                }
            }
        }
    }
}

// The values of the named string constants of the sources
// ("constexpr const char* kName = "..."", "const char kName[] = "..."").
std::multimap<std::string, std::string> StringConstants(const std::vector<Source>& sources) {
    // Different sources may give the same constant name different values, so the multimap keeps
    // each of them and the caller checks them all.
    std::multimap<std::string, std::string> out;
    // Takes a name starting with k, optional brackets, an equals sign and then a literal at once:
    // kName[] = "title" gives kName and title, while kName = Pick("title") gives nothing.
    const std::regex definition(R"re(\b(k[A-Za-z0-9_]+)\s*(?:\[\])?\s*=\s*"([^"]*)")re");
    for (const Source& source : sources) {
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), definition), end; it != end; ++it) {
            out.emplace((*it)[1].str(), (*it)[2].str());
        }
    }
    return out;
}

struct WindowList {
    std::set<std::string> names;
    // The "ID" of every widget of each window's description.
    std::map<std::string, std::set<int>> widgetIds;
    // Problems met while loading. The tests that load a list copy them into their own, so a broken
    // window list fails the test instead of just shrinking the set of names.
    std::vector<std::string> faults;
};

// The windows of a window list, each description loaded as XML.
WindowList LoadWindowList(const std::string& listName) {
    WindowList list;
    pugi::xml_document document;
    if (!document.load_file(PathOf(listName).c_str())) {
        list.faults.push_back(listName + ": not loaded");
        return list;
    }
    for (const pugi::xml_node& item : document.document_element().children("window")) {
        const std::string file = item.attribute("file").value();
        pugi::xml_document window;
        if (!window.load_file(PathOf(file).c_str())) {
            list.faults.push_back(listName + ": \"" + file + "\" not loaded");
            continue;
        }
        const std::string name = window.document_element().attribute("_name").value();
        if (name.empty()) list.faults.push_back(file + ": window without a \"_name\"");
        if (!list.names.insert(name).second) list.faults.push_back(file + ": window \"" + name + "\" named twice");
        // Indexing creates the entry even for a window without widgets, so the tutorial check can
        // tell an unknown window from one that lacks the id.
        std::set<int>& ids = list.widgetIds[name];
        Walk(window.document_element(), [&](const pugi::xml_node& node) {
            // The condition tests whether the attribute exists, not its value, so ID="0" is stored
            // as 0 and a node without ID adds nothing.
            if (const pugi::xml_attribute id = node.attribute("ID")) ids.insert(id.as_int());
        });
    }
    return list;
}

// The string tables: the key of every row, with the faults of their shape.
struct StringTable {
    std::vector<std::string> keys;
    std::vector<std::string> faults;
};

// Follows Worksheet, Table, Row, Cell and Data elements and takes the first cell of a row as its
// key. pugixml answers a missing child with an empty node, so a sheet without a table simply has
// no rows.
StringTable LoadStringTable(const std::string& language) {
    StringTable table;
    const std::string path = kData + "/" + language + "/strings.xml";
    pugi::xml_document document;
    if (!document.load_file(path.c_str())) {
        table.faults.push_back(language + "/strings.xml: not loaded");
        return table;
    }
    // Counts from 1 and runs on across worksheets: after a first sheet of 10 rows, the first row
    // of the second is reported as row 11.
    int rowNumber = 0;
    for (const pugi::xml_node& sheet : document.document_element().children("Worksheet")) {
        for (const pugi::xml_node& row : sheet.child("Table").children("Row")) {
            ++rowNumber;
            std::vector<std::string> cells;
            for (const pugi::xml_node& cell : row.children("Cell")) cells.push_back(cell.child("Data").text().get());
            const std::string key = cells.empty() ? std::string() : cells.front();
            // A wrong number of cells is a fault, but the key is still kept, so the row is not
            // reported a second time as a missing translation. A row without a key is left out of
            // the table.
            if (cells.size() != 2) {
                table.faults.push_back(language + "/strings.xml row " + std::to_string(rowNumber) + " (\"" + key +
                                       "\"): " + std::to_string(cells.size()) + " cells");
            }
            if (key.empty()) {
                table.faults.push_back(language + "/strings.xml row " + std::to_string(rowNumber) + ": no key");
                continue;
            }
            table.keys.push_back(key);
        }
    }
    return table;
}

// A label text the localization translates: a lower-case name joined by
// underscores ("title_play"); numbers, formats and punctuation are shown as
// they stand.
bool LooksLikeKey(const std::string& text) {
    // The whole text must match, with at least one underscore: "title_play" and "label_2" pass,
    // while "title", "Title_play" and "title_" do not. Being static, the pattern is compiled once
    // and not for each label.
    static const std::regex key("[a-z][a-z0-9]*(_[a-z0-9]+)+");
    return std::regex_match(text, key);
}

// A resource manager over the staged data set mounted the way the game
// mounts it: the resource folder itself, the shared folder of its own
// descriptions, then the repositories of "resource_list.xml".
class DataSetReferences : public ::testing::Test {
protected:
    void SetUp() override {
        // The link is made before the manager and, in TearDown, dropped after it, so it exists for
        // as long as the manager does.
        link = std::make_unique<StagedDataLink>();
        manager = std::make_unique<ZCResourceManager>();
        // The loading screen's pictures lie in the build's encrypted archive.
        // The build writes its password beside the executable (one line).
        std::ifstream passwordFile(std::string(ZOR_BINARY_DIR) + "/bin/archive_password");
        std::string password;
        // getline leaves off the line's end, which would otherwise become part of the password. It
        // is set before the first Load so that it is already in place when the repositories are
        // mounted.
        std::getline(passwordFile, password);
        manager->SetArchivePassword(password);
        manager->Load("");
        // A fatal failure in SetUp makes gtest skip the test body, so a data set that did not
        // mount gives one failure instead of a long list of unresolved names.
        ASSERT_EQ(manager->Load("data/share/main/other"), 1);
        pugi::xml_document list;
        ASSERT_TRUE(list.load_file(PathOf("data/share/main/other resource_list.xml").c_str()));
        for (const pugi::xml_node& item : list.document_element().children()) {
            const std::string repository = item.attribute("value").value();
            if (!repository.empty()) manager->Load(repository.c_str());
        }
    }
    void TearDown() override {
        manager.reset();
        link.reset();
    }

    bool Resolves(const std::string& name) { return manager->Lookup(name.c_str()) != nullptr; }

    // The resource's bytes decode as an image the renderer takes; each name
    // is decoded once.
    bool Decodes(const std::string& name) {
        // Failures are remembered as well as successes. The caller still reports each place that
        // names a broken picture, but its bytes are fetched and decoded once.
        const auto known = decoded.find(name);
        if (known != decoded.end()) return known->second;
        bool ok = false;
        ZCResourceEntry* entry = manager->Lookup(name.c_str());
        if (entry != nullptr) {
            // GetData returns a bare pointer, so the length is taken from the entry. Release runs
            // only when bytes were obtained, which keeps the two calls paired whether or not the
            // decoding works.
            if (const uint8_t* bytes = manager->GetData(name.c_str())) {
                ZS_DECODED_IMAGE image;
                ok = DecodeImage(bytes, static_cast<size_t>(entry->GetContentSize()), image) && image.width > 0 &&
                     image.height > 0;
                manager->Release(name.c_str());
            }
        }
        decoded[name] = ok;
        return ok;
    }
    // The same for a file on disk.
    static bool FileDecodes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // The extra parentheses round the first iterator keep this from being read as a function
        // declaration. A file that cannot be opened gives no bytes and is answered with false
        // before the decoder is reached.
        const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        ZS_DECODED_IMAGE image;
        return !bytes.empty() && DecodeImage(bytes.data(), bytes.size(), image) && image.width > 0;
    }

    std::map<std::string, bool> decoded;

    std::unique_ptr<StagedDataLink> link;
    std::unique_ptr<ZCResourceManager> manager;
};

TEST_F(DataSetReferences, EveryWindowTheGameNamesIsInItsWindowList) {
    const WindowList screens = LoadWindowList(kScreenList);
    std::vector<std::string> faults = screens.faults;
    // HUD names are kept apart from the screens: a call in the sources may name either kind, but
    // the tutorials' "click." and "HUD_" values must name a HUD window.
    std::set<std::string> hud;
    for (const char* listName : kHudLists) {
        const WindowList list = LoadWindowList(listName);
        faults.insert(faults.end(), list.faults.begin(), list.faults.end());
        hud.insert(list.names.begin(), list.names.end());
    }
    ASSERT_FALSE(screens.names.empty());
    ASSERT_FALSE(hud.empty());
    auto known = [&](const std::string& name) {
        return screens.names.count(name) > 0 || hud.count(name) > 0;
    };

    const std::vector<Source> sources = GameSources();
    const auto constants = StringConstants(sources);
    // The window manager's calls, and the windows' own helpers that show a
    // window by name (the pause menu's confirmations, the title's and the
    // options' sub-windows).
    const std::regex call(
        R"re(\b(?:Show|Hide|Open|Close|QueueWindow|FindWindow|FindVisibleWindow|ShowConfirm|ShowConfirmWithResult|Refresh|FadeToBlack|Ask|ShowWithReturn|OpenSubWindow)\(\s*(?:"([^"]*)"|(k[A-Za-z0-9_]+)\b))re");
    int named = 0;
    EachLiteral(sources, call, [&](const Source& source, const std::string& found) {
        std::vector<std::string> names;
        // The pattern strips the quotes, so a leading k marks a constant. With kTitle = "title" in
        // one source and "menu" in another, Open(kTitle) checks both values. A constant with no
        // known literal leaves names empty and is not checked.
        if (found.rfind('k', 0) == 0 && constants.count(found) > 0) {
            for (auto [it, end] = constants.equal_range(found); it != end; ++it) names.push_back(it->second);
        } else if (found.rfind('k', 0) != 0) {
            names.push_back(found);
        }
        for (const std::string& name : names) {
            ++named;
            const bool ok = known(name);
            if (!ok) faults.push_back(source.path + ": window \"" + name + "\"");
        }
    });
    // A list of names walked by a loop whose body hands each to such a call
    // ("for (const char* name : {"title", ...}) windows->Open(name);").
    const std::regex loop(
        R"re(for\s*\(\s*const\s+char\s*\*\s*([A-Za-z_]+)\s*:\s*\{([^}]*)\}\s*\)\s*\{?\s*[^;]*?\b(?:Show|Hide|Open|Close|QueueWindow|FindWindow|Refresh)\(\s*([A-Za-z_]+)\b)re");
    const std::regex literal(R"re("([^"]*)")re");
    int listed = 0;
    for (const Source& source : sources) {
        for (std::sregex_iterator it(source.text.begin(), source.text.end(), loop), end; it != end; ++it) {
            // The pattern accepts any identifier in the call, so the loop variable and the
            // argument are compared here; a loop that opens something other than its variable is
            // passed over.
            if ((*it)[1].str() != (*it)[3].str()) continue;
            const std::string names = (*it)[2].str();
            // Group 2 is the text between the braces: from "title", "options" the literals title
            // and options are checked in turn. The iterator refers to names without copying it, so
            // the string must outlive the loop.
            for (std::sregex_iterator n(names.begin(), names.end(), literal), last; n != last; ++n) {
                ++named;
                // Counted on its own, since the direct calls alone could push named past its bound
                // and hide that the loop pattern no longer matches.
                ++listed;
                if (!known((*n)[1].str())) faults.push_back(source.path + ": window \"" + (*n)[1].str() + "\" (listed)");
            }
        }
    }
    // A pattern that matches nothing would leave the fault list empty and the test green. These
    // bounds turn that into a failure, without stopping the tutorial checks below.
    EXPECT_GT(named, 10) << "the window calls of the sources were not found";
    EXPECT_GT(listed, 0) << "the title windows' list was not found";

    // The tutorials open and close screens ("open.<window>",
    // "close.<window>") and point at HUD windows ("HUD_<window>",
    // "click.<window>.<id>").
    for (const char* tutorialName : kTutorials) {
        pugi::xml_document document;
        if (!document.load_file(PathOf(tutorialName).c_str())) {
            faults.push_back(std::string(tutorialName) + ": not loaded");
            continue;
        }
        Walk(document.document_element(), [&](const pugi::xml_node& node) {
            for (const pugi::xml_attribute& attribute : node.attributes()) {
                const std::string value = attribute.value();
                std::string name;
                bool isHud = false;
                for (const char* prefix : {"open.", "close."}) {
                    if (value.rfind(prefix, 0) == 0) name = value.substr(std::string(prefix).size());
                }
                // "open.pack.<n>.level.<m>" starts a level, not a window.
                if (name.rfind("pack.", 0) == 0) name.clear();
                if (value.rfind("click.", 0) == 0) {
                    // Takes what stands between the first two dots: in "click.bonus.12" the second
                    // dot is at 11, so 11 - 6 = 5 characters give "bonus". With no second dot the
                    // count is larger than the text and substr takes the rest.
                    name = value.substr(6, value.find('.', 6) - 6);
                    isHud = true;
                }
                if (value.rfind("HUD_", 0) == 0) {
                    name = value.substr(4);
                    isHud = true;
                }
                if (name.empty()) continue;
                const bool ok = isHud ? hud.count(name) > 0 : known(name);
                if (!ok) faults.push_back(std::string(tutorialName) + ": window \"" + name + "\"");
            }
        });
    }
    EXPECT_TRUE(faults.empty()) << "windows named but not in the window lists:" << Join(faults);
}

// "<window>.<decimal id>": false for any other text.
bool SplitWidgetText(const std::string& text, std::string& window, int& id) {
    // Nine digits at most keep stoi within a 32-bit int. "bonus.12" gives bonus and 12; "bonus",
    // "bonus.x" and "bonus.1.2" are refused. window and id are written only on success.
    static const std::regex form(R"(([A-Za-z0-9_]+)\.([0-9]{1,9}))");
    std::smatch match;
    if (!std::regex_match(text, match, form)) return false;
    window = match[1].str();
    id = std::stoi(match[2].str());
    return true;
}

TEST_F(DataSetReferences, TheTutorialsNameWidgetsTheirWindowsHave) {
    const WindowList screens = LoadWindowList(kScreenList);
    std::vector<std::string> faults = screens.faults;
    std::map<std::string, std::set<int>> hud;
    for (const char* listName : kHudLists) {
        const WindowList list = LoadWindowList(listName);
        faults.insert(faults.end(), list.faults.begin(), list.faults.end());
        // A window found in both HUD lists gets the widgets of both, so an id is accepted when
        // either description has it.
        for (const auto& [name, ids] : list.widgetIds) hud[name].insert(ids.begin(), ids.end());
    }
    ASSERT_FALSE(hud.empty());
    int checked = 0;
    // Reports at most one fault per text: a wrong form, then an unknown window, then an unknown
    // id. Only texts of the right form are counted, which the bound at the end relies on.
    auto check = [&](const std::map<std::string, std::set<int>>& windows, const std::string& where,
                     const std::string& text) {
        std::string window;
        int id = 0;
        if (!SplitWidgetText(text, window, id)) {
            faults.push_back(where + ": \"" + text + "\" is no window name, dot and widget id");
            return;
        }
        ++checked;
        const auto found = windows.find(window);
        if (found == windows.end()) {
            faults.push_back(where + ": \"" + text + "\": no window \"" + window + "\"");
        } else if (found->second.count(id) == 0) {
            faults.push_back(where + ": \"" + text + "\": window \"" + window + "\" has no widget " + std::to_string(id));
        }
    };
    for (const char* tutorialName : kTutorials) {
        pugi::xml_document document;
        if (!document.load_file(PathOf(tutorialName).c_str())) {
            faults.push_back(std::string(tutorialName) + ": not loaded");
            continue;
        }
        int index = 0;
        for (const pugi::xml_node& step : document.document_element().children("step")) {
            const std::string where = std::string(tutorialName) + " step " + std::to_string(index++);
            // A HUD button's click ("click.<window>.<id>") opens or completes
            // a step.
            for (const pugi::xml_attribute& attribute : step.attributes()) {
                const std::string value = attribute.value();
                if (value.rfind("click.", 0) == 0) check(hud, where + " @" + attribute.name(), value.substr(6));
            }
            // The screens lock or hide their own widgets.
            for (const char* list : {"disable_gui", "hide_gui"}) {
                for (const pugi::xml_node& item : step.child(list).children()) {
                    if (item.type() != pugi::node_element) continue;
                    check(screens.widgetIds, where + " " + list, item.attribute("value").value());
                }
            }
        }
        if (index == 0) faults.push_back(std::string(tutorialName) + ": no steps");
    }
    EXPECT_GE(checked, 3) << "hardly any widget named by the tutorials";
    EXPECT_TRUE(faults.empty() && checked > 0) << "tutorial widgets not in their windows:" << Join(faults);
}

TEST_F(DataSetReferences, EveryFileADescriptionNamesResolves) {
    // The value must end in one of these extensions, in either case, with something before the
    // dot; "Menu.PNG" counts and ".png" does not. Values of another form are ignored, so plain
    // words and numbers never reach the lookup.
    static const std::regex file(R"(.+\.(png|jpg|tga|ttf|xml|ogg|wav))", std::regex::icase);
    static const std::regex picture(R"(.+\.(png|jpg|tga))", std::regex::icase);
    std::vector<std::string> faults;
    int named = 0;
    int pictures = 0;
    for (const fs::path& path : SharedDescriptions()) {
        pugi::xml_document document;
        if (!document.load_file(path.c_str())) {
            faults.push_back(Relative(path) + ": not loaded");
            continue;
        }
        auto check = [&](const std::string& where, const std::string& value) {
            if (!std::regex_match(value, file)) return;
            ++named;
            // A path without a blank is a file on disk below the resource
            // folder (the loading screen's splashes); the rest are resource
            // names.
            const bool onDisk = value.find(' ') == std::string::npos && value.find('/') != std::string::npos;
            if (onDisk ? !fs::is_regular_file(PathOf(value)) : !Resolves(value)) {
                faults.push_back(Relative(path) + " " + where + ": \"" + value + "\"");
                return;
            }
            // A picture must also be a texture the renderer can make.
            if (!std::regex_match(value, picture)) return;
            ++pictures;
            if (onDisk ? !FileDecodes(PathOf(value)) : !Decodes(value)) {
                faults.push_back(Relative(path) + " " + where + ": \"" + value + "\" does not decode as an image");
            }
        };
        Walk(document.document_element(), [&](const pugi::xml_node& node) {
            for (const pugi::xml_attribute& attribute : node.attributes()) {
                check(std::string(node.name()) + "@" + attribute.name(), attribute.value());
            }
            // A property list keeps its strings as element text and not in attributes, so the text
            // of each element is checked as well.
            check(node.name(), node.text().get());
        });
    }
    // The level packs' own pictures lie in the pack's folder.
    int packs = 0;
    for (const auto& entry : fs::directory_iterator(kResources)) {
        const fs::path description = entry.path() / "Description.xml";
        if (!fs::exists(description)) continue;
        ++packs;
        pugi::xml_document document;
        if (!document.load_file(description.c_str())) {
            faults.push_back(description.string() + ": not loaded");
            continue;
        }
        const std::string folder = entry.path().filename().string();
        Walk(document.document_element(), [&](const pugi::xml_node& node) {
            for (const pugi::xml_attribute& attribute : node.attributes()) {
                const std::string value = attribute.value();
                if (!std::regex_match(value, picture)) continue;
                ++pictures;
                // The pack's own pictures lie in its folder; the fonts' are
                // the data set's.
                const fs::path own = entry.path() / value;
                // The pack's own file wins when it exists; otherwise the value is taken as a
                // resource name. Decodes is false for an unknown name too, so one message covers a
                // missing and an unreadable picture.
                if (fs::exists(own) ? !FileDecodes(own.string()) : !Decodes(value)) {
                    faults.push_back(folder + "/Description.xml " + node.name() + "@" + attribute.name() + ": \"" +
                                     value + "\" does not decode as an image");
                }
            }
        });
    }
    EXPECT_GE(packs, 2) << "no level packs staged";
    EXPECT_GT(named, 100) << "the descriptions named hardly any file";
    EXPECT_GT(pictures, 50) << "the descriptions named hardly any picture";
    EXPECT_TRUE(faults.empty()) << "files named but not in the data set:" << Join(faults);
}

TEST_F(DataSetReferences, EveryStringKeyHasARowInEachLanguage) {
    // key -> where it is named
    std::map<std::string, std::string> keys;
    // emplace leaves an existing entry alone, so a key used in many places is listed once, with
    // the first place that named it.
    auto use = [&](const std::string& key, const std::string& where) { keys.emplace(key, where); };

    for (const fs::path& path : SharedDescriptions()) {
        pugi::xml_document document;
        // Skipped without a fault, since EveryFileADescriptionNamesResolves already reports
        // descriptions that do not load.
        if (!document.load_file(path.c_str())) continue;
        const std::string file = path.filename().string();
        Walk(document.document_element(), [&](const pugi::xml_node& node) {
            const std::string text = node.attribute("TEXT").value();
            // TEXT may hold a plain text as well as a key, so its form decides. The values
            // gathered below are taken as keys whatever they look like.
            if (LooksLikeKey(text)) use(text, Relative(path));
            // The settings of windows and HUD panels: words and formats the
            // code translates.
            const std::string key = node.attribute("key").value();
            const std::string value = node.attribute("value").value();
            if ((key.rfind("word_", 0) == 0 || key == "effect_text") && !value.empty()) use(value, Relative(path));
            if (file == "trophies.xml" && std::string(node.name()) == "trophy") {
                // Not tested for being empty: a trophy lacking either attribute adds an empty key,
                // which the loop over the languages reports. Optional attributes, such as an
                // item's annotation, are tested first.
                use(node.attribute("name").value(), Relative(path));
                use(node.attribute("desc").value(), Relative(path));
            }
            // The gameplay's bonus texts, and the shop tiles' item types,
            // which the tiles translate as their title.
            // A bonus without a text (the level's finish) shows none.
            if (file == "gameplay_settings.xml" && std::string(node.name()) == "bonus" &&
                !node.attribute("text").empty()) {
                use(node.attribute("text").value(), Relative(path));
            }
            // The name "item" alone is not enough, as the shop's list uses it too; here only items
            // directly below gPages have their type translated.
            if (std::string(node.name()) == "item" && std::string(node.parent().name()) == "gPages" &&
                !node.attribute("type").empty()) {
                use(node.attribute("type").value(), Relative(path));
            }
            if (file == "shop_items.xml" && std::string(node.name()) == "item") {
                use(node.attribute("name").value(), Relative(path));
                if (!node.attribute("annotation").empty()) use(node.attribute("annotation").value(), Relative(path));
            }
        });
    }
    // The level packs' names.
    if (fs::exists(kResources)) {
        for (const auto& entry : fs::directory_iterator(kResources)) {
            const fs::path description = entry.path() / "Description.xml";
            if (!fs::exists(description)) continue;
            pugi::xml_document document;
            if (!document.load_file(description.c_str())) continue;
            for (const pugi::xml_node& pack : document.document_element().children("pack")) {
                use(pack.attribute("name").value(), entry.path().filename().string() + "/Description.xml");
            }
        }
    }
    // The window title of each edition.
    {
        pugi::xml_document editions;
        if (editions.load_file(PathOf("data/share/main/other editions.plist").c_str())) {
            int titles = 0;
            // A property list writes a key element and then its value as the next sibling, so the
            // title is one step on from the matching key. A value that is not a string is passed
            // over and not counted.
            for (pugi::xpath_node key : editions.select_nodes("//key[text()='window_title']")) {
                const pugi::xml_node value = key.node().next_sibling();
                if (std::string(value.name()) != "string") continue;
                ++titles;
                use(value.text().get(), "editions.plist window_title");
            }
            EXPECT_GT(titles, 0) << "no edition names its window title";
        } else {
            ADD_FAILURE() << "editions.plist not loaded";
        }
    }
    // The keys the code translates itself.
    const std::regex call(R"re(\b(?:TranslateScreenText|TranslateWide|Translate|Localized|Widen)\(\s*"([^"]+)")re");
    const std::vector<Source> sources = GameSources();
    EachLiteral(sources, call, [&](const Source& source, const std::string& key) {
        use(key, source.path);
    });
    // Sample keys that the search above must have gathered. A pattern or attribute that no longer
    // matches would drop its keys silently and leave nothing to report.
    for (const char* key : {"title_txt_hello_player", "profiles_txt_default_name", "label_change_player",
                            "game_txt_level_number", "player_joker_amount", "player_shuffle_amount",
                            "player_undo_amount", "player_slots_amount", "bonus_txt_joker"}) {
        EXPECT_EQ(keys.count(key), 1u) << key << " was not found where it is used";
    }

    std::vector<std::string> faults;
    for (const char* language : kLanguages) {
        const StringTable table = LoadStringTable(language);
        const std::set<std::string> rows(table.keys.begin(), table.keys.end());
        for (const auto& [key, where] : keys) {
            if (key.empty()) {
                faults.push_back(where + ": an empty key");
                continue;
            }
            if (rows.count(key) == 0) faults.push_back(std::string(language) + ": \"" + key + "\" (" + where + ")");
        }
    }
    EXPECT_TRUE(faults.empty()) << "string keys without a row:" << Join(faults);
}

TEST_F(DataSetReferences, TheStringTablesHaveTwoCellsARowAndTheSameKeysOnce) {
    std::vector<std::string> faults;
    std::map<std::string, std::set<std::string>> keysOf;
    for (const char* language : kLanguages) {
        const StringTable table = LoadStringTable(language);
        faults.insert(faults.end(), table.faults.begin(), table.faults.end());
        EXPECT_GT(table.keys.size(), 100u) << language;
        std::map<std::string, int> seen;
        for (const std::string& key : table.keys) {
            // Comparing with 2 reports a repeated key once: a third or fourth row raises the count
            // past 2 and adds no further fault.
            if (++seen[key] == 2) faults.push_back(std::string(language) + "/strings.xml: \"" + key + "\" twice");
        }
        keysOf[language].insert(table.keys.begin(), table.keys.end());
    }
    for (const char* language : kLanguages) {
        for (const char* other : kLanguages) {
            // Each pair is compared in both directions, en against ru and ru against en, so a key
            // missing on either side is found. A language against itself finds nothing, as its own
            // keys are present.
            for (const std::string& key : keysOf[language]) {
                if (keysOf[other].count(key) == 0) {
                    faults.push_back(std::string(other) + "/strings.xml: no \"" + key + "\" (in " + language + ")");
                }
            }
        }
    }
    EXPECT_TRUE(faults.empty()) << "string table faults:" << Join(faults);
}

TEST_F(DataSetReferences, EverySoundAndEffectPlayedIsDescribed) {
    std::set<std::string> sounds;
    std::set<std::string> music;
    {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(PathOf("data/share/main/other sound.xml").c_str()));
        for (const pugi::xml_node& group : document.document_element().children("group")) {
            // The group called "sounds" is the one the checks below use; items of any other group
            // go into music, so a music track named as a sound is a fault.
            std::set<std::string>& into = std::string(group.attribute("name").value()) == "sounds" ? sounds : music;
            for (const pugi::xml_node& item : group.children()) into.insert(item.attribute("name").value());
        }
    }
    std::set<std::string> effects;
    {
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(PathOf("data/share/fx fx.xml").c_str()));
        for (const pugi::xml_node& effect : document.document_element().children("effect")) {
            effects.insert(effect.attribute("name").value());
        }
    }
    ASSERT_FALSE(sounds.empty());
    ASSERT_FALSE(effects.empty());

    std::vector<std::string> faults;
    int named = 0;
    auto sound = [&](const std::string& name, const std::string& where) {
        ++named;
        if (sounds.count(name) == 0) faults.push_back(where + ": sound \"" + name + "\"");
    };
    auto effect = [&](const std::string& name, const std::string& where) {
        ++named;
        if (effects.count(name) == 0) faults.push_back(where + ": effect \"" + name + "\"");
    };
    for (const fs::path& path : SharedDescriptions()) {
        const std::string file = path.filename().string();
        // These two describe the sounds and effects rather than use them, so their own settings
        // are not read as uses.
        if (file == "sound.xml" || file == "fx.xml") continue;
        pugi::xml_document document;
        if (!document.load_file(path.c_str())) continue;
        Walk(document.document_element(), [&](const pugi::xml_node& node) {
            if (!node.attribute("sound").empty()) sound(node.attribute("sound").value(), Relative(path));
            const std::string key = node.attribute("key").value();
            const std::string value = node.attribute("value").value();
            // A prefix test, so "sound", "sounds" and "sound_win" count alike; the same holds for
            // "particle" below. An empty value names no sound and is skipped.
            if (key.rfind("sound", 0) == 0 && !value.empty()) sound(value, Relative(path));
            if (key.rfind("particle", 0) == 0 && !value.empty()) effect(value, Relative(path));
        });
    }
    const std::vector<Source> sources = GameSources();
    // Both PlaySound("win") and PlaySound("sounds", "win") give win. A call with another group as
    // its first argument does not match, nor does a name held in a variable.
    EachLiteral(sources, std::regex(R"re(\bPlaySound\(\s*(?:"sounds"\s*,\s*)?"([^"]+)"\s*\))re"),
                [&](const Source& source, const std::string& name) {
                    sound(name, source.path);
                });
    // Needs the receiver to be written effects->, since Get, Start and Stop are common names. No
    // closing parenthesis is asked for, so calls with further arguments match as well.
    EachLiteral(sources, std::regex(R"re(effects->(?:Get|Start|Stop)\(\s*"([^"]+)")re"),
                [&](const Source& source, const std::string& name) {
                    effect(name, source.path);
                });
    EXPECT_GT(named, 20) << "hardly any sound or effect was found";
    EXPECT_TRUE(faults.empty()) << "sounds and effects played but not described:" << Join(faults);
}

}  // namespace
