/*
 * Sets up a resource manager, an effect library, a fixed random seed and a fixed frame time so
 * that particle effects can be tested repeatably, and composes effect descriptions as text.
 * Effects enter the library through LoadShipped or LoadText and advance through Frames. The
 * library has to go before the manager, and the manager's global pointer before the renderer.
 */
#include "graphics/support/effect_fixture.h"

#include "engine/graphics/particle_random.h"
#include "engine/platform/app/frame_clock.h"
#include "engine/platform/app/resource_registration.h"

namespace test {

void EffectFixture::SetUp() {
    DrawFixture::SetUp();
    RegisterResourceConverters();
    gResourceManager = &manager;
    ASSERT_EQ(manager.MountRepository("data/share/fx"), 1);
    ASSERT_EQ(manager.MountRepository("data/share/font"), 1);
    SetParticleRandomSeed(2024);
    gFrameDelta = kSixtieth;
}

void EffectFixture::TearDown() {
    // The effects give their textures back while the manager is there.
    library.reset();
    gResourceManager = nullptr;
    gFrameDelta = 0.0f;
    DrawFixture::TearDown();
}

void EffectFixture::LoadShipped() {
    pugi::xml_document* shipped = manager.GetXml(ZCEffectLibrary::kResourceName);
    ASSERT_NE(shipped, nullptr);
    // A failed load is only noted, without leaving the function, so the Release below still runs.
    EXPECT_TRUE(library->Load(shipped->document_element()));
    manager.Release(static_cast<const void*>(shipped));
}

void EffectFixture::LoadText(const std::string& text) {
    // The document is a member, so the parsed tree outlives this call until the next LoadText
    // replaces it.
    ASSERT_TRUE(document.load_string(text.c_str()));
    EXPECT_TRUE(library->Load(document.document_element()));
}

void EffectFixture::Frames(int count) {
    for (int i = 0; i < count; ++i) library->Update();
}

// The name must already have an entry in the manager.
int EffectFixture::UsesOf(const char* name) { return manager.Lookup(name)->useCount; }

std::string Effect(const std::string& name, const std::string& type, const std::string& renderer,
                   const std::string& systemExtra, bool withEmitter) {
    std::string text = "<effect name=\"" + name + "\"><system type=\"" + type + "\" name=\"" + name +
                       "\" loop=\"1\" count_max=\"50\" " + systemExtra + "/>";
    if (withEmitter) {
        // Equal minimum and maximum life and equal start and end sizes leave nothing to chance:
        // each particle lives 10 seconds and stays 20 x 20.
        text += R"(<emitter><emission><per_second value="1000"/></emission><particle>
                   <life_time min="10" max="10"/><size start_x="20" start_y="20" end_x="20" end_y="20"/>
                   <color start="FFFFFFFF"/></particle></emitter>)";
    }
    return text + renderer + "</effect>";
}

std::string Texture(const std::string& image, const std::string& extra) {
    return "<texture image=\"" + image + "\" " + extra + "/>";
}

}  // namespace test
