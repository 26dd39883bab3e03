/*
 * Runs the picture side of loading on the main thread while the base class runs the loading
 * function on its own thread. The constructor reads the XML description and builds the splash
 * quads; textures of the background, logo and animation wait for StartSprites. Each Update moves
 * the fades and the splash timer on, and Render draws windows, bars, own pictures and splashes in
 * that order. The counter of started fades and the loader's progress together decide when the
 * windows appear and when the screen is done.
 */
#include "game/app/loading/loading_screen.h"

#include <pugixml.hpp>

#include "engine/core/color.h"
#include "engine/core/file_system.h"
#include "engine/core/resource_manager.h"
#include "engine/core/vector2.h"
#include "engine/graphics/hot_spot.h"
#include "engine/gui/bots/tween_factories.h"
#include "engine/gui/windows/window_manager.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/thread.h"
#include "engine/platform/app/xml_check.h"
#include "engine/platform/render/render.h"
#include "engine/platform/render/texture.h"
#include "game/services/app/game_app.h"

namespace {

// The very first update of a loading screen in the process does nothing:
// the frame delta it would see spans the whole start-up before it.
bool gFirstLoadingUpdate = true;

// Shared by all loading screens and kept when one is deleted, since SetBarsFunction is static.
gcLoadingScreen::BarsFunction gDrawBars = nullptr;

ZCWindowManager* Windows() { return gcApp::Instance().GetWindows(); }

}  // namespace

gcLoadingScreen::gcLoadingScreen(LoadFunction function) : ZC_LOADER(function) { LoadDescription(); }

gcLoadingScreen::~gcLoadingScreen() {
    // The loading function may still read this screen (its progress, its
    // members): it must have returned before anything here goes.
    if (ZCThread* record = thread) record->Wait();
    if (gRender != nullptr) {
        // The renderer's default texture is not this screen's own, so just a texture made by
        // MakeBackSprite is destroyed.
        if (backSprite.texture != nullptr && backSprite.texture != gRender->GetDefaultTexture())
            gRender->DestroyTexture(backSprite.texture);
        backSprite.SetTextureObject(gRender->GetDefaultTexture());
    } else {
        backSprite.texture = nullptr;
    }
    // The fades were created on the splash quads, so they are cleared before the quads are
    // deleted.
    fades.Clear();
    for (ZCMeshQuad* splash : splashes) {
        if (gRender != nullptr) gRender->DestroyTexture(splash->texture);
        delete splash;
    }
    splashes.clear();
    StopSprites();
}

void gcLoadingScreen::LoadDescription() {
    pugi::xml_document* document =
        gResourceManager != nullptr ? gResourceManager->GetXml(kDescription) : nullptr;
    CheckXmlLoaded(document, kDescription);
    const pugi::xml_node root = document->document_element();
    background.Load(root.child("background"));
    logo.Load(root.child("logo"));
    animation.Load(root.child("animation"));
    LoadSplashes(root.child("splashes"));
    // The nodes passed to the loads above point into this document, so it is released after the
    // last of them has been read.
    gResourceManager->Release(kDescription);
}

void gcLoadingScreen::LoadSplashes(const pugi::xml_node& element) {
    if (!element) return;
    // A missing attribute keeps the default: 2 seconds for a splash and 0.2 seconds for a fade.
    if (const pugi::xml_attribute a = element.attribute("time_per_splash")) timePerSplash = a.as_float();
    if (const pugi::xml_attribute a = element.attribute("time_fade")) fadeTime = a.as_float();
    if (const pugi::xml_attribute a = element.attribute("back_color")) {
        ZS_COLOR color;
        color.SetARGB(0xFF000000u);
        color.Parse(a.value());
        MakeBackSprite(color.GetARGB());
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string file = child.attribute("FILE").value();
        // The path is on disk, relative to the resource folder (the
        // process's current folder); a picture that is not there is left out.
        if (file.empty() || ZCFileSystem::GetPathKind(file) != PATH_FILE || gRender == nullptr) continue;
        ZCTexture* texture = gRender->LoadTextureFromFile(file.c_str());
        auto* splash = new ZCMeshQuad(texture, nullptr);
        if (const pugi::xml_attribute pos = child.attribute("POS")) {
            ZS_VECTOR2 position(0.0f, 0.0f);
            position.Parse(pos.value());
            splash->transform->SetPosition(position.x, position.y, 0.0f);
        }
        if (child.attribute("HOT_SPOT")) splash->SetHotSpot(HS_MID, 0.0f, 0.0f);
        splashes.push_back(splash);
    }
}

void gcLoadingScreen::MakeBackSprite(uint32_t argb) {
    if (gRender == nullptr) return;
    // Four texels of one colour are enough, as the sprite is stretched to the logical screen size
    // and placed at its middle. Without a renderer or a texture, the splashes are drawn with no
    // backing.
    ZCTexture* texture = gRender->CreateTexture(2, 2);
    if (texture == nullptr) return;
    const uint32_t texels[4] = {argb, argb, argb, argb};
    texture->UploadPixels(texels);
    backSprite.SetTextureObject(texture);
    const int width = ZCRender::kLogicalWidth;
    const int height = ZCRender::kLogicalHeight;
    backSprite.SetSize(static_cast<float>(width), static_cast<float>(height));
    backSprite.transform->SetPosition(static_cast<float>(width / 2), static_cast<float>(height / 2), 0.0f);
}

void gcLoadingScreen::SetBarsFunction(BarsFunction function) { gDrawBars = function; }

void gcLoadingScreen::Start() {
    ZC_LOADER::Start();
    animation.Play(0.0f);
}

void gcLoadingScreen::StartSprites() {
    background.LoadTexture();
    logo.LoadTexture();
    animation.LoadTexture();
}

void gcLoadingScreen::StopSprites() {
    background.ReleaseTexture();
    logo.ReleaseTexture();
    animation.ReleaseTexture();
}

bool gcLoadingScreen::IsDone() {
    // Without splashes both counts are 0 and progress alone decides. With three splashes, shown
    // must also have reached 3, which happens when the third starts to fade, not when it has
    // vanished.
    if (!done && GetProgress() > 99 && shown >= static_cast<int32_t>(splashes.size())) done = true;
    return done;
}

bool gcLoadingScreen::NextSplash() {
    // Here shown is the index of the splash still fully visible. The callers raise it after this
    // call, so three splashes fade at 0, 1 and 2, and a call at 3 adds nothing.
    if (splashes.empty() || shown >= static_cast<int32_t>(splashes.size())) return false;
    ZS_COLOR target;
    target.SetARGB(kFadedColor);
    fades.Add(CreateBotColor(splashes[static_cast<size_t>(shown)], fadeTime, target, 0.0f));
    return true;
}

void gcLoadingScreen::SkipSplash() {
    timer = 0.0f;
    NextSplash();
    // Rises even when no splash was left to fade, so it can exceed the splash count; for that
    // reason the tests on it use >= and not equality.
    ++shown;
}

bool gcLoadingScreen::ShowsWindows() const {
    return shown >= static_cast<int32_t>(splashes.size()) && GetProgress() >= 100 && Windows() != nullptr;
}

void gcLoadingScreen::Update() {
    if (gFirstLoadingUpdate) {
        gFirstLoadingUpdate = false;
        return;
    }
    animation.Update();
    fades.Update();
    // The timer runs only while a splash is waiting to fade. With the default 2 seconds and no
    // presses, three splashes start fading after about 2, 4 and 6 seconds of updates.
    if (shown < static_cast<int32_t>(splashes.size())) {
        timer += gFrameDelta;
        if (timer >= timePerSplash) {
            timer = 0.0f;
            NextSplash();
            ++shown;
        }
    } else if (ShowsWindows()) {
        Windows()->Update();
    }
}

void gcLoadingScreen::Render() {
    // The windows lie under the loading screen's own pictures.
    if (ShowsWindows()) {
        Windows()->Draw();
        if (gDrawBars != nullptr) gDrawBars();
    }
    background.Draw();
    logo.Draw();
    animation.Draw();
    // From the last splash to the first, each over its backing (when
    // "back_color" gave one) in the
    // splash's own alpha: the first lies on top, and as it fades its backing
    // fades with it and the next one shows through.
    const uint32_t backRgb = backSprite.GetColor() & 0x00FFFFFFu;
    // The index is unsigned, so it is tested before it is lowered: three splashes give 2, 1, 0,
    // and an empty list never enters the loop.
    for (size_t i = splashes.size(); i-- > 0;) {
        ZCMeshQuad* splash = splashes[i];
        if (backSprite.HasTexture()) {
            backSprite.SetColor(backRgb | (splash->GetVertexColor(0) & 0xFF000000u));
            backSprite.Draw();
        }
        splash->DrawWorld();
    }
}
