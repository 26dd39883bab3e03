/*
 * Fits the design-size picture to the desktop and fills the rest of a full screen with letterbox
 * bars. ApplyWindowMode picks side bars or top and bottom bars, and the size getters and DrawEars
 * follow that choice, so it has to run before them. LoadEars creates the two bar sprites, which
 * this object owns, and DeleteEars frees them. FadeToBlack shares none of this state and works
 * through the window manager alone.
 */
#include <pugixml.hpp>

#include <cmath>

#include "engine/core/resource_manager.h"
#include "engine/graphics/sprite.h"
#include "engine/gui/windows/relative_transform.h"
#include "engine/gui/windows/window.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/application.h"
#include "engine/platform/app/system_services.h"
#include "engine/platform/app/xml_check.h"
#include "engine/platform/render/render_state.h"
#include "engine/platform/render/texture.h"
#include "game/services/app/game_app.h"

namespace {

constexpr const char* kEarsName = "data/share/main/other ears.xml";
constexpr const char* kBlackScreen = "window_black_screen";

// Hot spots of the bars: top-left, top-right and bottom-left.
constexpr int kHotSpotTopLeft = 0;
constexpr int kHotSpotTopRight = 2;
constexpr int kHotSpotBottomLeft = 6;

float TextureWidth(const ZOR::G_SPRITE& sprite) {
    return sprite.texture != nullptr ? static_cast<float>(sprite.texture->GetWidth()) : 0.0f;
}

float TextureHeight(const ZOR::G_SPRITE& sprite) {
    return sprite.texture != nullptr ? static_cast<float>(sprite.texture->GetHeight()) : 0.0f;
}

}  // namespace

ZS_POINT gcApp::DesktopSize() const {
    if (gApplication != nullptr && gApplication->desktopWidth > 0 && gApplication->desktopHeight > 0)
        return ZS_POINT(gApplication->desktopWidth, gApplication->desktopHeight);
    return GetScreenSize();
}

void gcApp::ApplyWindowMode() {
    const ZS_POINT desktop = DesktopSize();
    // A desktop of unknown size (no display) forces nothing.
    const bool known = desktop.x > 0 && desktop.y > 0;
    // One short side is enough: on 1280x720 the height 720 is below 768. This changes the setting
    // itself, so the SaveSettings at the end of Init writes it to disk.
    if (known && (desktop.x < designWidth_ || desktop.y < designHeight_)) SetFullscreen(true);
    if (gApplication != nullptr) gApplication->SetDisplayMode(designWidth_, designHeight_, IsFullscreen(), true);
    topBottomBars_ = false;
    if (known && designWidth_ > 0 && designHeight_ > 0) {
        // Compares the two scales; the smaller one fits the picture and the bars fill the other
        // direction. On 1280x1024, 1024/768 = 1.33 is above 1280/1024 = 1.25, so the bars go above
        // and below. On 1920x1080, 1.41 is not above 1.88, so they go beside.
        topBottomBars_ = static_cast<float>(desktop.y) / static_cast<float>(designHeight_) >
                         static_cast<float>(desktop.x) / static_cast<float>(designWidth_);
    }
    // An equal shape such as 2048x1536 and an unknown desktop both count as side bars; the tile
    // then comes out 0 wide.
    sideBars_ = !topBottomBars_;
    SetScreenSize(designWidth_, designHeight_);
}

ZS_VECTOR2 gcApp::GetEarTileSize() const {
    const ZS_POINT desktop = DesktopSize();
    if (desktop.x <= 0 || desktop.y <= 0) return ZS_VECTOR2(0.0f, 0.0f);
    const int32_t w = designWidth_;
    const int32_t h = designHeight_;
    if (topBottomBars_) return ZS_VECTOR2(static_cast<float>(w), static_cast<float>((desktop.y - h) / 2));
    // Three times the bar's width: the tile reaches well past the screen's
    // edge whatever the letterbox rounding, so no seam shows.
    const int32_t scaled = static_cast<int32_t>(
        std::trunc(static_cast<float>(desktop.x) / static_cast<float>(desktop.y) * static_cast<float>(h)));
    // On 1920x1080, scaled is 1365, one bar is (1365 - 1024) / 2 = 170 wide and the tile 3 * 170 =
    // 510.
    return ZS_VECTOR2(static_cast<float>(3 * ((scaled - w) / 2)), static_cast<float>(h));
}

// The line keeps its texture's thickness across the bar and takes its length from the desktop or
// the design height; without a texture the thickness is 0.
ZS_VECTOR2 gcApp::GetEarLineSize() const {
    if (earLine_ == nullptr) return ZS_VECTOR2(0.0f, 0.0f);
    if (topBottomBars_) return ZS_VECTOR2(static_cast<float>(DesktopSize().x), TextureHeight(*earLine_));
    return ZS_VECTOR2(TextureWidth(*earLine_), static_cast<float>(designHeight_));
}

void gcApp::DrawEars() {
    if (!IsFullscreen() || earTile_ == nullptr || earLine_ == nullptr) return;
    earTile_->SetSize(GetEarTileSize());
    earLine_->SetSize(GetEarLineSize());
    earTile_->SetPixelTexel();
    earLine_->SetPixelTexel();
    const float w = static_cast<float>(designWidth_);
    const float h = static_cast<float>(designHeight_);
    for (ZOR::G_SPRITE* sprite : {earTile_, earLine_}) {
        if (sideBars_) {
            // Right of the picture from its right edge, left of it up to x 0.
            sprite->SetHotSpot(kHotSpotTopLeft);
            sprite->DrawAt(w, 0.0f, 0.0f, 1.0f);
            // This puts the sprite's right edge at x 0, so its extra width runs off the screen
            // instead of over the picture.
            sprite->SetHotSpot(kHotSpotTopRight);
            sprite->DrawAt(0.0f, 0.0f, 0.0f, 1.0f);
        } else {
            // Below the picture from its bottom edge, above it up to y 0.
            sprite->SetHotSpot(kHotSpotTopLeft);
            sprite->DrawAt(0.0f, h, 0.0f, 1.0f);
            sprite->SetHotSpot(kHotSpotBottomLeft);
            sprite->DrawAt(0.0f, 0.0f, 0.0f, 1.0f);
        }
    }
}

void gcApp::LoadEars() {
    // The pointers are overwritten below, so sprites of an earlier load have to go first.
    DeleteEars();
    pugi::xml_document* document = gResourceManager != nullptr ? gResourceManager->GetXml(kEarsName) : nullptr;
    CheckXmlLoaded(document, kEarsName);
    const pugi::xml_node root = document->document_element();
    earTile_ = new ZOR::G_SPRITE(root.child("ear_tile"));
    earLine_ = new ZOR::G_SPRITE(root.child("ear_line"));
    // The tile repeats both ways; the line repeats along the bar only.
    earTile_->state.word |= ZS_RENDER_STATE::WRAP_U | ZS_RENDER_STATE::WRAP_V;
    earLine_->state.word |= ZS_RENDER_STATE::WRAP_V;
    earLine_->state.word &= ~static_cast<uint32_t>(ZS_RENDER_STATE::WRAP_U);
    earTile_->LoadTexture();
    earLine_->LoadTexture();
    // Released only now, because both sprites are built from nodes that live in this document.
    gResourceManager->Release(document);
}

void gcApp::DeleteEars() {
    // Goes through the addresses of the members so that each is null afterwards: a second call
    // does nothing, and DrawEars takes null as no bars.
    for (ZOR::G_SPRITE** sprite : {&earTile_, &earLine_}) {
        if (*sprite == nullptr) continue;
        (*sprite)->ReleaseTexture();
        delete *sprite;
        *sprite = nullptr;
    }
}

void gcApp::FadeToBlack(const std::string& windowName, FadeCallback function, intptr_t user) {
    ZCWindowManager* windows = GetWindows();
    if (windows == nullptr) return;
    // If the black window cannot be shown, the function is not installed, but the named window is
    // still hidden.
    if (ZCWindow* black = windows->Show(kBlackScreen, false)) black->SetUserCallback(2, user, function);
    windows->Hide(windowName, false);
}
