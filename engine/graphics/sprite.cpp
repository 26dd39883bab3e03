/*
 * Keeps a quad's vertices, pivot and texture in step while its size, hot spot, path and texture
 * change. A new size goes through PlaceVertices first and SetHotSpot second, because the pivot is
 * computed from the vertex extents. The renderer's default texture stands for "nothing held":
 * LoadTexture acts while it is shown, and ReleaseTexture returns to it. Load stores what the XML
 * says, and LoadTexture fetches the image later.
 */
#include "engine/graphics/sprite.h"

#include <cmath>

#include "engine/core/c_number_parse.h"
#include "engine/core/color.h"
#include "engine/core/resource_manager.h"
#include "engine/core/string_utils.h"
#include "engine/graphics/hot_spot.h"
#include "engine/platform/render/render.h"
#include "engine/platform/render/texture.h"

namespace ZOR {

namespace {

// "TEXEL": four numbers, or all four 0 when fewer are given.
void ParseTexel(const std::string& text, float out[4]) {
    const auto parts = SplitString(text, ' ', true);
    for (int i = 0; i < 4; ++i) {
        out[i] = parts.size() < 4 ? 0.0f : ParseCFloat(parts[static_cast<size_t>(i)]);
    }
}

}  // namespace

G_SPRITE::G_SPRITE() : G_SPRITE(std::string()) {}

G_SPRITE::G_SPRITE(const std::string& path) : texturePath(path) {
    // The transform and the vertices must exist before SetTextureObject, which ends by writing a
    // pivot computed from the vertices into the transform.
    transform = new ZS_TRANSFORM();
    state.word = (state.word & ~kStateClear) | kStateSet;
    PlaceVertices();
    SetTextureObject(DefaultTexture());
}

// The sprite is complete before Load runs. Inside a constructor the virtual call reaches this
// class's Load, not an override in a derived class.
G_SPRITE::G_SPRITE(const pugi::xml_node& element) : G_SPRITE() { Load(element); }

G_SPRITE::G_SPRITE(const G_SPRITE& other) : ZC_MESH() { CopyFrom(other); }

G_SPRITE& G_SPRITE::operator=(const G_SPRITE& other) {
    // Releasing first would make a sprite copied onto itself lose its texture.
    if (this == &other) return *this;
    // CopyFrom overwrites the texture and transform pointers without freeing anything, so both
    // must be given up first.
    ReleaseTexture();
    DropTransform();
    CopyFrom(other);
    return *this;
}

G_SPRITE::~G_SPRITE() {
    ReleaseTexture();
    DropTransform();
}

void G_SPRITE::CopyFrom(const G_SPRITE& other) {
    texturePath = other.texturePath;
    width = other.width;
    height = other.height;
    hotSpot = other.hotSpot;
    state = other.state;
    ownsTransform = other.ownsTransform;
    if (other.ownsTransform) {
        transform = other.transform ? new ZS_TRANSFORM(*other.transform) : new ZS_TRANSFORM();
    } else {
        transform = other.transform;
    }
    texture = nullptr;
    // Without vertices PlaceVertices takes its creating branch, which resets colour and texture
    // coordinates.
    FreeVertices();
    PlaceVertices();
    SetTextureObject(DefaultTexture());
    // The copy takes its use through the path, so both sprites can release independently. With an
    // empty path the copy stays on the default texture.
    if (other.HasTexture()) LoadTexture();
}

void G_SPRITE::DropTransform() {
    if (ownsTransform) delete transform;
    transform = nullptr;
    // Clearing the flag makes a second call delete nothing, and marks whatever SetTransform stores
    // next as shared.
    ownsTransform = false;
}

ZCTexture* G_SPRITE::DefaultTexture() const { return gRender ? gRender->GetDefaultTexture() : nullptr; }

bool G_SPRITE::HasTexture() const { return texture && texture != DefaultTexture(); }

void G_SPRITE::PlaceVertices() {
    // Colour and texture coordinates are set just at creation; later calls change the size alone.
    if (!batch.vertices) {
        // White vertices showing the whole texture, sharing the quad indices.
        MakeVertices(4);
        batch.SetIndices(SharedQuadIndices(), 6);
        ZC_MESH::SetColor(0xFFFFFFFFu);
        SetTexel(0.0f, 0.0f, 1.0f, 1.0f);
    }
    ZC_MESH::SetSize(width, height);
}

bool G_SPRITE::Load(const pugi::xml_node& element) {
    if (!element) return false;
    // A "FILE" child wins over a "TEXTURE" attribute.
    if (const pugi::xml_node file = element.child("FILE")) {
        texturePath = file.child_value();
    } else if (const pugi::xml_attribute attribute = element.attribute("TEXTURE")) {
        texturePath = attribute.value();
    }
    if (const pugi::xml_node node = element.child("HOT_SPOT")) SetHotSpot(ParseHotSpot(node.child_value()), 0, 0);
    // A sprite given a null transform has nowhere to put a position.
    const pugi::xml_node pos = element.child("POS");
    if (pos && transform) {
        // Parsing starts from the current values, here and for the size and colour below, so
        // whatever Parse leaves untouched is kept.
        ZS_VECTOR2 position(transform->position.x, transform->position.y);
        position.Parse(pos.child_value());
        transform->SetPosition(position.x, position.y, 0.0f);
    }
    // Read after "POS", so it has the last word on anything both of them set.
    const pugi::xml_node whole = element.child("TRANSFORM");
    if (whole && transform) transform->Parse(whole.child_value());
    if (const pugi::xml_node node = element.child("SIZE")) {
        ZS_VECTOR2 size(width, height);
        size.Parse(node.child_value());
        SetSize(size);
    }
    if (const pugi::xml_node node = element.child("COLOR")) {
        ZS_COLOR color;
        color.SetARGB(GetColor());
        color.Parse(node.child_value());
        SetColor(color.GetARGB());
    }
    if (const pugi::xml_node node = element.child("TEXEL")) {
        float texel[4];
        ParseTexel(node.child_value(), texel);
        SetTexel(texel[0], texel[1], texel[2], texel[3]);
    }
    return true;
}

void G_SPRITE::LoadTexture() {
    if (HasTexture() || texturePath.empty() || !gResourceManager) return;
    SetTextureObject(gResourceManager->GetTexture(texturePath.c_str()));
}

void G_SPRITE::ReleaseTexture() {
    if (!HasTexture()) return;
    if (gResourceManager) gResourceManager->ReleaseTexture(texture);
    SetTextureObject(DefaultTexture());
}

void G_SPRITE::SetTextureObject(ZCTexture* newTexture) {
    texture = newTexture;
    // -1 is an exact marker, not a measurement. One marked part replaces both: a width of 50 with
    // a height of -1 and a 128 x 64 texture gives 128 x 64.
    if (HasTexture() && (width == -1.0f || height == -1.0f)) {
        width = static_cast<float>(texture->GetWidth());
        height = static_cast<float>(texture->GetHeight());
        PlaceVertices();
    }
    // Offsets given to an earlier SetHotSpot are dropped here, as they are in SetSize.
    SetHotSpot(hotSpot, 0.0f, 0.0f);
}

void G_SPRITE::SetTexturePath(const std::string& path) {
    if (!HasTexture()) {
        texturePath = path;
        return;
    }
    // The release must come first, since LoadTexture does nothing while a texture is held. A size
    // already filled in stays as it is.
    ReleaseTexture();
    texturePath = path;
    LoadTexture();
}

void G_SPRITE::SetHotSpot(int number, float dx, float dy) {
    hotSpot = number;
    if (!transform || !IsHotSpot(number)) return;
    const ZS_VECTOR2 extent = GetSize();
    // For example, an extent of 100, a column factor of 0.5 and a dx of 3 put the pivot at 53.
    transform->pivot.x = extent.x * HotSpotColumnFactor(number) + dx;
    transform->pivot.y = extent.y * HotSpotRowFactor(number) + dy;
}

void G_SPRITE::SetSize(float w, float h) {
    width = w;
    height = h;
    PlaceVertices();
    SetHotSpot(hotSpot, 0.0f, 0.0f);
}

void G_SPRITE::SetWidth(float w) { SetSize(w, height); }

void G_SPRITE::SetTexel(float u0, float v0, float u1, float v1) {
    ZS_VERTEX* v = batch.vertices;
    v[0].SetTexCoord(u0, v0);
    v[1].SetTexCoord(u1, v0);
    v[2].SetTexCoord(u1, v1);
    v[3].SetTexCoord(u0, v1);
}

void G_SPRITE::GetTexel(float& u0, float& v0, float& u1, float& v1) const {
    u0 = batch.vertices[0].u;
    v0 = batch.vertices[0].v;
    u1 = batch.vertices[2].u;
    v1 = batch.vertices[2].v;
}

void G_SPRITE::SetPixelTexel() {
    if (!texture || texture->GetWidth() <= 0 || texture->GetHeight() <= 0) return;
    // The fraction of a unit is cut off before dividing: a width of 33.7 on a texture 64 wide ends
    // at 33 / 64 = 0.515625.
    SetTexel(0.0f, 0.0f, std::trunc(width) / static_cast<float>(texture->GetWidth()),
             std::trunc(height) / static_cast<float>(texture->GetHeight()));
}

void G_SPRITE::SetGridFrame(int cols, int rows, int index) {
    if (cols < 1) cols = 1;
    if (rows < 1) rows = 1;
    // In a 4 x 2 grid index 6 is column 2, row 1, giving (0.5, 0.5)-(0.75, 1.0). The index is not
    // limited here; this grid's cells are 0 to 7.
    const float u0 = static_cast<float>(index % cols) / static_cast<float>(cols);
    const float v0 = static_cast<float>(index / cols) / static_cast<float>(rows);
    SetTexel(u0, v0, u0 + 1.0f / static_cast<float>(cols), v0 + 1.0f / static_cast<float>(rows));
}

void G_SPRITE::SetTransform(ZS_TRANSFORM* shared) {
    // Being handed its own transform must not delete it. Ownership stays as it was, except that a
    // null transform is never owned.
    if (shared == transform) {
        ownsTransform = ownsTransform && shared != nullptr;
        return;
    }
    DropTransform();
    // The pivot in the new transform is left alone until the hot spot is next applied, for
    // instance by SetSize.
    transform = shared;
}

void G_SPRITE::Draw() { DrawWorld(); }

}  // namespace ZOR
