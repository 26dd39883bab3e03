/*
 * Draws a vertex batch through the renderer and edits its vertices in place. DrawLocal and
 * DrawWorld differ only in the world matrix they set before the common Draw; DrawAt lends the
 * transform other values and goes through DrawWorld. The size methods rely on the corner order (0,
 * 0), (w, 0), (w, h), (0, h).
 */
#include "engine/graphics/mesh.h"

#include "engine/platform/app/input.h"
#include "engine/platform/render/render.h"

namespace {

// Two triangles that share the diagonal from corner 0 to corner 2.
uint16_t kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

}  // namespace

uint16_t* SharedQuadIndices() { return kQuadIndices; }

uint32_t AlphaByte(float alpha) {
    if (alpha >= 1.0f) return 255u;
    if (!(alpha > 0.0f)) return 0u;  // NaN counts as transparent
    // Adding 0.5 rounds to the nearest value: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<uint32_t>(alpha * 255.0f + 0.5f);
}

namespace ZOR {

void ZC_MESH::Draw() {
    if (!gRender) return;
    gRender->DrawVertices(batch.vertices, texture, &state, batch.vertexCount, batch.indices,
                          batch.indexCount);
}

void ZC_MESH::DrawLocal() {
    if (gRender) gRender->SetWorldTransform(transform ? *transform : ZS_TRANSFORM());
    Draw();
}

void ZC_MESH::DrawWorld() {
    ZS_TRANSFORM global;
    // Without a transform, global keeps its default values.
    if (transform) transform->GetGlobal(global);
    if (gRender) gRender->SetWorldTransform(global);
    Draw();
}

void ZC_MESH::DrawAt(float x, float y, float angle, float sx, float sy) {
    if (!transform) return;
    // Copies, not references, because the setters below overwrite the originals.
    const ZS_VECTOR3 position = transform->position;
    const ZS_VECTOR3 rotation = transform->rotation;
    const ZS_VECTOR3 scale = transform->scale;
    transform->SetPosition(x, y, 0.0f);
    transform->SetRotation(0.0f, 0.0f, angle);
    transform->SetScale(sx, sy == 0.0f ? sx : sy, 1.0f);
    // Parents still apply, so x and y are relative to the transform's parent, if it has one.
    DrawWorld();
    transform->SetPosition(position.x, position.y, 0.0f);
    transform->SetRotation(rotation);
    transform->SetScale(scale.x, scale.y, 1.0f);
}

void ZC_MESH::SetColor(uint32_t argb) { batch.SetColor(argb); }

void ZC_MESH::SetAlpha(float alpha) {
    if (!batch.vertices) return;
    const uint32_t byte = AlphaByte(alpha) << 24;
    for (int i = 0; i < batch.vertexCount; ++i) {
        ZS_VERTEX& vertex = batch.vertices[i];
        // Alpha is the top byte: 0.5 turns 0xFF336699 into 0x80336699.
        vertex.color = (vertex.color & 0x00FFFFFFu) | byte;
    }
}

uint32_t ZC_MESH::GetVertexColor(int i) const {
    if (!batch.vertices || i < 0 || i >= batch.vertexCount) return 0u;
    return batch.vertices[i].color;
}

void ZC_MESH::SetPosition(float x, float y, float z) {
    if (transform) transform->SetPosition(x, y, z);
}

void ZC_MESH::SetRotation(float angle) {
    if (transform) transform->SetRotation(angle);
}

int ZC_MESH::SetTexture(ZCTexture* newTexture) {
    // Without vertices the texture and the state bit stay unchanged, so vertices must be made
    // first.
    if (!batch.vertices || batch.vertexCount == 0) return -1;
    texture = newTexture;
    if (newTexture) {
        state.word |= ZS_RENDER_STATE::TEXTURED;
    } else {
        state.word &= ~static_cast<uint32_t>(ZS_RENDER_STATE::TEXTURED);
    }
    return 1;
}

void ZC_MESH::SetMultiply(bool additive) {
    if (additive) {
        state.word |= ZS_RENDER_STATE::ADDITIVE;
    } else {
        state.word &= ~static_cast<uint32_t>(ZS_RENDER_STATE::ADDITIVE);
    }
}

void ZC_MESH::SetSize(float w, float h) {
    if (!batch.vertices || batch.vertexCount < 4) return;
    // Only the coordinates that depend on the size are written; the others keep the zeros
    // MakeVertices gave them.
    batch.vertices[1].x = w;
    batch.vertices[2].x = w;
    batch.vertices[2].y = h;
    batch.vertices[3].y = h;
}

ZS_VECTOR2 ZC_MESH::GetSize() const {
    if (!batch.vertices || batch.vertexCount < 3) return ZS_VECTOR2();
    return ZS_VECTOR2(batch.vertices[2].x, batch.vertices[2].y);
}

bool ZC_MESH::ContainsCursor() const {
    if (!transform || !gMousePosition) return false;
    ZS_TRANSFORM global;
    transform->GetGlobal(global);
    const ZS_VECTOR2 size = GetSize();
    // With the global position at (100, 50), a 40 by 20 quad covers x 80 to 120 and y 40 to 60.
    const float left = global.position.x - size.x / 2.0f;
    const float top = global.position.y - size.y / 2.0f;
    const float x = static_cast<float>(gMousePosition->x);
    const float y = static_cast<float>(gMousePosition->y);
    return x >= left && x <= left + size.x && y >= top && y <= top + size.y;
}

void ZC_MESH::MakeVertices(int count) {
    ownedVertices.reset(new ZS_VERTEX[count]());
    // The reset has freed the former array, so the batch must be pointed at the new one before
    // anything uses it.
    batch.SetVertices(ownedVertices.get(), count);
}

void ZC_MESH::FreeVertices() {
    ownedVertices.reset();
    batch.SetVertices(nullptr, 0);
}

}  // namespace ZOR
