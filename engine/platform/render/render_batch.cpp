// Vertex batching and the render-state word: everything the engine draws goes
// through DrawVertices and leaves in as few GL draw calls as the state allows.
#include "engine/core/transform.h"
#include "engine/platform/render/gl_api.h"
#include "engine/platform/render/render.h"

namespace {

// Every index must name one of the call's own vertices, or GL would read past
// the batch.
bool IndicesInRange(const uint16_t* indices, int indexCount, int vertexCount) {
    for (int i = 0; i < indexCount; ++i) {
        // With 4 vertices the indices 0 to 3 pass and 4 fails.
        if (indices[i] >= vertexCount) return false;
    }
    return true;
}

}  // namespace

// Every check comes before the first change, so a refused call leaves the batch and the GL state
// as they were. An accepted call only queues its vertices; they reach GL when a later call, or the
// end of the frame, flushes.
void ZCRender::DrawVertices(const ZS_VERTEX* vertices, ZCTexture* texture,
                            const ZS_RENDER_STATE* state, int vertexCount,
                            const uint16_t* indices, int indexCount) {
    if (!state) return;
    if (vertexCount < 0 || vertexCount > kVertexCapacity || indexCount < 0 ||
        indexCount > kIndexCapacity) {
        return;
    }
    if ((vertexCount > 0 && !vertices) || (indexCount > 0 && !indices)) return;
    if (indexCount > 0 && !IndicesInRange(indices, indexCount, vertexCount)) return;

    // Untextured words draw without a texture whatever pointer came along, so
    // such calls batch together.
    ZCTexture* wanted = (state->word & ZS_RENDER_STATE::TEXTURED) ? texture : nullptr;
    const bool indexed = indexCount > 0;
    // One flush issues either glDrawElements or glDrawArrays for the whole batch, so unindexed
    // vertices queued among indexed ones would not be drawn.
    const bool mixes = batchVertexCount > 0 && batchIndexed != indexed;
    // Capacity is tested against the room left: with 8190 vertices queued and 4 more coming, 8190
    // > 8192 - 4, so the batch goes out first.
    if (state->Differs(currentState) || wanted != currentTexture ||
        batchVertexCount > kVertexCapacity - vertexCount ||
        batchIndexCount > kIndexCapacity - indexCount || mixes) {
        // FlushBatch draws with currentState and currentTexture, so it has to run before the next
        // two calls replace them.
        FlushBatch();
        BindTexture(wanted);
        ApplyRenderState(*state);
    }

    // Indices go first because AppendIndices takes batchVertexCount as its base, and
    // AppendVertices moves that count on.
    if (indexed) AppendIndices(indices, indexCount);
    AppendVertices(vertices, vertexCount);
    batchIndexed = batchIndexCount > 0;
}

void ZCRender::AppendIndices(const uint16_t* indices, int count) {
    // The base is the position of this call's first vertex in the batch: with 4 vertices queued,
    // index 2 is stored as 6. The sum stays below kVertexCapacity, 8192, and so fits 16 bits.
    const auto base = static_cast<uint16_t>(batchVertexCount);
    uint16_t* out = batchIndices.data() + batchIndexCount;
    for (int i = 0; i < count; ++i) out[i] = static_cast<uint16_t>(indices[i] + base);
    batchIndexCount += count;
}

// Vertices are moved into world space while being queued, so calls with different world matrices
// can share a batch and a later SetWorldTransform does not affect those already queued.
void ZCRender::AppendVertices(const ZS_VERTEX* vertices, int count) {
    ZS_VERTEX* out = batchVertices.data() + batchVertexCount;
    const auto& m = world.m;
    for (int i = 0; i < count; ++i) {
        const ZS_VERTEX& in = vertices[i];
        // The whole vertex is copied first, so the fields other than the position pass through
        // unchanged.
        out[i] = in;
        out[i].x = m[0][0] * in.x + m[1][0] * in.y + m[2][0] * in.z + m[3][0];
        out[i].y = m[0][1] * in.x + m[1][1] * in.y + m[2][1] * in.z + m[3][1];
        out[i].z = m[0][2] * in.x + m[1][2] * in.y + m[2][2] * in.z + m[3][2];
    }
    batchVertexCount += count;
}

// Draws what is queued and empties the batch. The batch is emptied even when nothing could be
// drawn, for want of a device or of enough vertices for one primitive, so leftovers never join the
// next batch.
void ZCRender::FlushBatch() {
    if (batchVertexCount == 0) return;
    const int k = batchIndexed ? batchIndexCount : batchVertexCount;
    GLenum primitive = GL_POINTS;
    int count = 0;
    switch (currentState.Primitive()) {
        case 0:
        case 3:
            primitive = GL_POINTS;
            count = k;
            break;
        case 1:
            primitive = GL_LINES;
            count = k / 2 * 2;
            break;
        case 2:
            primitive = GL_TRIANGLES;
            // Incomplete primitives at the end are cut off: 7 vertices give two triangles, 6
            // vertices, and the last is ignored.
            count = k / 3 * 3;
            break;
        default:  // kinds 4 to 7 draw nothing
            break;
    }

    if (count > 0 && device.Exists()) {
        PrepareProgram();
        if (currentState.word & ZS_RENDER_STATE::DEPTH_TEST) ClearDepthBeforeUse();
        // The texture may have received new pixels since it was bound for this batch; binding it
        // again runs Prepare once more before the draw.
        if (currentTexture && currentTexture->HasPendingPixels()) BindTexture(currentTexture);
        // A fresh buffer store per draw: GL never waits for the previous draw
        // to finish reading (the role of discarding a dynamic buffer).
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batchVertexCount * sizeof(ZS_VERTEX)),
                     batchVertices.data(), GL_STREAM_DRAW);
        if (batchIndexed) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                         static_cast<GLsizeiptr>(batchIndexCount * sizeof(uint16_t)),
                         batchIndices.data(), GL_STREAM_DRAW);
            glDrawElements(primitive, count, GL_UNSIGNED_SHORT, nullptr);
        } else {
            glDrawArrays(primitive, 0, count);
        }
        ++counter.drawCalls;
        // Counts the full batch, including vertices cut off by the rounding above.
        counter.vertices += batchVertexCount;
    }
    batchVertexCount = 0;
    batchIndexCount = 0;
    batchIndexed = false;
}

bool ZCRender::ApplyRenderState(ZS_RENDER_STATE state) {
    if (state.Equals(currentState)) return false;
    const uint32_t next = state.word;
    // The exclusive or leaves just the differing bits set, so GL calls for unchanged settings are
    // skipped.
    const uint32_t changed = next ^ currentState.word;
    const bool haveDevice = device.Exists();

    if (haveDevice && (changed & (ZS_RENDER_STATE::OPAQUE | ZS_RENDER_STATE::ALPHA_BLEND))) {
        // OPAQUE wins over ALPHA_BLEND when both are set, which is why a change in either bit
        // works the result out again.
        const bool blend = (next & ZS_RENDER_STATE::ALPHA_BLEND) && !(next & ZS_RENDER_STATE::OPAQUE);
        if (blend) glEnable(GL_BLEND); else glDisable(GL_BLEND);
    }
    if (haveDevice && (changed & ZS_RENDER_STATE::ADDITIVE)) {
        glBlendFunc(GL_SRC_ALPHA,
                    (next & ZS_RENDER_STATE::ADDITIVE) ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    }
    if (haveDevice && (changed & ZS_RENDER_STATE::DEPTH_TEST)) {
        if (next & ZS_RENDER_STATE::DEPTH_TEST) glEnable(GL_DEPTH_TEST); else glDisable(GL_DEPTH_TEST);
    }
    if (changed & ZS_RENDER_STATE::LIGHTING) {
        // Lighting and point sprites are choices of shader program: only the mode is noted here,
        // and PrepareProgram switches programs at the next draw.
        SetMode(ZS_GL_PROGRAM::MODE_LIGHTING, (next & ZS_RENDER_STATE::LIGHTING) != 0);
    }
    if (changed & ZS_RENDER_STATE::FILTER_MASK) {
        const uint32_t newFilter = state.Filter();
        const uint32_t oldFilter = currentState.Filter();
        // Values above 3 leave the filters as they are; a step down to 0 or 1
        // changes them only when they were not nearest already.
        if (newFilter <= 1) {
            if (oldFilter > 1) filter = ZE_TEXTURE_FILTER::POINT;
        } else if (newFilter == 2) {
            filter = ZE_TEXTURE_FILTER::LINEAR;
        } else if (newFilter == 3) {
            filter = device.maxAnisotropy > 0.0f ? ZE_TEXTURE_FILTER::ANISOTROPIC
                                                 : ZE_TEXTURE_FILTER::LINEAR;
        }
    }
    if (changed & ZS_RENDER_STATE::PRIMITIVE_MASK) {
        SetMode(ZS_GL_PROGRAM::MODE_POINT_SPRITE, state.Primitive() == 3);
    }
    if (changed & ZS_RENDER_STATE::SECOND_CAMERA) {
        // Queued vertices must still be drawn with the old camera, so they leave before the
        // switch. When DrawVertices is the caller the batch is already empty and this does
        // nothing.
        FlushBatch();
        useSecondCamera = (next & ZS_RENDER_STATE::SECOND_CAMERA) != 0;
        transformDirty = true;
    }
    wrapU = (next & ZS_RENDER_STATE::WRAP_U) != 0;
    wrapV = (next & ZS_RENDER_STATE::WRAP_V) != 0;
    if (haveDevice) {
        // Filter and wrapping are set through the sampler on unit 0, apart from the texture bound
        // there.
        glBindSampler(0, device.Sampler(filter, wrapU, wrapV));
        const bool antialias = (next & ZS_RENDER_STATE::ANTIALIAS) != 0;
        if (antialias) glEnable(GL_LINE_SMOOTH); else glDisable(GL_LINE_SMOOTH);
        if (antialias) glEnable(GL_MULTISAMPLE); else glDisable(GL_MULTISAMPLE);
    }

    // Stored last, because the filter step and the flush above still need the old word.
    currentState = state;
    ++counter.stateChanges;
    return true;
}

void ZCRender::BindTexture(ZCTexture* texture) {
    currentTexture = texture;
    // The mode follows the texture even without a device, so a null texture selects a program
    // without the textured bit.
    SetMode(ZS_GL_PROGRAM::MODE_TEXTURED, texture != nullptr);
    if (!device.Exists()) return;
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Prepare() : 0u);
}

void ZCRender::SetMode(int bit, bool on) {
    mode = on ? (mode | bit) : (mode & ~bit);
}

// Brings matrix, program and uniform up to date just before a draw, so several state changes
// between two draws cost one update at most.
void ZCRender::PrepareProgram() {
    if (transformDirty) {
        // Row vectors: camera, then the fixed view, the projection (letterbox
        // included), and the mapping of depth onto GL's clip range.
        clipTransform = MatrixProduct(
            MatrixProduct(MatrixProduct(GetCurrentCameraMatrix(), view), projection),
            MatrixDepthToGL());
        ++transformVersion;
        transformDirty = false;
    }
    // The mode bits together form the index into the program table.
    ZS_GL_PROGRAM& program = device.programs[mode];
    if (programInUse != mode) {
        glUseProgram(program.program);
        programInUse = mode;
    }
    // Each program keeps its own copy of the matrix, hence a version for each: one last used at
    // version 5 gets the matrix again when the current version is 6. The upload goes to the
    // program in use, so glUseProgram has to come first.
    if (program.transformVersion != transformVersion) {
        // GL reads the 16 floats column by column, which is the transpose: the
        // shader's column-vector product then equals the row-vector one.
        glUniformMatrix4fv(program.transformLocation, 1, GL_FALSE, &clipTransform.m[0][0]);
        program.transformVersion = transformVersion;
    }
}

// Clears depth and stencil at most once until Clear or EndFrame drops the flag; later depth-tested
// batches of the frame must keep the depths already written.
void ZCRender::ClearDepthBeforeUse() {
    if (depthCleared) return;
    glClearDepth(1.0);
    glClearStencil(0);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    depthCleared = true;
}

void ZCRender::SetWorldTransform(const ZS_TRANSFORM& transform) {
    // FromTransform multiplies onto the matrix it finds, so without this reset successive
    // transforms would pile up.
    world.SetIdentity();
    world.FromTransform(transform);
}
