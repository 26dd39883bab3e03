#pragma once

#include <memory>
#include <string>

class ZCTexture;
class ZCMeshQuad;
struct ZS_TRANSFORM;
namespace ZOR {
class ZC_MESH;
}

// The texture a widget draws with: the resource manager's for the name, or
// the renderer's default texture when the name is unknown or there is no
// manager (null without a renderer either).
ZCTexture* AcquireWidgetTexture(const std::string& name);

// The renderer's default texture, or null without a renderer.
ZCTexture* DefaultWidgetTexture();

// Gives the mesh's texture back to the resource manager and puts the default
// texture on the mesh; nothing for a mesh that already shows the default.
void GiveBackWidgetTexture(ZOR::ZC_MESH& mesh);

// Puts the named texture back on a mesh that shows the default texture (after
// a release); a mesh holding a texture of its own is left alone.
void RestoreWidgetTexture(ZOR::ZC_MESH& mesh, const std::string& name);

// A quad showing the named texture on the shared transform (one of its own
// for null). Without a renderer there is no texture, not even the default
// one: the quad then stays empty but still gets its transform, so that the
// widget can place and parent it.
std::unique_ptr<ZCMeshQuad> MakeWidgetQuad(const std::string& name, ZS_TRANSFORM* shared);
