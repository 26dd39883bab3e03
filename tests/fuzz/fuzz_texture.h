#pragma once

// For fuzz targets of readers that need a texture but draw nothing: a
// renderer without a device makes textures (their pixels only wait for a
// first draw), and while gRender is null every draw returns before GL.
#include "engine/platform/render/render.h"

inline ZCTexture* FuzzTexture(int width, int height) {
    static ZCRender* render = [] {
        auto* made = new ZCRender();
        gRender = nullptr;
        return made;
    }();
    static ZCTexture* texture = render->CreateTexture(width, height);
    return texture;
}
