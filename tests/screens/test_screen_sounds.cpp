// What the screens sound like, captured from OpenAL Soft's mixed output
// (the wave backend): the options' volumes are the gains of the sound
// groups, and the level score window plays its word's sound as it comes in.
// Each case runs in a process of its own (test::RanInOwnProcess): OpenAL
// reads its settings once.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <pugixml.hpp>

#include "engine/gui/widgets/gui_simple_slider.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/gui/widgets/gui_tree.h"
#include "engine/gui/widgets/gui_wlabel.h"
#include "engine/platform/sound/sound_group.h"
#include "engine/platform/sound/sound_library.h"
#include "engine/platform/sound/sound_system.h"
#include "game/app/game/game.h"
#include "game/screens/level/level_score_window.h"
#include "game/screens/options/options_window.h"
#include "game/services/app/game_app.h"
#include "game/services/app/ui_sound.h"
#include "platform/support/sound_fixtures.h"
#include "platform/support/wave_capture.h"
#include "screens/support/screen_fixture.h"
#include "support/own_process.h"

namespace test {
namespace {

// The screens with the game's sound library ("sound.xml", both groups
// loaded) on a device that writes what it mixes to a file, the sound
// thread running, and the game object as the one that plays and hears
// the option events.
class ScreenSounds : public ScreenFixture {
protected:
    void SetUp() override {
        if (RanInOwnProcess()) GTEST_SKIP() << "ran in a process of its own";
        capture = std::make_unique<WaveCapture>();
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(manager.MountRepository("data/share/sound"), 1);
        system = std::make_unique<ZCSoundSystem>();
        ASSERT_EQ(system->Init(), 1);
        savedSystem = gSoundSystem;
        gSoundSystem = system.get();
        pugi::xml_document* list = manager.GetXml("sound.xml");
        ASSERT_NE(list, nullptr);
        library.Load(list->document_element());
        manager.Release(list);
        library.LoadGroup("sounds");
        library.LoadGroup("music");
        gcAppServices services = gcApp::Instance().GetServices();
        services.sounds = &library;
        gcApp::Instance().SetServices(services);
        gameObject = std::make_unique<gcGame>();
        services.game = gameObject.get();
        gcApp::Instance().SetServices(services);
        thread = std::make_unique<SoundThread>(*system);
        device = system->device;
        ASSERT_NE(device, nullptr);
    }

    void TearDown() override {
        if (capture == nullptr) return;
        StopSound();
        gameObject.reset();
        ScreenFixture::TearDown();
    }

    // The device closes, and the capture is complete and read.
    void StopSound() {
        if (system == nullptr) return;
        thread.reset();
        library.UnloadGroup("music");
        library.UnloadGroup("sounds");
        system->Shutdown();
        gSoundSystem = savedSystem;
        system.reset();
        gcAppServices services = gcApp::Instance().GetServices();
        services.sounds = nullptr;
        gcApp::Instance().SetServices(services);
        ASSERT_TRUE(capture->Read());
    }

    // The slider set to the value and reported the way a drag reports it.
    void SetSlider(SG_WINDOW_OPTIONS* options, int32_t id, float value) {
        auto* slider = dynamic_cast<ZOR::ZC_GUI_SIMPLE_SLIDER*>(options->GetGuiTree()->FindById(id));
        ASSERT_NE(slider, nullptr);
        slider->SetValue(value);
        options->OnButton(id);
    }

    // Mixed output for that long after the moment, by the device's clock.
    void MixFor(double seconds) { WaitUntilMixed(device, MixedSeconds(device) + seconds); }
    // That much mixed output with the library's per-frame update between,
    // as the running game calls it, in frames of 0.05 s. Answers where, by
    // the device's clock, the first playlist check of the run fell.
    MixedSpan RunLibrary(double seconds) {
        MixedSpan check{-1.0, -1.0};
        for (double t = 0.0; t < seconds; t += 0.05) {
            gFrameDelta = 0.05f;
            const float before = library.playlistAccumulator;
            const MixedSpan update = MixedAround(device, [&] { library.Update(); });
            if (check.before < 0.0 && library.playlistAccumulator < before) check = update;
            MixFor(0.05);
        }
        return check;
    }

    std::unique_ptr<WaveCapture> capture;
    std::unique_ptr<ZCSoundSystem> system;
    ZCSoundSystem* savedSystem = nullptr;
    ZCSoundLibrary library;
    std::unique_ptr<gcGame> gameObject;
    std::unique_ptr<SoundThread> thread;
    ALCdevice* device = nullptr;
};

// The button sound of the options' checkbox at a sound volume of 1.0, then
// of 0.2 set by the sound slider: the second peaks at a fifth of the first.
TEST_F(ScreenSounds, AButtonSoundAtVolumeZeroPointTwoPeaksAtAFifthOfItsFullLevel) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    ASSERT_NE(options, nullptr);
    options->SetSoundCallback(0, &PlayUiSoundCallback);
    game.SelectPlayer(AddPlayer(L"Ann"));
    ASSERT_NE(ShowAndSettle("options"), nullptr);
    const double length = 0.8;

    SetSlider(options, SG_WINDOW_OPTIONS::ID_SOUND, 1.0f);
    EXPECT_FLOAT_EQ(library.FindGroup("sounds")->volume, 1.0f);
    MixFor(0.2);
    const MixedSpan full = MixedAround(device, [&] { ClickWidget(options, SG_WINDOW_OPTIONS::ID_GAME_CURSOR); });
    MixFor(length);
    SetSlider(options, SG_WINDOW_OPTIONS::ID_SOUND, 0.2f);
    // The slider keeps to its track's pixels: about 0.2.
    const float volume = library.FindGroup("sounds")->volume;
    EXPECT_NEAR(volume, 0.2f, 0.01f);
    MixFor(0.2);
    const MixedSpan low = MixedAround(device, [&] { ClickWidget(options, SG_WINDOW_OPTIONS::ID_GAME_CURSOR); });
    MixFor(length);
    StopSound();

    const double fullPeak = capture->Peak(full.before, full.after + length);
    const double lowPeak = capture->Peak(low.before, low.after + length);
    ASSERT_GT(fullPeak, 1000.0) << "the click is heard";
    EXPECT_NEAR(lowPeak / fullPeak, volume, 0.03) << lowPeak << " of " << fullPeak;
    EXPECT_NEAR(lowPeak / fullPeak, 0.2, 0.03);
    // Nothing else sounded between the two clicks.
    EXPECT_TRUE(capture->QuietThroughout(full.after + length - 0.05, low.before));
}

// Music with the music slider at 0 is silent while its playlist runs;
// moved up, the music is heard at once (a track is not started at volume 0,
// so the raise starts the playlist again instead of waiting for its next
// check).
TEST_F(ScreenSounds, MusicAtVolumeZeroIsSilentAndHeardOnceTheSliderMovesUp) {
    auto* options = FindAs<SG_WINDOW_OPTIONS>("options");
    ASSERT_NE(options, nullptr);
    game.SelectPlayer(AddPlayer(L"Ann"));
    ASSERT_NE(ShowAndSettle("options"), nullptr);
    SetSlider(options, SG_WINDOW_OPTIONS::ID_MUSIC, 0.0f);
    EXPECT_FLOAT_EQ(library.FindGroup("music")->volume, 0.0f);
    const MixedSpan started = MixedAround(device, [&] { gameObject->PlayMusic(); });
    RunLibrary(3.0);
    const MixedSpan raised = MixedAround(device, [&] { SetSlider(options, SG_WINDOW_OPTIONS::ID_MUSIC, 0.5f); });
    EXPECT_NEAR(library.FindGroup("music")->volume, 0.5f, 0.01f);
    RunLibrary(1.0);
    StopSound();

    EXPECT_LT(capture->Peak(started.before, raised.before), 2.0) << "silent at volume 0";
    EXPECT_GT(capture->Peak(raised.before, raised.after + 1.0), 300.0) << "heard at volume 0.5";
    const double first = capture->FirstSound();
    // The capture tells sound by windows of kWindowSeconds: the first loud
    // one may begin just before the raise.
    EXPECT_GE(first, raised.before - WaveCapture::kWindowSeconds);
    EXPECT_LT(first, raised.after + 0.3) << "heard at once, not at the playlist's next check";
}

// The score window's "spare": quiet before it is asked for, its sound heard
// as it comes in, the same sound as "spare" played by name.
TEST_F(ScreenSounds, TheSpareSoundIsHeardAsTheScoreWindowComesIn) {
    auto* score = FindAs<SG_WINDOW_LEVEL_SCORE>("gameplay_score");
    ASSERT_NE(score, nullptr);
    ASSERT_EQ(score->GetSettings().Get("sound_spare"), "spare");
    const double length = 1.0;
    MixFor(0.3);
    const MixedSpan shown = MixedAround(device, [&] {
        score->ShowThrowWord(1, 0, nullptr);
        Frames(1, 0.02f);
    });
    auto* word = dynamic_cast<ZOR::ZC_GUI_WLABEL*>(score->GetGuiTree()->FindById(1));
    ASSERT_NE(word, nullptr);
    EXPECT_EQ(word->GetText(), L"SPARE!");
    EXPECT_TRUE(windows->FindVisibleWindow("gameplay_score") != nullptr);
    MixFor(length);
    // Let the window go, then the sound by name for comparison.
    Frames(60);
    MixFor(0.3);
    const MixedSpan named = MixedAround(device, [&] { library.PlaySound("sounds", "spare"); });
    MixFor(length);
    StopSound();

    EXPECT_TRUE(capture->QuietThroughout(0.05, shown.before)) << "nothing before the window";
    const double heard = capture->Peak(shown.before, shown.after + length);
    const double reference = capture->Peak(named.before, named.after + length);
    ASSERT_GT(reference, 1000.0);
    EXPECT_NEAR(heard / reference, 1.0, 0.1) << heard << " and " << reference;
    EXPECT_TRUE(capture->SoundsThroughout(shown.after + 0.02, shown.after + 0.1));
}

}  // namespace
}  // namespace test
