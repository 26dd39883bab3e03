/*
 * Points a mesh head at vertex and index arrays and edits the vertices in place; nothing is
 * copied, so the arrays must outlive their use through the batch.
 */
#include "engine/platform/render/vertex.h"

void ZS_RENDER_BATCH::Clear() {
    vertices = nullptr;
    vertexCount = 0;
    indices = nullptr;
    indexCount = 0;
}

void ZS_RENDER_BATCH::SetVertices(ZS_VERTEX* array, int count) {
    vertices = array;
    vertexCount = count;
}

void ZS_RENDER_BATCH::SetIndices(uint16_t* array, int count) {
    indices = array;
    indexCount = count;
}

void ZS_RENDER_BATCH::SetColor(uint32_t argb) {
    if (!vertices) return;
    for (int i = 0; i < vertexCount; ++i) vertices[i].color = argb;
}

uint32_t ZS_RENDER_BATCH::GetColor() const {
    return vertexCount > 0 && vertices ? vertices[0].color : 0u;
}

void ZS_RENDER_BATCH::OffsetTexCoords(float du, float dv) {
    if (!vertices) return;
    for (int i = 0; i < vertexCount; ++i) {
        // Offsets add up over calls and are not wrapped: two calls with du = 0.25 move u by 0.5.
        vertices[i].u += du;
        vertices[i].v += dv;
    }
}
