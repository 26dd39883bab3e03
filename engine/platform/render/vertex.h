#pragma once

#include <cstdint>

// One vertex as every drawable hands it to the renderer, 36 bytes: position in
// logical screen units (y down, z 0 for 2D), a normal (zero in 2D), the ARGB
// colour word multiplied with the texture, and texture coordinates.
struct ZS_VERTEX {
    float x, y, z;
    float nx, ny, nz;
    uint32_t color;  // 0xAARRGGBB; in memory blue, green, red, alpha
    float u, v;

    void SetPosition(float px, float py, float pz) {
        x = px;
        y = py;
        z = pz;
    }
    void SetColor(uint32_t argb) { color = argb; }
    void SetTexCoord(float tu, float tv) {
        u = tu;
        v = tv;
    }
};

static_assert(sizeof(ZS_VERTEX) == 36, "the vertex layout is fixed at 36 bytes");

// The head of every mesh: its vertices and optional 16-bit indices. The arrays
// are not owned.
struct ZS_RENDER_BATCH {
    ZS_VERTEX* vertices = nullptr;
    int vertexCount = 0;
    uint16_t* indices = nullptr;
    int indexCount = 0;

    void Clear();
    void SetVertices(ZS_VERTEX* array, int count);
    void SetIndices(uint16_t* array, int count);

    // Writes the colour into every vertex.
    void SetColor(uint32_t argb);
    // The first vertex's colour; 0 for a batch without vertices.
    uint32_t GetColor() const;
    // Scrolls the texture: du added to every u, dv to every v.
    void OffsetTexCoords(float du, float dv);
};
