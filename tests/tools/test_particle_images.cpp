// The particle texture generator: the shapes it draws and the files the
// effects description expects from it.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <set>
#include <string>

#include "tools/particlegen/particle_images.h"

namespace {

using particlegen::ParticleImage;

TEST(ParticleImages, AGlowIsOpaqueInTheMiddleAndFadesToNothingAtTheEdge) {
  const ParticleImage dot = particlegen::MakeGlowDot("dot.png", 32);
  ASSERT_EQ(dot.rgba.size(), 32u * 32u * 4u);
  EXPECT_GT(dot.Alpha(16, 16), 230);
  for (int x = 17; x < 32; ++x) EXPECT_LE(dot.Alpha(x, 16), dot.Alpha(x - 1, 16)) << x;
  EXPECT_EQ(dot.Alpha(0, 0), 0);
  EXPECT_EQ(dot.Alpha(31, 16), 0);
  // White everywhere, so that the particle's colour alone tints it.
  EXPECT_EQ(dot.rgba[0], 255);
  EXPECT_EQ(dot.rgba[(16 * 32 + 16) * 4 + 1], 255);
}

TEST(ParticleImages, AStarReachesFurtherAlongItsRaysThanBetweenThem) {
  const ParticleImage star = particlegen::MakeStar("star.png", 32);
  EXPECT_GT(star.Alpha(16, 16), 180);
  EXPECT_GT(star.Alpha(28, 16), 25);  // along a ray, near its tip
  EXPECT_GT(star.Alpha(16, 3), 25);
  EXPECT_LT(star.Alpha(25, 25), 10);   // between the rays
  EXPECT_EQ(star.Alpha(0, 0), 0);
}

TEST(ParticleImages, EveryTextureTheEffectsNameInTheirFolderIsGenerated) {
  std::set<std::string> generated;
  for (const ParticleImage& image : particlegen::DataSetImages()) generated.insert(image.name);

  pugi::xml_document effects;
  ASSERT_TRUE(effects.load_file((std::string(ZOR_SOURCE_DIR) + "/data/share/fx/fx.xml").c_str()));
  int named = 0;
  for (const pugi::xpath_node& node : effects.select_nodes("//texture/@image")) {
    const std::string image = node.attribute().value();
    const std::string repository = "data/share/fx ";
    ASSERT_EQ(image.compare(0, repository.size(), repository), 0) << image;
    EXPECT_EQ(generated.count(image.substr(repository.size())), 1u) << image;
    ++named;
  }
  EXPECT_GT(named, 0);
}

}  // namespace
