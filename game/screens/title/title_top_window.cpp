/*
 * Draws a greeting with the player's name and highlights it while the pointer is over the area of
 * the change-player label. Settings supply colours, font names and an offset; opening the window
 * finds the fonts and measures the label, and Refresh fetches the texts. Pointer moves only pick
 * the current colour, which the next Draw uses.
 */
#include "game/screens/title/title_top_window.h"

#include <cstdlib>

#include <pugixml.hpp>

#include "engine/core/color.h"
#include "engine/core/point.h"
#include "engine/core/transform.h"
#include "engine/graphics/font_manager.h"
#include "engine/graphics/xml_font.h"
#include "engine/gui/widgets/gui_object.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/windows/relative_transform.h"
#include "engine/platform/app/input.h"
#include "game/screens/common/game_calls.h"
#include "game/screens/title/title_window.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"
#include "game/services/text/checked_format.h"

namespace {

// The greeting's alignment: centred on its point.
constexpr int kCentred = 4;

ZCXmlFont* FindFont(const std::string& name) {
    ZCFontManager* fonts = gcApp::Instance().GetFonts();
    // An empty name is not looked up, so a font missing from the settings gives null just as a
    // missing font manager does.
    return fonts != nullptr && !name.empty() ? fonts->Find(name) : nullptr;
}

}  // namespace

// Each absent attribute leaves its field unchanged, so a partial description overrides only what
// it names.
void SG_WINDOW_TITLE_TOP::OnSettings(const pugi::xml_node& settings) {
    ZS_COLOR colour;
    if (const pugi::xml_attribute a = settings.attribute("text_color")) {
        colour.ParseHex(a.as_string());
        textColor = colour.GetARGB();
        // The drawn colour follows the normal one at once; otherwise the new colour would show
        // only after a pointer move or a deactivation.
        currentColor = textColor;
    }
    if (const pugi::xml_attribute a = settings.attribute("text_color_highlight")) {
        colour.ParseHex(a.as_string());
        highlightColor = colour.GetARGB();
    }
    if (const pugi::xml_attribute a = settings.attribute("font_big")) bigFontName = a.as_string();
    if (const pugi::xml_attribute a = settings.attribute("font_med")) mediumFontName = a.as_string();
    if (const pugi::xml_attribute a = settings.attribute("shift_x")) shiftX = a.as_int();
    if (const pugi::xml_attribute a = settings.attribute("shift_y")) shiftY = a.as_int();
}

void SG_WINDOW_TITLE_TOP::OnGuiLoaded(const pugi::xml_node&) {
    ZOR::ZC_GUI_OBJECT* widget = guiTree != nullptr ? guiTree->FindById(ID_ANCHOR) : nullptr;
    // Without the anchor widget there is no hover area, and the greeting is drawn without
    // highlighting.
    anchor = widget != nullptr ? widget->GetTransform() : nullptr;
}

void SG_WINDOW_TITLE_TOP::OnOpened() {
    bigFont = FindFont(bigFontName);
    mediumFont = FindFont(mediumFontName);
    changeLabel = TranslateScreenText("label_change_player");
    if (bigFont != nullptr && mediumFont != nullptr) {
        // Half sizes, because the hover area extends equally to both sides of its centre: a label
        // 120 wide and 30 high gives 60 and 15. Both fonts must have been found, else the earlier
        // values stay.
        halfWidth = 0.5f * static_cast<float>(static_cast<int32_t>(mediumFont->GetLineWidth(changeLabel.c_str())));
        halfHeight = 0.5f * static_cast<float>(mediumFont->GetLineHeight());
    }
}

// Keeps the greeting as an unfilled format and the name beside it, so a changed profile shows only
// after another Refresh. Without a profile a translated default name stands in.
void SG_WINDOW_TITLE_TOP::Refresh() {
    greeting = TranslateScreenText("title_txt_hello_player");
    if (const gPlayer_Solitaire* player = gcApp::Instance().GetPlayer()) {
        playerName = player->GetName();
    } else {
        playerName = TranslateScreenText("profiles_txt_default_name");
    }
}

std::wstring SG_WINDOW_TITLE_TOP::GetGreetingText() const {
    return gcCheckedFormat(greeting, "s").FormatText(playerName);
}

ZS_VECTOR2 SG_WINDOW_TITLE_TOP::GetGreetingPosition() const {
    const ZS_VECTOR3& p = rootTransform->position;
    return ZS_VECTOR2(p.x + static_cast<float>(shiftX), p.y + static_cast<float>(shiftY));
}

void SG_WINDOW_TITLE_TOP::Draw() {
    ZCWindow::Draw();
    if (bigFont == nullptr) return;
    // The font comes from the app's font manager and may have other users, so its alignment and
    // colour are set before each drawing.
    bigFont->SetHotSpot(kCentred);
    bigFont->SetColor(currentColor);
    const ZS_VECTOR2 at = GetGreetingPosition();
    // The translated format was checked against its one text argument; the
    // result is drawn as a plain text.
    const std::wstring text = GetGreetingText();
    // Going through %s keeps percent signs in a player's name from being read as a format. The
    // local string holds the characters until the call returns.
    bigFont->DrawFormat(at.x, at.y, L"%s", text.c_str());
}

// Centres the area on the anchor's global x and moves it down by the big font's line height plus
// 0.7 of the label's half height. With the anchor at 400, 20, half sizes 60 and 15 and a line
// height of 40, it runs from 340 to 460 across and from 55 to 85 down, fractions cut off. On false
// the four outputs are not written.
bool SG_WINDOW_TITLE_TOP::GetHoverRect(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) const {
    if (bigFont == nullptr || anchor == nullptr) return false;
    ZS_TRANSFORM global;
    anchor->GetGlobal(global);
    const float yc = global.position.y + 0.7f * halfHeight;
    const float hb = static_cast<float>(bigFont->GetLineHeight());
    left = static_cast<int32_t>(global.position.x - halfWidth);
    right = static_cast<int32_t>(global.position.x + halfWidth);
    top = static_cast<int32_t>(hb + yc - halfHeight);
    bottom = static_cast<int32_t>(hb + yc + halfHeight);
    return true;
}

ZS_GUI_EVENT* SG_WINDOW_TITLE_TOP::OnPointerMove() {
    ZCWindow::OnPointerMove();
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    // Without an area the current colour stays as it was.
    if (GetHoverRect(left, top, right, bottom)) {
        const ZS_POINT cursor = gInput != nullptr ? gInput->mousePosition : ZS_POINT();
        currentColor = PointInRect(cursor, left, top, right, bottom) ? highlightColor : textColor;
    }
    // The bar never answers a move.
    return nullptr;
}

// Drops the highlight here, since a bar that is no longer active may get no further pointer move
// to do it.
void SG_WINDOW_TITLE_TOP::OnDeactivated() { currentColor = textColor; }

// Uses the title window's static question, so both windows ask in the same way.
void SG_WINDOW_TITLE_TOP::AskExit() { SG_WINDOW_TITLE::AskExit(manager); }

void SG_WINDOW_TITLE_TOP::OnButton(int32_t widgetId) {
    if (widgetId == ID_EXIT) AskExit();
}
