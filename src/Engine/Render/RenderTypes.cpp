/*
 * Adds cameras, materials, particle systems, render textures and sprite renderers to a registry
 * that the caller passes in, all in one call.
 */
#include "Engine/Render/RenderTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Particles/ParticleSystem.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Vesperlock::Engine {

void AddRenderTypes(TypeRegistry& types) {
    types.Add<Camera, Material, ParticleSystem, RenderTexture, SpriteRenderer>();
}

} // namespace Vesperlock::Engine
