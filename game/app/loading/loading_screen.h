#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/object_list.h"
#include "engine/graphics/animation.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/graphics/sprite.h"
#include "engine/platform/app/loader.h"

// What the player sees while the loading thread fills the game: a
// background, a logo and an animation from "screen_loading.xml", and over
// them full-screen splash pictures, each shown for a fixed time and then
// faded out to reveal the next; a pointer press skips to the next one. It is
// done once the loading has reported 100 and every splash has started
// fading. Once the last splash has gone and the loading has reported 100, it
// also updates and draws the game's window manager and the letterbox bars
// under its own pictures.
//
// Constructed, updated, drawn and deleted on the main thread; the loading
// function runs on the loading thread. The destructor waits for that thread
// first, so the function never runs on a screen that is being taken apart.
class gcLoadingScreen : public ZOR::ZC_LOADER {
public:
    static constexpr const char* kDescription = "data/share/main/other screen_loading.xml";
    static constexpr float kDefaultFadeTime = 0.2f;
    static constexpr float kDefaultTimePerSplash = 2.0f;
    static constexpr uint32_t kFadedColor = 0x00FFFFFFu;  // transparent white

    // Draws the letterbox bars after the windows (the game's start-up hands
    // in its bar drawing); null draws none.
    using BarsFunction = void (*)();

    // Reads the description through the resource manager; a missing or
    // broken one ends the program with its message (CheckXmlLoaded).
    explicit gcLoadingScreen(LoadFunction function);
    ~gcLoadingScreen() override;

    // Starts the loading thread, then plays the animation from its first frame.
    void Start() override;
    // Latched: true from the first call that sees progress 100 with every
    // splash started fading.
    bool IsDone() override;
    void Render() override;
    void Update() override;

    // Fades the current splash now and restarts the timer for the next one;
    // for every pointer press while loading, also after the last splash.
    void SkipSplash();
    // Load / release the textures of the background, the logo and the animation.
    void StartSprites();
    void StopSprites();

    // Adds a fade of splash number `shown` to transparent white in the fade
    // time; false when there is none left to fade.
    bool NextSplash();

    static void SetBarsFunction(BarsFunction function);

    // Inspection.
    size_t GetSplashCount() const { return splashes.size(); }
    const ZCMeshQuad* GetSplash(size_t index) const { return splashes[index]; }
    int32_t GetShown() const { return shown; }
    float GetTimer() const { return timer; }
    float GetFadeTime() const { return fadeTime; }
    float GetTimePerSplash() const { return timePerSplash; }
    const ZOR::G_SPRITE& GetBackSprite() const { return backSprite; }
    const ZOR::G_SPRITE& GetBackground() const { return background; }
    const ZOR::G_SPRITE& GetLogo() const { return logo; }
    const ZOR::G_ANIMATION& GetAnimation() const { return animation; }

private:
    void LoadDescription();
    void LoadSplashes(const pugi::xml_node& element);
    void MakeBackSprite(uint32_t argb);
    // The window manager may be touched only once the loading thread has
    // filled it (progress 100) and no splash covers it any more.
    bool ShowsWindows() const;

    ZOR::G_SPRITE background;
    ZOR::G_SPRITE logo;
    ZOR::G_ANIMATION animation;
    float fadeTime = kDefaultFadeTime;
    float timePerSplash = kDefaultTimePerSplash;
    ZOR::G_SPRITE backSprite;
    std::vector<ZCMeshQuad*> splashes;
    int32_t shown = 0;
    float timer = 0.0f;
    ZCObjectList fades;
    bool done = false;
};
