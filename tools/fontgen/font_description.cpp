/*
 * Builds the font XML as a pugixml tree and returns it as text, without touching the disk.
 * WriteFontDescription makes the root element and passes it to the Write helpers, whose call order
 * is the order of the elements in the output. Nodes are light handles into the document, so
 * helpers take them by value and still change the tree, but the document must outlive them.
 */
#include "tools/fontgen/font_description.h"

#include <sstream>

#include <pugixml.hpp>

namespace fontgen {
namespace {

pugi::xml_node AddChild(pugi::xml_node parent, const char* name) { return parent.append_child(name); }

// Takes all the integer types used here, including a literal 0. It appends without looking for an
// existing attribute, so each name may be set only once per node.
void SetAttribute(pugi::xml_node node, const char* name, long long value) {
  node.append_attribute(name).set_value(value);
}

// pugixml copies the text and escapes characters such as "&" when saving.
void SetAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  node.append_attribute(name).set_value(value.c_str());
}

// pugixml's own declaration is switched off because one naming the encoding is put in front; with
// both, the text would not be valid XML.
std::string SaveDocument(const pugi::xml_document& document) {
  std::ostringstream out;
  document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + out.str();
}

void WriteInfo(pugi::xml_node font, const RasterFace& face) {
  pugi::xml_node info = AddChild(font, "info");
  SetAttribute(info, "face", face.face_name);
  SetAttribute(info, "size", face.pixel_size);
  SetAttribute(info, "bold", face.bold ? 1 : 0);
  SetAttribute(info, "italic", face.italic ? 1 : 0);
  SetAttribute(info, "unicode", 1);
}

// The page count of 1 must agree with the single "page" element that WriteFontDescription adds.
void WriteCommon(pugi::xml_node font, const RasterFace& face, const GlyphAtlas& atlas) {
  pugi::xml_node common = AddChild(font, "common");
  SetAttribute(common, "lineHeight", face.line_height);
  SetAttribute(common, "base", face.base);
  SetAttribute(common, "scaleW", atlas.width);
  SetAttribute(common, "scaleH", atlas.height);
  SetAttribute(common, "pages", 1);
  SetAttribute(common, "packed", 0);
}

// Glyph i belongs to box i, so the atlas must come from this same glyph list, in the same order
// and with no box missing.
void WriteChars(pugi::xml_node font, const RasterFace& face, const GlyphAtlas& atlas) {
  pugi::xml_node chars = AddChild(font, "chars");
  SetAttribute(chars, "count", static_cast<long long>(face.glyphs.size()));
  for (size_t i = 0; i < face.glyphs.size(); ++i) {
    const GlyphImage& glyph = face.glyphs[i];
    const AtlasBox& box = atlas.boxes[i];
    pugi::xml_node node = AddChild(chars, "char");
    SetAttribute(node, "id", glyph.code);
    SetAttribute(node, "x", box.x);
    SetAttribute(node, "y", box.y);
    SetAttribute(node, "width", box.width);
    SetAttribute(node, "height", box.height);
    SetAttribute(node, "xoffset", glyph.left);
    // The glyph's top is measured up from the baseline, the offset down from the line's top: base
    // 15 and top 12 give 3. A glyph reaching above the line's top gets a negative offset.
    SetAttribute(node, "yoffset", face.base - glyph.top);
    SetAttribute(node, "xadvance", glyph.advance);
    SetAttribute(node, "page", 0);
    SetAttribute(node, "chnl", 15);
  }
}

// The game's text renderer shifts a kerned glyph alone and keeps the pen
// where it was, so a face's kerning would open a gap after every kerned
// glyph ("Te ster"): the descriptions carry an empty kerning table and the
// glyphs are spaced by their advances.
void WriteKernings(pugi::xml_node font) {
  pugi::xml_node kernings = AddChild(font, "kernings");
  SetAttribute(kernings, "count", 0);
}

}  // namespace

// A font named "title" gives "title.png", "title.xml" and "title_glyph.xml".
std::string TextureFileName(const FontEntry& font) { return font.name + ".png"; }
std::string XmlFileName(const FontEntry& font) { return font.name + ".xml"; }
std::string GlyphFileName(const FontEntry& font) { return font.name + "_glyph.xml"; }

// The blank separates the two parts, so neither may contain one; the settings parser reads the
// repository as a single word and allows no blanks in font names.
std::string ResourceName(const FontSettings& settings, const std::string& file) {
  return settings.repository + " " + file;
}

std::string WriteFontDescription(const RasterFace& face, const GlyphAtlas& atlas,
                                 const std::string& texture_file, DescriptionKind kind) {
  pugi::xml_document document;
  pugi::xml_node font = AddChild(document, "font");
  WriteInfo(font, face);
  WriteCommon(font, face, atlas);
  pugi::xml_node page = AddChild(AddChild(font, "pages"), "page");
  SetAttribute(page, "id", 0);
  // The bare file name goes here, while the font list uses the full resource name with the
  // repository.
  SetAttribute(page, "file", texture_file);
  WriteChars(font, face, atlas);
  if (kind == DescriptionKind::kXmlFont) WriteKernings(font);
  return SaveDocument(document);
}

// Fonts appear in settings order. Glyph descriptions are not listed, even for fonts that have one.
std::string WriteFontList(const FontSettings& settings) {
  pugi::xml_document document;
  pugi::xml_node fonts = AddChild(document, "fonts");
  for (const FontEntry& entry : settings.fonts) {
    pugi::xml_node font = AddChild(fonts, "font");
    SetAttribute(font, "name", entry.name);
    SetAttribute(font, "texture", ResourceName(settings, TextureFileName(entry)));
    SetAttribute(font, "xml", ResourceName(settings, XmlFileName(entry)));
  }
  return SaveDocument(document);
}

}  // namespace fontgen
