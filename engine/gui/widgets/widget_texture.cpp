/*
 * Acquires, gives back and restores the textures that widgets draw with. The renderer's default
 * texture on a mesh stands for "nothing held": giving back leaves it there, and restoring acts
 * only when it finds it, so repeating either call does not release or acquire twice.
 */
#include "engine/gui/widgets/widget_texture.h"

#include "engine/core/resource_manager.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_quad.h"
#include "engine/platform/render/render.h"

ZCTexture* DefaultWidgetTexture() { return gRender != nullptr ? gRender->GetDefaultTexture() : nullptr; }

ZCTexture* AcquireWidgetTexture(const std::string& name) {
    if (gResourceManager == nullptr) return DefaultWidgetTexture();
    return gResourceManager->GetTexture(name.c_str());
}

void GiveBackWidgetTexture(ZOR::ZC_MESH& mesh) {
    ZCTexture* defaultTexture = DefaultWidgetTexture();
    if (mesh.texture == defaultTexture) return;
    // Only textures from the manager go back to it; the default one belongs to the renderer.
    if (gResourceManager != nullptr && mesh.texture != nullptr) gResourceManager->ReleaseTexture(mesh.texture);
    mesh.SetTexture(defaultTexture);
}

void RestoreWidgetTexture(ZOR::ZC_MESH& mesh, const std::string& name) {
    if (mesh.texture == DefaultWidgetTexture()) mesh.SetTexture(AcquireWidgetTexture(name));
}

std::unique_ptr<ZCMeshQuad> MakeWidgetQuad(const std::string& name, ZS_TRANSFORM* shared) {
    auto quad = std::make_unique<ZCMeshQuad>(AcquireWidgetTexture(name), shared);
    if (quad->transform == nullptr) quad->UseTransform(shared);
    return quad;
}
