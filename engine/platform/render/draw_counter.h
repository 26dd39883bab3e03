#pragma once

// What the renderer sent to GL in the current frame (from BeginFrame until the
// next BeginFrame): tests and benchmarks read it to see how well drawing
// batched.
struct ZS_DRAW_COUNTER {
    int drawCalls = 0;     // GL draw calls issued by FlushBatch
    int vertices = 0;      // vertices those draws covered
    int stateChanges = 0;  // ApplyRenderState calls that changed the state word

    void Clear() { *this = ZS_DRAW_COUNTER(); }
};
