/*
 * Loads effect documents into the library and checks what its lookups by name, its texture
 * handling and its drawing do with them. LoadShipped supplies the game's own effects and LoadText
 * small ones written in the test. Loading effects and taking their textures are separate steps: an
 * effect exists with the default texture until LoadResources, and has it again after
 * ReleaseResources. Running effects are advanced with Frames before Draw, and the last test reads
 * the result back as pixels.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/graphics/effect_library.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/particles_font.h"
#include "engine/graphics/particles_sprite.h"
#include "engine/core/vector2.h"
#include "engine/platform/render/render.h"
#include "graphics/support/effect_fixture.h"

namespace {

using test::Effect;
using test::Texture;

class EffectLibrary : public test::EffectFixture {};

TEST_F(EffectLibrary, TheShippedEffectsLoadWithTheirRenderersAndTextures) {
    LoadShipped();
    EXPECT_EQ(library->GetCount(), 4u);
    for (const char* name : {"pair_font", "pair_sprite", "particle_win", "gameplay_score"}) {
        ASSERT_TRUE(library->Has(name)) << name;
        // The nested particle values were reached: every effect's particles live.
        EXPECT_GT(library->Get(name)->GetSystem().emitter.life.max, 0.0f) << name;
    }
    EXPECT_STREQ(library->Get("pair_font")->GetTypeName(), "font");
    EXPECT_STREQ(library->Get("pair_sprite")->GetTypeName(), "sprite");
    EXPECT_FLOAT_EQ(library->Get("pair_font")->GetPosition().y, -24.0f);

    // The casts rely on the type names compared just above; they check nothing themselves.
    auto* sprite = static_cast<ZCParticlesSprite*>(library->Get("pair_sprite"));
    auto* font = static_cast<ZCParticlesFont*>(library->Get("pair_font"));
    EXPECT_EQ(sprite->GetQuad()->texture, render().GetDefaultTexture());
    library->LoadResources();
    EXPECT_NE(sprite->GetQuad()->texture, render().GetDefaultTexture());
    EXPECT_NE(font->GetFont().GetTexture(), render().GetDefaultTexture());
    EXPECT_EQ(UsesOf(kDot), 1);
    // Uses are counted per taker, not per image, so the star texture stands at 2.
    EXPECT_EQ(UsesOf(kStar), 2);
    // A second call takes nothing more.
    library->LoadResources();
    // A use taken twice would outlast the single ReleaseResources below, and the counts would not
    // return to 0.
    EXPECT_EQ(UsesOf(kStar), 2);

    library->ReleaseResources();
    EXPECT_EQ(sprite->GetQuad()->texture, render().GetDefaultTexture());
    EXPECT_EQ(font->GetFont().GetTexture(), render().GetDefaultTexture());
    EXPECT_EQ(UsesOf(kDot), 0);
    EXPECT_EQ(UsesOf(kStar), 0);
}

TEST_F(EffectLibrary, ABadEffectIsSkippedAndTheOthersStillLoad) {
    // The good effects stand first and last, with a comment node and seven bad entries around and
    // between them. A loader that gave up at the first bad one would miss good_font; one that
    // dropped everything would lose good_sprite too.
    LoadText("<effects><!-- not an effect -->" + Effect("good_sprite", "sprite", Texture(kDot)) +
             Effect("smoke", "smoke", Texture(kDot)) +                      // no such renderer
             Effect("no_type", "", Texture(kDot)) +                         //
             Effect("no_emitter", "sprite", Texture(kDot), "", false) +     //
             Effect("no_texture", "sprite", "") +                           // the renderer's element
             Effect("no_xml", "font", R"(<font image="x.png"/>)") +         //
             Effect("lost_font", "font", R"(<font xml="data/share/font absent.xml"/>)") +
             "<effect name=\"no_system\"><emitter/>" + Texture(kDot) + "</effect>" +
             Effect("good_font", "font", kFont) + "</effects>");
    EXPECT_EQ(library->GetCount(), 2u);
    EXPECT_TRUE(library->Has("good_sprite"));
    EXPECT_TRUE(library->Has("good_font"));
    for (const char* name : {"smoke", "no_type", "no_emitter", "no_texture", "no_xml", "lost_font", "no_system"}) {
        EXPECT_FALSE(library->Has(name)) << name;
    }
}

TEST_F(EffectLibrary, WithoutADocumentTheLibraryStaysEmptyAndNamesDoNothing) {
    EXPECT_EQ(manager.GetXml("data/share/fx absent.xml"), nullptr);
    EXPECT_FALSE(library->Load(pugi::xml_node()));
    EXPECT_EQ(library->GetCount(), 0u);
    EXPECT_EQ(library->Get("pair_font"), nullptr);
    // Get has just returned null for this name, so Start and Stop have to cope with an effect that
    // is not there.
    library->Start("pair_font");
    library->Stop("pair_font");
    library->Update();
    library->Draw();
    EXPECT_EQ(DrawCalls(), 0);
}

// Get, Start and Stop take the first effect of a name in document order. A caller who wants the
// others has to go through GetAll.
TEST_F(EffectLibrary, EffectsOfOneNameAllRunWhileLookupsReachTheFirst) {
    LoadText("<effects>" + Effect("twin", "sprite", Texture(kDot), "position=\"100 100\"") +
             Effect("twin", "sprite", Texture(kDot), "position=\"300 100\"") + "</effects>");
    const std::vector<ZCParticles*> twins = library->GetAll("twin");
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(library->Get("twin"), twins[0]);
    EXPECT_FLOAT_EQ(twins[0]->GetPosition().x, 100.0f);

    library->Start("twin");
    EXPECT_TRUE(twins[0]->GetSystem().IsRunning());
    EXPECT_FALSE(twins[1]->GetSystem().IsRunning());
    // Starting by name would reach the first twin again, so the second is started directly.
    twins[1]->Start();
    Frames(3);
    EXPECT_EQ(twins[0]->GetSystem().GetLiveCount(), 3);
    EXPECT_EQ(twins[1]->GetSystem().GetLiveCount(), 3);
    library->Draw();
    // Each twin has three particles after three frames, and each particle is a quad of 4 vertices:
    // 4 * 6 = 24.
    EXPECT_EQ(DrawnVertices(), 4 * 6);

    library->Stop("twin");
    // Stop has the same reach as Start, so the second twin runs on.
    EXPECT_FALSE(twins[0]->GetSystem().IsRunning());
    EXPECT_TRUE(twins[1]->GetSystem().IsRunning());
}

// The game's named effects playing together, as the game places them: the
// pair's sparks and points at the pointer, the win stars from their own
// place. The picture is kept under the build folder.
TEST_F(EffectLibrary, TheNamedEffectsPlayAndAreReadBack) {
    LoadShipped();
    library->LoadResources();
    auto* points = static_cast<ZCParticlesFont*>(library->Get("pair_font"));
    points->SetText("+150");
    // The position read from the document is an offset from the place where the pair was made, so
    // it is added to that place and not overwritten. With y at -24 the points start at 400 - 24 =
    // 376.
    const ZS_VECTOR2 offset = points->GetPosition();
    points->SetPosition(700.0f + offset.x, 400.0f + offset.y);
    library->Get("pair_sprite")->SetPosition(300.0f, 400.0f);
    for (const char* name : {"pair_font", "pair_sprite", "particle_win"}) library->Start(name);
    Frames(20);
    EXPECT_GT(library->Get("pair_sprite")->GetSystem().GetLiveCount(), 5);
    // The points are one particle carrying the whole text, unlike the sparks and stars, which come
    // in numbers.
    EXPECT_EQ(points->GetSystem().GetLiveCount(), 1);
    EXPECT_GT(library->Get("particle_win")->GetSystem().GetLiveCount(), 9);
    library->Draw();
    const test::TestImage image = Finish("EffectLibrary.RunningEffects");

    // Counts the pixels that are not black; right and bottom are exclusive. Particles move and
    // fade, so the checks ask for a rough amount in a region and not for exact pixels.
    auto drawnIn = [&image](int left, int top, int right, int bottom) {
        int count = 0;
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) count += test::Rgb(image, x, y) != 0 ? 1 : 0;
        }
        return count;
    };
    EXPECT_GT(drawnIn(200, 300, 400, 500), 100);  // sparks about the pointer
    // The box ends at y 400, the height the points were placed from, so only what is drawn above
    // that height counts.
    EXPECT_GT(drawnIn(620, 300, 780, 400), 100);  // the points, risen above it
    EXPECT_GT(drawnIn(312, 0, 712, 300), 100);    // stars falling from the top
    EXPECT_EQ(drawnIn(0, 600, 1024, 768), 0);     // nothing near the bottom
}

}  // namespace
