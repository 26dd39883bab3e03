/*
 * Turns calls made through the game interface into lines of text in one public list, so a test can
 * compare both the calls and their order with an expected vector. Nothing is played, shown or
 * saved. The list starts empty and grows until the test clears it.
 */
#pragma once

#include <string>
#include <vector>

#include "game/services/app/game_interface.h"

namespace test {

// A game object that records what lower code asked of it.
class FakeGame : public gcGameInterface {
public:
    void OnCommand(const char* command) override { calls.push_back(std::string("command ") + command); }
    int PlaySound(const char* name) override {
        calls.push_back(std::string("sound ") + name);
        return 1;
    }
    void Save() override { calls.push_back("save"); }
    // The pointer is neither recorded nor read, so null will do.
    void SelectPlayer(gPlayer_Solitaire*) override { calls.push_back("select"); }
    void OnPlayerPropertyChanged(const char* key, const ZOR::gPlist*) override {
        calls.push_back(std::string("changed ") + key);
    }
    // The pack comes before the level in the text: level 3 of pack "a" gives "start a 3".
    void StartLevel(int32_t level, const std::string& pack) override {
        calls.push_back("start " + pack + " " + std::to_string(level));
    }
    void OnLevelFinished() override { calls.push_back("finished"); }
    void ShowTrophyGet(ZOR::G_TROPHY*) override { calls.push_back("trophy"); }
    void UpdateTrophyProgress() override { calls.push_back("trophies"); }
    void ShowInterstitial(int32_t where, const char* placement) override {
        calls.push_back("interstitial " + std::to_string(where) + " " + placement);
    }
    void ShowTitle(bool first) override {
        calls.push_back(std::string("title ") + (first ? "1" : "0"));
    }

    std::vector<std::string> calls;
};

}  // namespace test
