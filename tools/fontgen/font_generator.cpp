/*
 * Runs each font through rendering, packing, painting, PNG encoding and description, and collects
 * the results in memory. GenerateFontSet writes nothing to disk; WriteFontSet does that as a
 * separate step, so a caller can stop after a failed generation with the output folder untouched.
 */
#include "tools/fontgen/font_generator.h"

#include <filesystem>

#include "tools/fontgen/face_rasterizer.h"
#include "tools/fontgen/font_description.h"
#include "tools/fontgen/glyph_atlas.h"
#include "tools/common/output_file.h"
#include "tools/common/png_encoder.h"

namespace fontgen {
namespace {

// Files are appended only after every step that can fail, so a failing font adds none of its own.
bool GenerateFont(FaceRasterizer& rasterizer, const FontSettings& settings, const FontEntry& entry,
                  std::vector<GeneratedFile>& files, std::string& error) {
  const std::string path = (std::filesystem::path(settings.faces_dir) / entry.face_file).string();
  RasterFace face;
  if (!rasterizer.Rasterize(path, entry.pixel_size, settings.code_points, face, error)) return false;
  GlyphAtlas atlas;
  if (!PackGlyphs(face.glyphs, settings.spacing, atlas)) {
    error = "font " + entry.name + " does not fit into one atlas";
    return false;
  }
  const std::string png =
      tools::EncodePng(PaintAtlas(face.glyphs, atlas), atlas.width, atlas.height);
  // The encoder returns no bytes on failure, also when a side of the atlas is zero.
  if (png.empty()) {
    error = "cannot encode the atlas of font " + entry.name;
    return false;
  }
  // The same name goes into the file list and the descriptions, which is how a description finds
  // its image.
  const std::string texture = TextureFileName(entry);
  files.push_back({texture, png});
  files.push_back({XmlFileName(entry),
                   WriteFontDescription(face, atlas, texture, DescriptionKind::kXmlFont)});
  // The second description points at the same atlas, so no other image is needed.
  if (entry.glyph_description)
    files.push_back({GlyphFileName(entry),
                     WriteFontDescription(face, atlas, texture, DescriptionKind::kGlyphFont)});
  return true;
}

}  // namespace

bool GenerateFontSet(const FontSettings& settings, std::vector<GeneratedFile>& files,
                     std::string& error) {
  // After a failure the list still holds the fonts finished before it, but no font list.
  files.clear();
  FaceRasterizer rasterizer;
  for (const FontEntry& entry : settings.fonts) {
    if (!GenerateFont(rasterizer, settings, entry, files, error)) {
      error = "font " + entry.name + ": " + error;
      return false;
    }
  }
  files.push_back({kFontListFile, WriteFontList(settings)});
  return true;
}

bool WriteFontSet(const std::vector<GeneratedFile>& files, const std::string& folder,
                  std::string& error) {
  std::error_code code;
  // With an error code the call does not throw, and a folder that already exists is no error.
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = "cannot create " + folder + ": " + code.message();
    return false;
  }
  // Stops at the first failure; files written before it stay in the folder.
  for (const GeneratedFile& file : files) {
    const std::string path = (std::filesystem::path(folder) / file.name).string();
    if (!tools::WriteOutputFile(path, file.bytes)) {
      error = "cannot write " + path;
      return false;
    }
  }
  return true;
}

}  // namespace fontgen
