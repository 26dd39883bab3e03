#include "tools/packgen/pack_images.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tools/packgen/pack_description.h"

namespace packgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

std::string Hex(uint32_t color) {
  char text[16];
  std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(color));
  return text;
}

// A number as the recipe reads it: at most two decimals, no trailing zeros.
std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string result = text;
  while (result.back() == '0') result.pop_back();
  if (result.back() == '.') result.pop_back();
  if (result == "-0") result = "0";
  return result;
}

// The name of an image file without its ".png".
std::string Stem(const std::string& file) { return file.substr(0, file.size() - 4); }

// Scales the colour's channels (not its alpha) by `factor`.
uint32_t Shade(uint32_t color, double factor) {
  uint32_t result = color & 0xFF000000u;
  for (int shift = 0; shift <= 16; shift += 8) {
    const double channel = std::min(255.0, std::round(((color >> shift) & 0xFF) * factor));
    result |= static_cast<uint32_t>(channel) << shift;
  }
  return result;
}

void Rect(std::ostream& out, uint32_t fill, double left, double top, double right, double bottom) {
  out << "  polygon " << Hex(fill) << " 00000000 0  " << Number(left) << ' ' << Number(top) << "  " << Number(right)
      << ' ' << Number(top) << "  " << Number(right) << ' ' << Number(bottom) << "  " << Number(left) << ' '
      << Number(bottom) << '\n';
}

// A rectangle w x h centred on (cx, cy), turned by `degrees` clockwise.
void TurnedRect(std::ostream& out, uint32_t fill, uint32_t outline, double outline_width, double cx, double cy,
                double w, double h, double degrees) {
  const double a = degrees * kPi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  const double corners[4][2] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
  out << "  polygon " << Hex(fill) << ' ' << Hex(outline) << ' ' << Number(outline_width) << ' ';
  for (const auto& corner : corners) {
    out << ' ' << Number(cx + corner[0] * c - corner[1] * s) << ' ' << Number(cy + corner[0] * s + corner[1] * c);
  }
  out << '\n';
}

// A diamond pip of radius r at (cx, cy).
void Pip(std::ostream& out, uint32_t fill, double cx, double cy, double r) {
  out << "  polygon " << Hex(fill) << " 00000000 0  " << Number(cx) << ' ' << Number(cy - r) << "  "
      << Number(cx + r * 0.75) << ' ' << Number(cy) << "  " << Number(cx) << ' ' << Number(cy + r) << "  "
      << Number(cx - r * 0.75) << ' ' << Number(cy) << '\n';
}

// The table: the tinted felt, lighter in the middle and darkening into the
// corners, a faint diamond weave, and a thin gold line a margin inside the
// edge.
void Background(std::ostream& out, const PackList& list, const PackEntry& pack, uint32_t edge, uint32_t centre) {
  const double w = list.background_width, h = list.background_height;
  out << "image " << Stem(BackgroundImageName(pack)) << ' ' << list.background_width << ' '
      << list.background_height << '\n';
  out << "  radial " << Hex(centre) << ' ' << Hex(edge) << ' ' << Number(w / 2) << ' ' << Number(h / 2) << ' '
      << Number(w * 0.7) << ' ' << Number(h * 0.75) << '\n';
  out << "  radial 00000000 48000000 " << Number(w / 2) << ' ' << Number(h / 2) << ' ' << Number(w * 0.95) << ' '
      << Number(h * 0.95) << '\n';
  out << "  lattice 0CFFFFFF 48 1.5\n";
  const double m = 24, line = 2;
  const uint32_t gold = (list.frame_line & 0x00FFFFFFu) | 0x40000000u;
  Rect(out, gold, m, m, w - m, m + line);
  Rect(out, gold, m, h - m - line, w - m, h - m);
  Rect(out, gold, m, m + line, m + line, h - m - line);
  Rect(out, gold, w - m - line, m + line, w - m, h - m - line);
}

// The pack's tile: a small card table in a wooden frame with a gold inner
// line, three fanned cards in the middle, and dark strips above and below
// for the name and the score.
void Tile(std::ostream& out, const PackList& list, const PackEntry& pack, uint32_t edge, uint32_t centre) {
  const double w = list.tile_width, h = list.tile_height;
  out << "image " << Stem(TileImageName(pack)) << ' ' << list.tile_width << ' ' << list.tile_height << '\n';
  out << "  radial " << Hex(centre) << ' ' << Hex(edge) << ' ' << Number(w / 2) << ' ' << Number(h / 2) << ' '
      << Number(w * 0.6) << ' ' << Number(h * 0.6) << '\n';
  out << "  lattice 10FFFFFF 16 1\n";
  const double strip = 32, frame = 8;
  Rect(out, 0x70000000u, frame, frame, w - frame, frame + strip);
  Rect(out, 0x70000000u, frame, h - frame - strip, w - frame, h - frame);
  // Three cards fanned from a point below the middle.
  const double cw = 36, ch = 50, cy = h / 2 + 2;
  const double turns[3] = {-14, 0, 14};
  for (int i = 0; i < 3; ++i) {
    const double cx = w / 2 + (i - 1) * 22;
    TurnedRect(out, 0xFFFCFCF8u, 0xFF1A1A1Au, 1, cx, cy + std::abs(i - 1) * 3, cw, ch, turns[i]);
    Pip(out, i == 1 ? 0xFF1A1A1Au : 0xFFC8102Eu, cx, cy + std::abs(i - 1) * 3, 8);
  }
  // The frame: dark outer rim, wood, and a gold line on its inner edge.
  const uint32_t wood = list.frame, rim = Shade(list.frame, 0.55), gold = list.frame_line;
  Rect(out, rim, 0, 0, w, 2);
  Rect(out, rim, 0, h - 2, w, h);
  Rect(out, rim, 0, 2, 2, h - 2);
  Rect(out, rim, w - 2, 2, w, h - 2);
  Rect(out, wood, 2, 2, w - 2, frame - 1);
  Rect(out, wood, 2, h - frame + 1, w - 2, h - 2);
  Rect(out, wood, 2, frame - 1, frame - 1, h - frame + 1);
  Rect(out, wood, w - frame + 1, frame - 1, w - 2, h - frame + 1);
  Rect(out, gold, frame - 1, frame - 1, w - frame + 1, frame);
  Rect(out, gold, frame - 1, h - frame, w - frame + 1, h - frame + 1);
  Rect(out, gold, frame - 1, frame, frame, h - frame);
  Rect(out, gold, w - frame, frame, w - frame + 1, h - frame);
}

// A padlock in the shapes of the menus' lock icon (a grey shackle over a gold
// body with a keyhole, drawn in a 64 x 72 box), scaled by `scale` with the
// box's top left corner at (left, top).
void Padlock(std::ostream& out, double left, double top, double scale) {
  auto x = [&](double v) { return Number(left + v * scale); };
  auto y = [&](double v) { return Number(top + v * scale); };
  // The shackle: the outer arc over the legs, then the inner arc back.
  out << "  polygon FFB8C4D4 FF5A6270 1  " << x(12) << ' ' << y(38);
  for (int step = 0; step <= 16; ++step) {
    const double a = kPi + kPi * step / 16.0;
    out << "  " << x(32 + 20 * std::cos(a)) << ' ' << y(30 + 20 * std::sin(a));
  }
  out << "  " << x(52) << ' ' << y(38) << "  " << x(44) << ' ' << y(38);
  for (int step = 16; step >= 0; --step) {
    const double a = kPi + kPi * step / 16.0;
    out << "  " << x(32 + 12 * std::cos(a)) << ' ' << y(30 + 12 * std::sin(a));
  }
  out << "  " << x(20) << ' ' << y(38) << '\n';
  out << "  rounded FFF2C14E FF8C6A1E " << Number(std::max(1.0, 2 * scale)) << "  " << x(6) << ' ' << y(32) << ' '
      << x(58) << ' ' << y(68) << ' ' << Number(8 * scale) << '\n';
  // The keyhole: a round head over a widening slot.
  out << "  polygon FF3A2A08 00000000 0 ";
  for (int step = 0; step < 16; ++step) {
    const double a = 2 * kPi * step / 16.0;
    out << "  " << x(32 + 5 * std::cos(a)) << ' ' << y(46 + 5 * std::sin(a));
  }
  out << '\n';
  out << "  polygon FF3A2A08 00000000 0  " << x(29.5) << ' ' << y(48) << "  " << x(34.5) << ' ' << y(48) << "  "
      << x(36) << ' ' << y(60) << "  " << x(28) << ' ' << y(60) << '\n';
}

// One frame of a level's tile, `left` pixels into the picture: a rounded
// patch of lighter felt with a light rim, a faint card outline behind the
// level number and a dark band for the score.
void LevelFrame(std::ostream& out, const PackList& list, uint32_t centre, double left) {
  const double w = list.level_width, h = list.level_height;
  out << "  rounded " << Hex(Shade(centre, 1.12)) << " FF8A9BB0 2  " << Number(left + 3) << " 3 "
      << Number(left + w - 3) << ' ' << Number(h - 3) << " 12\n";
  out << "  rounded 00000000 40FFFFFF 1.5  " << Number(left + w / 2 - 26) << " 16 " << Number(left + w / 2 + 26)
      << ' ' << Number(h - 44) << " 6\n";
  out << "  rounded 60000000 00000000 0  " << Number(left + 6) << ' ' << Number(h - 34) << ' '
      << Number(left + w - 6) << ' ' << Number(h - 6) << " 8\n";
}

// A level's tile as two frames side by side: open, then locked. The locked
// frame is the open one dimmed, its rim in the disabled grey, with a small
// padlock in its upper right corner, clear of the number and the score.
void LevelTile(std::ostream& out, const PackList& list, const PackEntry& pack, uint32_t centre) {
  const double w = list.level_width, h = list.level_height;
  out << "image " << Stem(LevelImageName(pack)) << ' ' << 2 * list.level_width << ' ' << list.level_height << '\n';
  LevelFrame(out, list, centre, 0);
  LevelFrame(out, list, centre, w);
  out << "  rounded A0101820 FF5A6270 2  " << Number(w + 3) << " 3 " << Number(2 * w - 3) << ' ' << Number(h - 3)
      << " 12\n";
  const double scale = 0.4;
  Padlock(out, 2 * w - 10 - 64 * scale, 10, scale);
}

}  // namespace

std::string PackImageRecipes(const PackList& list, size_t index) {
  const PackEntry& pack = list.packs.at(index);
  const uint32_t tint = 0xFF000000u | (pack.tint & 0x00FFFFFFu);
  const uint32_t edge = MixColor(list.felt_edge, tint, list.tint_strength);
  const uint32_t centre = MixColor(list.felt_centre, tint, list.tint_strength);
  std::ostringstream out;
  out << "# Generated by tools/packgen from tools/packgen/packs.cfg: the pictures of " << pack.folder << ".\n";
  out << "repository " << pack.folder << "\n";
  out << "samples 4\n";
  out << "folder " << pack.folder << "\n";
  Background(out, list, pack, edge, centre);
  Tile(out, list, pack, edge, centre);
  LevelTile(out, list, pack, centre);
  return out.str();
}

}  // namespace packgen
