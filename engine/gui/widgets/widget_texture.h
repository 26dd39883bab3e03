#pragma once

#include <string>

class ZCTexture;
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
