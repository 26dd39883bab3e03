#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/transform.h"
#include "engine/platform/render/render_state.h"
#include "engine/platform/render/vertex.h"

class ZCTexture;

namespace ZOR {

// A textured vertex batch with a render-state word and a transform, drawn
// through the renderer. Quads, sprites, cards and widgets are meshes. The
// transform may be shared with an owner (a card, a widget); who frees it is
// up to the class built on the mesh. Main thread only.
class ZC_MESH {
public:
    ZC_MESH() = default;
    ZC_MESH(const ZC_MESH&) = delete;
    ZC_MESH& operator=(const ZC_MESH&) = delete;

    // One DrawVertices of the batch under the renderer's current world matrix.
    void Draw();
    // World matrix from the mesh's own transform alone (parents not followed).
    void DrawLocal();
    // World matrix from the transform composed with all its parents.
    void DrawWorld();
    // Draws once at (x, y) turned by angle and scaled (sx, sy), sy 0 meaning
    // sx, then puts the transform back (position z 0, scale z 1).
    void DrawAt(float x, float y, float angle, float sx, float sy = 0.0f);

    // Every vertex's colour.
    void SetColor(uint32_t argb);
    // The alpha byte of every vertex the mesh has; the colour bytes stay.
    void SetAlpha(float alpha);
    // Colour word of vertex i; 0 for an index the mesh does not have.
    uint32_t GetVertexColor(int i) const;

    void SetPosition(float x, float y, float z);
    void SetRotation(float angle);
    // -1 without vertices; otherwise the texture, with the textured bit set
    // for a texture and cleared for none, and 1.
    int SetTexture(ZCTexture* texture);
    // Additive blending on or off.
    void SetMultiply(bool additive);
    // Moves vertices 1 to 3 to the corners of a quad of that size.
    void SetSize(float w, float h);
    void SetSize(const ZS_VECTOR2& size) { SetSize(size.x, size.y); }
    // The quad's size, read from vertex 2; (0, 0) with fewer than three vertices.
    ZS_VECTOR2 GetSize() const;

    // True when the pointer kept by the input lies in the rectangle of the
    // quad's size centred on the transform's global position, edges
    // included. Pivot, scale and rotation are not considered.
    bool ContainsCursor() const;

    ZS_RENDER_BATCH batch;
    ZCTexture* texture = nullptr;
    ZS_RENDER_STATE state;
    ZS_TRANSFORM* transform = nullptr;

protected:
    // Makes an owned array of count zeroed vertices and points the batch at it.
    void MakeVertices(int count);
    void FreeVertices();

    std::unique_ptr<ZS_VERTEX[]> ownedVertices;
};

}  // namespace ZOR

// The index array every quad shares: 0, 1, 2, 0, 2, 3. Never written.
uint16_t* SharedQuadIndices();

// The alpha byte SetAlpha writes: 255 at 1 and above, 0 at 0 and below,
// otherwise the integer part of alpha * 255 + 0.5.
uint32_t AlphaByte(float alpha);
