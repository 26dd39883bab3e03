// splashgen: paints the loading screen's pictures from their recipe, with
// the cards of a sheet of the card generator's recipe.
// Usage: splashgen SETTINGS-FILE CARD-SETTINGS-FILE SPLASH-FOLDER PICTURE-FOLDER
// The splashes (read from disk by the loading screen) go into SPLASH-FOLDER;
// the background, the logo and the turning card (read through the resource
// manager, shipped inside the archive) into PICTURE-FOLDER.
#include <cstdio>
#include <stdexcept>
#include <string>

#include "tools/cardgen/card_settings.h"
#include "tools/common/output_file.h"
#include "tools/common/png_encoder.h"
#include "tools/splashgen/splash_painter.h"
#include "tools/splashgen/splash_settings.h"

namespace {

bool Write(const cardgen::CardCanvas& canvas, const std::string& path) {
  const std::string png = tools::EncodePng(canvas.ToRgba(), canvas.width(), canvas.height());
  if (png.empty() || !tools::WriteOutputFile(path, png)) {
    std::fprintf(stderr, "splashgen: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s SETTINGS-FILE CARD-SETTINGS-FILE SPLASH-FOLDER PICTURE-FOLDER\n", argv[0]);
    return 2;
  }
  splashgen::SplashSettings settings;
  cardgen::CardSettings cards;
  std::string error;
  if (!splashgen::LoadSplashSettings(argv[1], settings, error) || !cardgen::LoadCardSettings(argv[2], cards, error)) {
    std::fprintf(stderr, "splashgen: %s\n", error.c_str());
    return 1;
  }
  const std::string splashes = argv[3], pictures = argv[4];
  try {
    splashgen::SplashPainter painter(settings, cards);
    const bool ok = Write(painter.EngineSplash(), splashes + "/splash_engine.png") &&
                    Write(painter.GameSplash(), splashes + "/splash_game.png") &&
                    Write(painter.Background(), pictures + "/loading_background.png") &&
                    Write(painter.Logo(), pictures + "/loading_logo.png") &&
                    Write(painter.TurningCard(), pictures + "/loading_card.png");
    return ok ? 0 : 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "splashgen: %s\n", e.what());
    return 1;
  }
}
