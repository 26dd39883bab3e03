#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "engine/core/resource_manager.h"
#include "engine/graphics/effect_library.h"
#include "graphics/support/draw_fixture.h"
#include "support/staged_data_link.h"

namespace test {

// Effects from the staged data set (its effects and fonts mounted as the game
// mounts them) and from descriptions written by a test, drawn by a real
// renderer, with a fixed seed and a frame time of a sixtieth of a second.
class EffectFixture : public DrawFixture {
protected:
    static constexpr float kSixtieth = 1.0f / 60.0f;
    static constexpr const char* kDot = "data/share/fx particle_dot.png";
    static constexpr const char* kStar = "data/share/fx particle_star.png";
    static constexpr const char* kFont =
        R"(<font xml="data/share/font font_big_bold.xml" image="data/share/font font_big_bold.png"/>)";

    void SetUp() override;
    void TearDown() override;

    // Loads the shipped "fx.xml" the way the game's data loading does.
    void LoadShipped();
    // Loads a description written by the test into the library.
    void LoadText(const std::string& text);
    // One effect made and loaded alone from its description.
    template <class Effect>
    std::unique_ptr<Effect> Make(const std::string& text) {
        pugi::xml_document single;
        EXPECT_TRUE(single.load_string(text.c_str()));
        auto effect = std::make_unique<Effect>();
        EXPECT_TRUE(effect->Load(single.document_element()));
        return effect;
    }
    void Frames(int count);
    int UsesOf(const char* name);

    StagedDataLink data;
    ZCResourceManager manager;
    std::unique_ptr<ZCEffectLibrary> library = std::make_unique<ZCEffectLibrary>();
    pugi::xml_document document;
};

// One effect element: particles that stand still where they are emitted,
// one a frame, living ten seconds, 20 pixels square and opaque white, unless
// `systemExtra` (more "system" attributes) says otherwise.
std::string Effect(const std::string& name, const std::string& type, const std::string& renderer,
                   const std::string& systemExtra = "", bool withEmitter = true);

// A sprite renderer's element for the image, with more attributes.
std::string Texture(const std::string& image, const std::string& extra = "");

}  // namespace test
