/*
 * Reads particle effects from XML text and checks the values that end up in the emitter record,
 * the system settings and the impact object. Parse turns a string into a tree and returns its
 * root, from which a test picks the child element to read; EmitterOf does the same for a lone
 * emitter. The long sample covers the complete case, while short fragments pin down what missing
 * elements and attributes read as. Nothing is emitted or drawn here.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cmath>
#include <string>

#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/particle_impact.h"
#include "engine/graphics/particle_system.h"

namespace {

// Turns the degrees of the sample into the expected radians: -90 becomes about -1.5708 and 180
// about 3.1416.
constexpr float kRadiansPerDegree = 3.14159265358979323846f / 180.0f;

// An effect written the way the data set's "fx.xml" writes them: the
// emission values under "emission", every particle value under "particle".
const char* const kEffect = R"(
<effect name="sparks">
  <system type="sprite" name="burst" loop="1" position="12.5 -40" emission_time="0.75"
          emission_delay="0.25" count_max="64" frame_count="4" row="2" col="2" frame_per_second="12"/>
  <emitter name="sparks">
    <emission>
      <direction value="90"/>
      <spread value="45"/>
      <per_second value="120"/>
    </emission>
    <particle>
      <life_time min="0.5" max="1.5"/>
      <speed min="50" max="150"/>
      <acceleration min="-20" max="10"/>
      <acceleration_tangential min="-90" max="180"/>
      <gravitation min="30" max="60"/>
      <size start_x="24" start_y="16" end_x="4" end_y="2" random="0.25"/>
      <angle min="10" max="20"/>
      <spin min="-360" max="360"/>
      <color start="FF80FF00" end="00FF0000" random="0.5"/>
    </particle>
  </emitter>
  <impact type="1" name="pull" position="300 200" attraction="75"/>
</effect>)";

// The returned node points into the caller's document, which must outlive it. Parsing into the
// same document again destroys the earlier tree and with it all nodes taken from there. A parse
// error is recorded with its description, but the test goes on.
pugi::xml_node Parse(pugi::xml_document& document, const std::string& text) {
    const pugi::xml_parse_result result = document.load_string(text.c_str());
    EXPECT_TRUE(result) << result.description();
    return document.document_element();
}

// The document ends with this call, so the record must own whatever it read; a pointer into the
// tree would be left dangling.
ZS_PARTICLE_EMITTER EmitterOf(const std::string& text) {
    pugi::xml_document document;
    ZS_PARTICLE_EMITTER emitter;
    emitter.Read(Parse(document, text));
    return emitter;
}

void ExpectRange(const ZS_PARTICLE_RANGE& range, float min, float max) {
    EXPECT_FLOAT_EQ(range.min, min);
    EXPECT_FLOAT_EQ(range.max, max);
}

TEST(ParticleDescription, ReadsTheEmitterWithItsParticleValuesNested) {
    pugi::xml_document document;
    ZS_PARTICLE_EMITTER emitter;
    emitter.Read(Parse(document, kEffect).child("emitter"));
    EXPECT_EQ(emitter.name, "sparks");
    EXPECT_FLOAT_EQ(emitter.direction, 90.0f);
    EXPECT_FLOAT_EQ(emitter.spread, 45.0f);
    EXPECT_FLOAT_EQ(emitter.perSecond, 120.0f);
    ExpectRange(emitter.life, 0.5f, 1.5f);
    // Element and field names differ in places: acceleration fills radialAcceleration and
    // gravitation fills gravity.
    ExpectRange(emitter.speed, 50.0f, 150.0f);
    ExpectRange(emitter.radialAcceleration, -20.0f, 10.0f);
    // The tangential acceleration is read in degrees and kept in radians.
    ExpectRange(emitter.tangentialAcceleration, -90.0f * kRadiansPerDegree, 180.0f * kRadiansPerDegree);
    ExpectRange(emitter.gravity, 30.0f, 60.0f);
    EXPECT_FLOAT_EQ(emitter.startSize.x, 24.0f);
    EXPECT_FLOAT_EQ(emitter.startSize.y, 16.0f);
    EXPECT_FLOAT_EQ(emitter.endSize.x, 4.0f);
    EXPECT_FLOAT_EQ(emitter.endSize.y, 2.0f);
    EXPECT_FLOAT_EQ(emitter.sizeRandom, 0.25f);
    // Angle and spin stay in degrees, unlike the tangential acceleration above.
    ExpectRange(emitter.angle, 10.0f, 20.0f);
    ExpectRange(emitter.spin, -360.0f, 360.0f);
    // Colours are eight hex digits with alpha first, so the end colour is red at alpha 0 and
    // particles fade out.
    EXPECT_EQ(emitter.startColor.GetARGB(), 0xFF80FF00u);
    EXPECT_EQ(emitter.endColor.GetARGB(), 0x00FF0000u);
    EXPECT_FLOAT_EQ(emitter.colorRandom, 0.5f);
}

TEST(ParticleDescription, WithoutEmissionTheRecordKeepsItsDefaults) {
    const ZS_PARTICLE_EMITTER emitter =
        EmitterOf(R"(<emitter name="quiet"><particle><speed min="5" max="9"/></particle></emitter>)");
    EXPECT_EQ(emitter.name, "quiet");
    EXPECT_FLOAT_EQ(emitter.perSecond, 1.0f);
    // The speed of 5 to 9 in the text is ignored: without an emission element the particle values
    // are not read either. What remains is one particle per second, size 32 and opaque white.
    ExpectRange(emitter.speed, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(emitter.startSize.x, 32.0f);
    EXPECT_FLOAT_EQ(emitter.endSize.y, 32.0f);
    EXPECT_EQ(emitter.startColor.GetARGB(), 0xFFFFFFFFu);
    EXPECT_EQ(emitter.endColor.GetARGB(), 0xFFFFFFFFu);
}

TEST(ParticleDescription, WithEmissionEveryMissingValueReadsAsZero) {
    // An empty emission element is enough to switch reading on, and then absent values overwrite
    // the defaults with zero: the rate drops from 1 to 0 and the size from 32 to 0.
    const ZS_PARTICLE_EMITTER emitter = EmitterOf(R"(<emitter><emission/></emitter>)");
    EXPECT_FLOAT_EQ(emitter.perSecond, 0.0f);
    ExpectRange(emitter.life, 0.0f, 0.0f);
    EXPECT_FLOAT_EQ(emitter.startSize.x, 0.0f);
    EXPECT_FLOAT_EQ(emitter.endSize.x, 0.0f);
    // No start colour is transparent black, and the end repeats it.
    EXPECT_EQ(emitter.startColor.GetARGB(), 0u);
    EXPECT_EQ(emitter.endColor.GetARGB(), 0u);

    const ZS_PARTICLE_EMITTER startOnly =
        EmitterOf(R"(<emitter><emission/><particle><color start="80FF0000"/></particle></emitter>)");
    EXPECT_EQ(startOnly.startColor.GetARGB(), 0x80FF0000u);
    // A missing end colour takes the start colour, alpha included, so the particle keeps its
    // colour for life.
    EXPECT_EQ(startOnly.endColor.GetARGB(), 0x80FF0000u);
}

TEST(ParticleDescription, ReadsTheSystemSettingsAndSizesThePool) {
    pugi::xml_document document;
    ZOR::ZC_APARTICLE_SYSTEM system;
    system.Read(Parse(document, kEffect).child("system"));
    EXPECT_EQ(system.name, "burst");
    EXPECT_TRUE(system.loop);
    // The position is one attribute holding two numbers parted by a blank.
    EXPECT_FLOAT_EQ(system.GetPosition().x, 12.5f);
    EXPECT_FLOAT_EQ(system.GetPosition().y, -40.0f);
    EXPECT_FLOAT_EQ(system.emissionTime, 0.75f);
    EXPECT_FLOAT_EQ(system.emissionDelay, 0.25f);
    EXPECT_EQ(system.GetCountMax(), 64);
    EXPECT_EQ(system.frameCount, 4);
    EXPECT_EQ(system.rows, 2);
    EXPECT_EQ(system.columns, 2);
    EXPECT_EQ(system.framesPerSecond, 12);
    // Reading only configures the system; it does not set it going.
    EXPECT_FALSE(system.IsRunning());

    ZOR::ZC_APARTICLE_SYSTEM bare;
    // The requested count is cut down to kCountLimit, which keeps a wild number in an effect from
    // sizing the pool. A loop value of "no" reads as false.
    bare.Read(Parse(document, R"(<system count_max="99999999" loop="no"/>)"));
    EXPECT_FALSE(bare.loop);
    EXPECT_EQ(bare.GetCountMax(), ZOR::ZC_APARTICLE_SYSTEM::kCountLimit);
    EXPECT_FLOAT_EQ(bare.GetPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(bare.emissionTime, 0.0f);
}

TEST(ParticleDescription, OnlyTypeOneMakesAMagnet) {
    pugi::xml_document document;
    const auto impact = ReadParticleImpact(Parse(document, kEffect).child("impact"));
    // The reader returns a base pointer, so the cast is what proves the kind of impact made. It
    // gives null for another kind, and the assertion stops the test before the fields are touched.
    const auto* magnet = dynamic_cast<const ZOR::ZC_APARTICLE_IMPACT_MAGNET*>(impact.get());
    ASSERT_NE(magnet, nullptr);
    EXPECT_EQ(magnet->name, "pull");
    EXPECT_FLOAT_EQ(magnet->position.x, 300.0f);
    EXPECT_FLOAT_EQ(magnet->position.y, 200.0f);
    EXPECT_FLOAT_EQ(magnet->attraction, 75.0f);

    // This parse discards the tree the first impact came from. Without an attraction attribute the
    // magnet is still made, with a pull of 0.
    const auto weak = ReadParticleImpact(Parse(document, R"(<impact type="1"/>)"));
    ASSERT_NE(weak, nullptr);
    EXPECT_FLOAT_EQ(static_cast<const ZOR::ZC_APARTICLE_IMPACT_MAGNET&>(*weak).attraction, 0.0f);
    // Another type gives no object at all, even with an attraction present, and so does a null
    // node. Callers have to check for null.
    EXPECT_EQ(ReadParticleImpact(Parse(document, R"(<impact type="2" attraction="5"/>)")), nullptr);
    EXPECT_EQ(ReadParticleImpact(pugi::xml_node()), nullptr);
}

}  // namespace
