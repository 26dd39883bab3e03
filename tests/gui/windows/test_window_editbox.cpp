/*
 * Tests the edit box window from real key events to the answer callback. A key travels as an SDL
 * event through the message pump into the input state and from there through the manager to the
 * focused line box; the window then decides from the text, and from a validator if one is set,
 * whether OK is enabled, the hint is shown and which colour the text has. A button hands the text
 * to the answer callback and hides the window. Keys only reach the line box after a show and one
 * frame, which give it the focus.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "engine/gui/windows/window_editbox.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/message_pump.h"
#include "gui/support/data_set.h"
#include "gui/support/window_fixture.h"
#include "platform/support/sdl_events.h"

using test::gWindowLog;
using ZOR::ZC_GUI_BUTTON5;

namespace {

constexpr uint32_t kWhite = 0xFFFFFFFFu;
constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
// Alpha is the top byte, so this blue is half transparent; using it as the error colour shows that
// the alpha digits of a setting are read as well.
constexpr uint32_t kDimBlue = 0x800000FFu;

// Line box 2 at (512, 344) on the screen, OK 3 at (452, 404), cancel 4 at
// (572, 404), hint 5 below them; the window rests at the screen's centre.
const char* const kWidgets =
    "<GUI>"
    "<LINEBOX ID='2' TEXTURE='gui_linebox.png' FONT='font_small_glyph.xml' FONT_TEXTURE='font_small.png'>"
    "<POSITION>0 -40</POSITION></LINEBOX>"
    "<BUTTON5 ID='3' TEXTURE='gui_button5.png'><POSITION>-60 20</POSITION></BUTTON5>"
    "<BUTTON5 ID='4' TEXTURE='gui_button5.png'><POSITION>60 20</POSITION></BUTTON5>"
    "<WLABEL ID='5' FONT='font_small.xml' FONT_TEXTURE='font_small.png' TEXT='taken'>"
    "<POSITION>0 70</POSITION></WLABEL>"
    "</GUI>";

// The momental types keep the window at its resting place from the first frame, so fixed screen
// points can be clicked without waiting for a slide.
std::string Description(const std::string& name, const std::string& gui, const std::string& settings) {
    return "<window _type='G_WINDOW_EDITBOX' _name='" + name +
           "' _typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL' _modal='1'>" + gui + settings + "</window>";
}

// The game's default factory for the one class these tests need.
ZCWindow* MakeEditbox(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    // Another type gives null, which is how a factory tells the manager that it has no such class.
    if (std::string(root.attribute("_type").value()) != "G_WINDOW_EDITBOX") return nullptr;
    auto* window = new ZCWindow_Editbox();
    window->Load(root);
    return window;
}

// The count is needed beside the flag, because a cancel delivers false, which is also the starting
// value.
struct Answers {
    int count = 0;
    bool ok = false;
    std::wstring text;
};

void OnAnswer(intptr_t user, bool ok, const std::wstring& text) {
    auto* answers = reinterpret_cast<Answers*>(user);
    ++answers->count;
    answers->ok = ok;
    answers->text = text;
}

struct Validator {
    std::vector<std::wstring> seen;
    // The rejected text can be reached by typing and by deleting, and left in both directions, so
    // the tests can cross the boundary either way.
    std::wstring rejected = L"ab";
};

bool Validate(intptr_t user, const std::wstring& text) {
    auto* validator = reinterpret_cast<Validator*>(user);
    validator->seen.push_back(text);
    return text != validator->rejected;
}

class Editbox : public test::WindowFixture {
protected:
    // Textures, fonts and descriptions go into the folder before it is mounted, and the window is
    // loaded last because its widgets need them all.
    void SetUp() override {
        WindowFixture::SetUp();
        for (const char* texture : {"gui_linebox.png", "gui_button5.png"}) {
            test::CopyFromDataSet(std::string("share/gui/") + texture, folder);
        }
        for (const char* font : {"font_small.xml", "font_small_glyph.xml", "font_small.png"}) {
            test::CopyFromDataSet(std::string("share/font/") + font, folder);
        }
        WriteDescription("editbox.xml",
                         Description("editbox", kWidgets,
                                     "<settings><item key='text_color' value='FF00FF00'/>"
                                     "<item key='text_color_error' value='800000FF'/></settings>"));
        WriteDescription("bare.xml", Description("bare", "<GUI><BUTTON5 ID='4' TEXTURE='gui_button5.png'>"
                                                         "<POSITION>60 20</POSITION></BUTTON5></GUI>",
                                                 ""));
        MountImages();
        // Takes the place of the base fixture's manager, since this one builds edit box windows.
        // Its event callback has to be set again, or clicks would not reach the log.
        manager = std::make_unique<ZCWindowManager>(&MakeEditbox, nullptr);
        manager->SetEventCallback(0, &test::LogManagerEvent);
        editbox = LoadEditbox("editbox.xml");
        ASSERT_NE(editbox, nullptr);
        // The pointers kept here are widgets of the loaded window's tree; reloading its
        // description would leave them dangling.
        box = editbox->GetLineBox();
        ASSERT_NE(box, nullptr);
        ok = dynamic_cast<ZC_GUI_BUTTON5*>(editbox->GetGuiTree()->FindById(ZCWindow_Editbox::ID_OK));
        hint = editbox->GetGuiTree()->FindById(ZCWindow_Editbox::ID_HINT);
        ASSERT_NE(ok, nullptr);
        ASSERT_NE(hint, nullptr);
        test::PumpMessages();  // whatever the window system had queued
    }

    ZCWindow_Editbox* LoadEditbox(const std::string& file) {
        return dynamic_cast<ZCWindow_Editbox*>(manager->LoadWindow(file));
    }

    // Shown, and fully so after one frame (the line box then has the focus).
    void ShowEditbox(const std::string& name = "editbox") {
        manager->Show(name, true);
        Frames(1);
    }

    // One key down and up as the system delivers it: an SDL event through the
    // message pump into the input, then the manager's press (or release)
    // dispatch as the application's key callbacks run it. The character the
    // key typed.
    wchar_t Key(SDL_Keycode sym, SDL_Scancode scancode) {
        ZCInput& in = input.Get();
        // Ages the previous key first, so that this one counts as newly pressed; the same is done
        // before the release.
        in.AgeStates();
        test::PushKey(SDL_KEYDOWN, sym, scancode);
        PumpMessages(&in, nullptr);
        const int32_t key = in.lastKey;
        // Read before the next ageing and the release event, while the typed character still
        // belongs to this key.
        const wchar_t typed = in.characters[0];
        manager->OnPointerDown(key);
        in.AgeStates();
        test::PushKey(SDL_KEYUP, sym, scancode);
        PumpMessages(&in, nullptr);
        // The release matters as much as the press: the window checks the text on it, so without
        // it OK, the hint and the colour would lag behind.
        manager->OnPointerUp(key);
        return typed;
    }

    // Letters and digits typed on their own keys.
    void Type(const std::wstring& text) {
        for (wchar_t c : text) {
            if (c >= L'a' && c <= L'z') {
                Key(c, static_cast<SDL_Scancode>(SDL_SCANCODE_A + (c - L'a')));
            } else if (c >= L'1' && c <= L'9') {
                Key(c, static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (c - L'1')));
            } else {
                ADD_FAILURE() << "no key for " << static_cast<int>(c);
            }
        }
    }

    void Backspace() { Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE); }

    bool OkEnabled() const { return ok->GetState() != ZC_GUI_BUTTON5::DISABLED; }

    ZCWindow_Editbox* editbox = nullptr;
    ZOR::ZC_GUI_LINEBOX* box = nullptr;
    ZC_GUI_BUTTON5* ok = nullptr;
    ZOR::ZC_GUI_OBJECT* hint = nullptr;
};

TEST_F(Editbox, EveryShowClearsTheTextDisablesOkAndFocusesTheLineBox) {
    ShowEditbox();
    EXPECT_TRUE(box->HasFocus());
    EXPECT_FALSE(OkEnabled());
    EXPECT_FALSE(hint->IsVisible());  // the description's label starts hidden by the show
    EXPECT_EQ(box->GetTextColor(), kGreen);

    // The focus lock: a press elsewhere leaves the focus with the line box.
    EXPECT_TRUE(ClickAt(100, 100));
    EXPECT_TRUE(box->HasFocus());
    Type(L"abc");
    EXPECT_EQ(editbox->GetText(), L"abc");
    EXPECT_TRUE(OkEnabled());

    manager->Hide("editbox", true);
    Frames(2);
    ASSERT_EQ(manager->FindVisibleWindow("editbox"), nullptr);
    ShowEditbox();
    EXPECT_EQ(editbox->GetText(), L"");
    EXPECT_EQ(box->GetCaret(), 0);
    EXPECT_FALSE(OkEnabled());
    // Typing works again without a click, so the second show has given the focus back.
    Type(L"z");
    EXPECT_EQ(editbox->GetText(), L"z");
}

// Each step continues from the text the one before it left. Only ab is rejected, which disables
// OK, shows the hint and switches to the error colour. Empty text disables OK too, but counts as
// unfinished rather than wrong, so the hint stays hidden and the colour normal.
TEST_F(Editbox, ValidatorDecidesOkHintAndColourAfterEveryKey) {
    Validator validator;
    editbox->SetValidator(reinterpret_cast<intptr_t>(&validator), &Validate);
    ShowEditbox();
    struct Step {
        const char* what;
        const wchar_t* text;
        bool ok;
        bool hint;
        uint32_t colour;
    };
    const Step steps[] = {
        {"a", L"a", true, false, kGreen},        {"b", L"ab", false, true, kDimBlue},
        {"c", L"abc", true, false, kGreen},      {"back", L"ab", false, true, kDimBlue},
        {"back", L"a", true, false, kGreen},     {"b", L"ab", false, true, kDimBlue},
        {"back", L"a", true, false, kGreen},     {"back", L"", false, false, kGreen},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (std::string(s.what) == "back") {
            Backspace();
        } else {
            Type(pugi::as_wide(s.what));
        }
        EXPECT_EQ(editbox->GetText(), s.text);
        EXPECT_EQ(OkEnabled(), s.ok);
        EXPECT_EQ(hint->IsVisible(), s.hint);
        EXPECT_EQ(box->GetTextColor(), s.colour);
    }
    // Asked once per key release, never for the empty text.
    EXPECT_EQ(validator.seen,
              (std::vector<std::wstring>{L"a", L"ab", L"abc", L"ab", L"a", L"ab", L"a"}));

    // Rejected text, then a fresh show: the colour and the hint start over.
    Type(L"ab");
    ASSERT_EQ(box->GetTextColor(), kDimBlue);
    manager->Hide("editbox", true);
    Frames(2);
    ShowEditbox();
    EXPECT_EQ(box->GetTextColor(), kGreen);
    EXPECT_FALSE(hint->IsVisible());
    EXPECT_FALSE(OkEnabled());
}

TEST_F(Editbox, WithoutValidatorAnyTextEnablesOk) {
    ShowEditbox();
    Type(L"1");
    EXPECT_TRUE(OkEnabled());
    EXPECT_FALSE(hint->IsVisible());
    Backspace();
    EXPECT_FALSE(OkEnabled());
    EXPECT_FALSE(hint->IsVisible());
}

// Each listed character comes from a key that types it (a layout's own key
// where a US keyboard would need shift) and is refused; the characters the
// list leaves out are taken.
TEST_F(Editbox, ForbiddenCharactersAreNeverInserted) {
    ShowEditbox();
    const std::wstring forbidden = L" \\*/.-+=_?&^!@#$%(){}[]|><,`~;:";
    ASSERT_EQ(forbidden.size(), 31u);
    // Compares the engine's own list as well, so a change to it has to be made here on purpose.
    ASSERT_EQ(std::wstring(kEditboxForbiddenChars), forbidden);
    for (wchar_t c : forbidden) {
        SCOPED_TRACE(static_cast<int>(c));
        // These characters have no fixed place across keyboard layouts, so they share one spare
        // scancode and only the key code says what is typed.
        const wchar_t typed = c == L' ' ? Key(SDLK_SPACE, SDL_SCANCODE_SPACE)
                                        : Key(static_cast<SDL_Keycode>(c), SDL_SCANCODE_NONUSBACKSLASH);
        EXPECT_EQ(typed, c);  // the key did type the character
        EXPECT_EQ(editbox->GetText(), L"");
        EXPECT_FALSE(OkEnabled());
    }
    for (wchar_t c : std::wstring(L"'\"\u00e9")) {
        SCOPED_TRACE(static_cast<int>(c));
        EXPECT_EQ(Key(static_cast<SDL_Keycode>(c), SDL_SCANCODE_NONUSBACKSLASH), c);
        // Unlike the loop above, this one lets the text grow, so the newest character is checked
        // at its end.
        EXPECT_EQ(editbox->GetText().back(), c);
    }
    EXPECT_EQ(editbox->GetText(), L"'\"\u00e9");
    EXPECT_TRUE(OkEnabled());
}

TEST_F(Editbox, ButtonsAnswerWithTheTextAndHide) {
    Answers answers;
    editbox->SetAnswerCallback(reinterpret_cast<intptr_t>(&answers), &OnAnswer);
    struct Case {
        int x;
        bool ok;
    };
    // The x values are the screen positions of OK and cancel. Both buttons deliver the typed text;
    // only the flag tells them apart.
    for (const Case& c : {Case{452, true}, Case{572, false}}) {
        SCOPED_TRACE(c.x);
        // The same object is cleared instead of making a new one, because the window holds its
        // address.
        answers = Answers();
        ShowEditbox();
        // A disabled OK takes no click.
        EXPECT_TRUE(ClickAt(452, 404));
        EXPECT_EQ(answers.count, 0);
        Type(L"kate");
        EXPECT_TRUE(ClickAt(c.x, 404));
        EXPECT_EQ(answers.count, 1);
        EXPECT_EQ(answers.ok, c.ok);
        EXPECT_EQ(answers.text, L"kate");
        Frames(6);
        EXPECT_EQ(manager->FindVisibleWindow("editbox"), nullptr);
    }
    EXPECT_NE(std::find(gWindowLog.begin(), gWindowLog.end(), "click.editbox.3"), gWindowLog.end());
    EXPECT_NE(std::find(gWindowLog.begin(), gWindowLog.end(), "click.editbox.4"), gWindowLog.end());

    // Another id answers nothing and the window stays.
    ShowEditbox();
    answers = Answers();
    // Called directly, since no widget carries this id and a click could not produce it.
    editbox->OnButton(7);
    Frames(6);
    EXPECT_EQ(answers.count, 0);
    EXPECT_NE(manager->FindVisibleWindow("editbox"), nullptr);

    // Without an answer callback the buttons still close the window.
    editbox->SetAnswerCallback(0, nullptr);
    Type(L"x");
    EXPECT_TRUE(ClickAt(452, 404));
    Frames(6);
    EXPECT_EQ(manager->FindVisibleWindow("editbox"), nullptr);
    EXPECT_EQ(answers.count, 0);
}

TEST_F(Editbox, MaximumLengthLimitsTyping) {
    editbox->SetMaxLength(3);
    ShowEditbox();
    // The limit is set before the show and survives the clearing of the text; d and e are then
    // refused instead of pushing out earlier letters.
    Type(L"abcde");
    EXPECT_EQ(editbox->GetText(), L"abc");
}

// The two colours are set independently, and one that is missing keeps its default, white for text
// and red for errors. Both spellings of the settings element work, and the names of the entries
// inside it do not matter.
TEST_F(Editbox, SettingsColoursAreKeyValueChildren) {
    struct Case {
        const char* settings;
        uint32_t text;
        uint32_t error;
    } cases[] = {
        {"", kWhite, kRed},
        {"<settings/>", kWhite, kRed},
        {"<settings><item key='text_color' value='FF00FF00'/></settings>", kGreen, kRed},
        {"<settings><item key='text_color_error' value='800000FF'/></settings>", kWhite, kDimBlue},
        {"<SETTINGS><c key='text_color' value='FF00FF00'/><c key='text_color_error' value='800000FF'/></SETTINGS>",
         kGreen, kDimBlue},
        // A later entry with the same key wins, as in every key and value map.
        {"<settings><i key='text_color' value='FF00FF00'/><i key='text_color' value='800000FF'/></settings>",
         kDimBlue, kRed},
        // Attributes of the element itself are not its entries.
        {"<settings text_color='FF00FF00' text_color_error='800000FF'/>", kWhite, kRed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        ZCWindow_Editbox window;
        // Loaded straight into a window, because the colours are known after reading and need no
        // manager or show.
        ASSERT_TRUE(test::LoadDescription(window, Description("w", kWidgets, c.settings)));
        EXPECT_EQ(window.GetTextColor(), c.text);
        EXPECT_EQ(window.GetErrorColor(), c.error);
    }
}

TEST_F(Editbox, MissingWidgetsAreSkipped) {
    ZCWindow_Editbox* bare = LoadEditbox("bare.xml");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetLineBox(), nullptr);
    EXPECT_EQ(bare->GetText(), L"");
    // Without a line box there is nothing to limit, and the call must simply do nothing.
    bare->SetMaxLength(4);
    Answers answers;
    bare->SetAnswerCallback(reinterpret_cast<intptr_t>(&answers), &OnAnswer);
    ShowEditbox("bare");
    // The keys have no line box to go to, so the answer below carries an empty text, while cancel
    // still answers and closes the window.
    Type(L"ab");
    EXPECT_TRUE(ClickAt(572, 404));
    EXPECT_EQ(answers.count, 1);
    EXPECT_FALSE(answers.ok);
    EXPECT_EQ(answers.text, L"");
    Frames(6);
    EXPECT_EQ(manager->FindVisibleWindow("bare"), nullptr);
}

}  // namespace
