#pragma once

#include <cstdint>

// The one shader program that draws every batch. It stands in for the fixed
// function stages the renderer's state word describes: vertex colour times
// texture, an unlit or lit (ambient-only, hence black) colour, and point sprites.
struct ZS_GL_PROGRAM {
    uint32_t program = 0;
    int transformLocation = -1;  // mat4: camera x view x projection x depth mapping
    int modeLocation = -1;       // int: the MODE_ bits below
    int textureLocation = -1;

    enum : int {
        MODE_TEXTURED = 1,      // sample the bound texture
        MODE_POINT_SPRITE = 2,  // texture coordinates across each point
        MODE_LIGHTING = 4,      // lit without lights: only the (zero) ambient term
    };

    // Compiles and links; false (and nothing kept) when the driver refuses.
    bool Create();
    void Destroy();
};

// Vertex attribute slots of the 36-byte vertex.
enum : uint32_t {
    ATTRIBUTE_POSITION = 0,
    ATTRIBUTE_COLOR = 1,
    ATTRIBUTE_TEXCOORD = 2,
};
