#pragma once

#include <string>

#include <pugixml.hpp>

#include "engine/graphics/mesh.h"
#include "engine/graphics/texel_rect.h"

namespace ZOR {

// An image on screen: a quad mesh that knows the resource name of its
// texture, loads and releases it through the resource manager on request,
// has a size and a hot spot, and reads itself from an XML element. Until its
// texture is loaded it shows the renderer's default texture; drawing never
// loads. Main thread only.
class G_SPRITE : public ZC_MESH {
public:
    // State word: alpha blending, filter 3, textured, triangles, no
    // wrapping, the first camera.
    static constexpr uint32_t kStateClear = 0x250C0;
    static constexpr uint32_t kStateSet = 0x2432;

    G_SPRITE();
    explicit G_SPRITE(const std::string& texturePath);
    explicit G_SPRITE(const pugi::xml_node& element);
    // Copies path, size, hot spot, state word and transform (an owned one is
    // copied, a shared one shared) with fresh white vertices showing the
    // whole texture; a copy of a loaded sprite loads its own use.
    G_SPRITE(const G_SPRITE& other);
    G_SPRITE& operator=(const G_SPRITE& other);
    // Releases a held texture, deletes an owned transform.
    virtual ~G_SPRITE();

    // Reads "FILE", "TEXTURE", "HOT_SPOT", "POS", "TRANSFORM", "SIZE",
    // "COLOR" and "TEXEL" in that order; false for no element. The texture
    // is not loaded here.
    virtual bool Load(const pugi::xml_node& element);
    // With the default texture shown and a path set: the texture of the path.
    virtual void LoadTexture();
    // Gives a held texture back and shows the default one again.
    virtual void ReleaseTexture();

    // Takes the texture; a texture other than the default gives a sprite
    // still without size (-1 in either part) the texture's pixel size. The
    // hot spot is applied again.
    void SetTextureObject(ZCTexture* texture);
    // Only stores the path while the default texture is shown; otherwise
    // releases the texture, stores the path and loads it.
    void SetTexturePath(const std::string& path);
    const std::string& GetTexturePath() const { return texturePath; }
    // True while the sprite holds a texture of its own (not the default).
    bool HasTexture() const;

    // Stores the number; a number from 0 to 8 places the pivot by the
    // vertex extents plus the offsets.
    void SetHotSpot(int hotSpot, float dx = 0.0f, float dy = 0.0f);
    int GetHotSpot() const { return hotSpot; }
    void SetSize(float w, float h);
    void SetSize(const ZS_VECTOR2& size) { SetSize(size.x, size.y); }
    void SetWidth(float w);
    float GetWidth() const { return width; }
    float GetHeight() const { return height; }
    ZS_VECTOR2 GetBounds() const { return ZS_VECTOR2(width, height); }

    void SetColor(uint32_t argb) { ZC_MESH::SetColor(argb); }
    uint32_t GetColor() const { return GetVertexColor(0); }
    void SetAlpha(float alpha) { ZC_MESH::SetAlpha(alpha); }

    // Vertex 0 (u0, v0), 1 (u1, v0), 2 (u1, v1), 3 (u0, v1).
    void SetTexel(float u0, float v0, float u1, float v1);
    void SetTexel(const ZS_TEXEL_RECT& rect) { SetTexel(rect.u0, rect.v0, rect.u1, rect.v1); }
    // Vertex 0's and vertex 2's texture coordinates as (u0, v0, u1, v1).
    void GetTexel(float& u0, float& v0, float& u1, float& v1) const;
    // One texel per unit: (0, 0)-(trunc(w) / texture width, trunc(h) / texture height).
    void SetPixelTexel();
    // The cell (index mod cols, index div cols) of a cols x rows grid; a
    // grid of 0 columns or rows counts as 1.
    void SetGridFrame(int cols, int rows, int index);

    // Uses the transform, not owned; an owned one is deleted.
    void SetTransform(ZS_TRANSFORM* shared);
    bool OwnsTransform() const { return ownsTransform; }

    // World matrix from the transform and its parents, then the mesh.
    void Draw();

protected:
    void CopyFrom(const G_SPRITE& other);
    void DropTransform();
    void PlaceVertices();
    ZCTexture* DefaultTexture() const;

    std::string texturePath;
    float width = -1.0f;
    float height = -1.0f;
    int hotSpot = 4;
    bool ownsTransform = true;
};

}  // namespace ZOR
