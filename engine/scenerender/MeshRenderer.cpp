/*
 * Lists a renderer in its world's RenderRegistry from OnEnable to OnDisable, and finds the
 * MeshFilter on the same object that supplies its mesh.
 */
#include "engine/scenerender/MeshRenderer.h"

#include "engine/core/Schema.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Material.h"
#include "engine/scenerender/MaterialLibrary.h"
#include "engine/scenerender/MeshFilter.h"
#include "engine/scenerender/RenderRegistry.h"

namespace engine {

ENGINE_COMPONENT(MeshRenderer);

void MeshRenderer::Describe(Schema<MeshRenderer>& s) {
  s.Field("material", &MeshRenderer::material)
      .Field("blobShadowRadius", &MeshRenderer::blobShadowRadius)
      .Field("blobShadowGroundY", &MeshRenderer::blobShadowGroundY)
      .Field("static", &MeshRenderer::isStatic);
}

MeshFilter* MeshRenderer::filter() {
  // Searched again for as long as none is held, so a filter added after the first call is still
  // found.
  if (!filter_) filter_ = gameObject().GetComponent<MeshFilter>();
  return filter_.Get();
}

void MeshRenderer::OnEnable() { RenderRegistry::In(world()).Add(*this); }

void MeshRenderer::OnDisable() { RenderRegistry::In(world()).Remove(*this); }

}  // namespace engine
