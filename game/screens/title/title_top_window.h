#pragma once

#include <cstdint>
#include <string>

#include "engine/core/vector2.h"
#include "engine/gui/windows/window.h"

class ZCXmlFont;
struct ZS_TRANSFORM;

// The title bar ("title_top"): greets the current player in the big font at
// the window's position plus the settings' shift, and turns the greeting to
// the highlight colour while the pointer is over the rectangle of the
// "label_change_player" text around widget 1. Button 3 asks to exit.
class SG_WINDOW_TITLE_TOP : public ZCWindow {
public:
    enum : int32_t { ID_ANCHOR = 1, ID_EXIT = 3 };

    void Draw() override;
    ZS_GUI_EVENT* OnPointerMove() override;
    void OnGuiLoaded(const pugi::xml_node& gui) override;
    void OnSettings(const pugi::xml_node& settings) override;
    void OnDeactivated() override;
    void Refresh() override;
    void OnOpened() override;
    void OnButton(int32_t widgetId) override;

    // The exit question of the title.
    void AskExit();

    // The hot rectangle for the current anchor and fonts; false without them.
    bool GetHoverRect(int32_t& left, int32_t& top, int32_t& right, int32_t& bottom) const;
    // The greeting as drawn: the format with the player's name, or the
    // format as it stands when it does not take exactly one text.
    std::wstring GetGreetingText() const;
    // Where the greeting is drawn (its centre).
    ZS_VECTOR2 GetGreetingPosition() const;

    uint32_t GetTextColor() const { return textColor; }
    uint32_t GetHighlightColor() const { return highlightColor; }
    uint32_t GetCurrentColor() const { return currentColor; }
    const std::string& GetBigFontName() const { return bigFontName; }
    const std::string& GetMediumFontName() const { return mediumFontName; }
    ZCXmlFont* GetBigFont() const { return bigFont; }
    ZCXmlFont* GetMediumFont() const { return mediumFont; }
    const std::wstring& GetPlayerName() const { return playerName; }
    int32_t GetShiftX() const { return shiftX; }
    int32_t GetShiftY() const { return shiftY; }

private:
    uint32_t textColor = 0xFFFFFFFFu;
    uint32_t highlightColor = 0xFFFF0000u;
    std::string bigFontName;
    std::string mediumFontName;
    ZCXmlFont* bigFont = nullptr;
    ZCXmlFont* mediumFont = nullptr;
    ZS_TRANSFORM* anchor = nullptr;
    std::wstring greeting;
    std::wstring playerName;
    std::wstring changeLabel;
    uint32_t currentColor = 0xFFFFFFFFu;
    float halfWidth = 0.0f;
    float halfHeight = 0.0f;
    int32_t shiftX = 0;
    int32_t shiftY = 0;
};
