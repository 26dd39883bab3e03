#pragma once

#include <cstdint>

// A shader program that stands in for the fixed-function stages the
// renderer's state word describes: vertex colour times texture, an unlit or lit
// (ambient-only, hence black) colour, and point sprites. One program per
// combination of the MODE_ bits, each built for exactly that case: a software
// rasteriser runs every path of a shader that branches on a uniform.
struct ZS_GL_PROGRAM {
    enum : int {
        MODE_TEXTURED = 1,      // sample the bound texture
        MODE_POINT_SPRITE = 2,  // texture coordinates across each point
        MODE_LIGHTING = 4,      // lit without lights: only the (zero) ambient term
        MODE_COUNT = 8,
    };

    uint32_t program = 0;
    int transformLocation = -1;  // mat4: camera x view x projection x depth mapping
    uint32_t transformVersion = 0;  // which transform the program holds (0: none)

    // Compiles and links the program for the mode bits; false (and nothing
    // kept) when the driver refuses.
    bool Create(int mode);
    void Destroy();
};

// Vertex attribute slots of the 36-byte vertex.
enum : uint32_t {
    ATTRIBUTE_POSITION = 0,
    ATTRIBUTE_COLOR = 1,
    ATTRIBUTE_TEXCOORD = 2,
};
