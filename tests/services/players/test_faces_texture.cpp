/*
 * Checks how a solitaire profile picks, holds and returns its card faces texture. An image is
 * mounted as a resource, the app maps face id 1 to it, and the profile's player_faces_id counter
 * selects it on the next LoadFacesTexture call. The entry's useCount shows after each step whether
 * the profile holds the image.
 */
#include <gtest/gtest.h>

#include "engine/platform/app/resource_registration.h"
#include "game/services/app/game_app.h"
#include "game/services/players/player_solitaire.h"
#include "platform/support/render_fixture.h"
#include "services/support/resource_scope.h"

namespace {

// A 2 x 2 RGBA image.
const char kPng[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00"
    "\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\xc0\xf0\x1f\x84\x41\x08\x0c\x01"
    "\x45\xcc\x07\xf9\xca\x27\x19\xcf\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

TEST(FacesTexture, FollowsTheFacesIdAndGivesTheOldOneBack) {
    test::RenderFixture fixture;
    test::ResourceScope resources;
    RegisterResourceConverters();
    // The length is passed explicitly because the image contains zero bytes, at which a plain C
    // string would end; the 1 taken off is the literal's own terminator.
    resources.Write("FacesTexture", "faces_one.png", std::string(kPng, sizeof kPng - 1));
    ASSERT_EQ(resources.Mount("FacesTexture"), 1);
    gcApp& app = gcApp::Instance();
    app.SetCardFaceFile(1, "FacesTexture faces_one.png");
    ZCTexture* fallback = fixture.render.GetDefaultTexture();
    const ZCResourceEntry* entry = resources.Manager().Lookup("FacesTexture faces_one.png");
    ASSERT_NE(entry, nullptr);
    {
        gPlayer_Solitaire player;
        EXPECT_EQ(player.GetFacesTexture(), fallback);
        player.LoadFacesTexture();  // id 0 is not in the table
        EXPECT_EQ(player.GetFacesTexture(), fallback);

        player.SetCounter("player_faces_id", 1);
        player.LoadFacesTexture();
        EXPECT_NE(player.GetFacesTexture(), fallback);
        EXPECT_EQ(entry->useCount, 1);
        player.LoadFacesTexture();  // the held one is given back first
        EXPECT_EQ(entry->useCount, 1);

        gPlayer_Solitaire copy(player);
        EXPECT_EQ(copy.GetFacesTexture(), fallback) << "a copy loads its own";

        player.ReleaseFacesTexture();
        EXPECT_EQ(player.GetFacesTexture(), fallback);
        EXPECT_EQ(entry->useCount, 0);
        player.LoadFacesTexture();
        EXPECT_EQ(entry->useCount, 1);
    }
    EXPECT_EQ(entry->useCount, 0) << "a deleted profile gives its texture back";
    // The app comes from Instance() and outlives this test, so the face entry set above would
    // otherwise still be there for later tests.
    app.ClearCardFaceFiles();
}

}  // namespace
