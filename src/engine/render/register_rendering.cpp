/*
 * Joins the renderer to the engine: makes its components, assets, enums and one value type known
 * to the type registry under fixed strings, then hooks its work into the world's stages. The
 * interface batch is cleared in Input, the virtual cameras place the main camera in Layout, and
 * Draw advances the simulating renderers before drawing the window. A Reset stage clears what the
 * rendering classes hold in static state.
 */
#include "engine/render/register_rendering.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/interface_batch.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/min_max_curve.h"
#include "engine/render/particle_system.h"
#include "engine/render/rendering.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"

namespace engine {
namespace {

void SimulateAndDraw() {
  // Read once, so every renderer in this pass advances by the same step.
  const float delta = Time::deltaTime();
  // A copy, made in place every frame: a stop action may disable or destroy its object.
  static std::vector<Renderer*> renderers;
  renderers.assign(Renderer::simulating().begin(), Renderer::simulating().end());
  for (Renderer* renderer : renderers) {
    // Tested just before each call, so a renderer that an earlier one switched off in this same
    // pass is skipped.
    if (renderer->isActiveAndEnabled()) Guarded(renderer, [&] { renderer->Simulate(delta); });
  }
  // Filled after the simulations and before the draw, because DrawToWindow draws the batch over
  // the cameras' picture.
  InterfaceBatch::Fill();
  Rendering::DrawToWindow();
}

}  // namespace

void RegisterRendering() {
  // Renderer is abstract, as Build is pure virtual, so this entry names a base class and no object
  // can be made from it alone. The strings are independent of the C++ names: renaming a class does
  // not change them.
  TypeRegistry::Component<Renderer>("Renderer");
  TypeRegistry::Component<Camera>("Camera");
  TypeRegistry::Component<Light>("Light");
  TypeRegistry::Component<VirtualCamera>("VirtualCamera");
  TypeRegistry::Component<MeshFilter>("MeshFilter");
  TypeRegistry::Component<MeshRenderer>("MeshRenderer");
  TypeRegistry::Component<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  TypeRegistry::Component<SpriteRenderer>("SpriteRenderer");
  TypeRegistry::Component<LineRenderer>("LineRenderer");
  TypeRegistry::Component<TrailRenderer>("TrailRenderer");
  TypeRegistry::Component<ParticleSystem>("ParticleSystem");
  TypeRegistry::Asset<Material>("Material");
  TypeRegistry::Asset<Sprite>("Sprite");
  TypeRegistry::Enum<FilterMode>("FilterMode");
  TypeRegistry::Enum<TextureWrapMode>("TextureWrapMode");
  TypeRegistry::Enum<TextureFormat>("TextureFormat");
  TypeRegistry::Enum<ShaderPropertyType>("ShaderPropertyType");
  TypeRegistry::Enum<ShadowCastingMode>("ShadowCastingMode");
  TypeRegistry::Enum<CameraClearFlags>("CameraClearFlags");
  TypeRegistry::Enum<DepthTextureMode>("DepthTextureMode", true);
  TypeRegistry::Enum<LightShadows>("LightShadows");
  TypeRegistry::Enum<LineAlignment>("LineAlignment");
  TypeRegistry::Enum<LineTextureMode>("LineTextureMode");
  TypeRegistry::Enum<ParticleSystemStopAction>("ParticleSystemStopAction");
  TypeRegistry::Enum<ParticleSystemSimulationSpace>("ParticleSystemSimulationSpace");
  TypeRegistry::Enum<ParticleSystemShape>("ParticleSystemShape");
  TypeRegistry::Enum<ParticleSystemStopBehavior>("ParticleSystemStopBehavior");
  TypeRegistry::Enum<ParticleSystemScalingMode>("ParticleSystemScalingMode");
  TypeRegistry::Enum<ParticleSystemCurveMode>("ParticleSystemCurveMode");
  TypeRegistry::Value<MinMaxCurve>("MinMaxCurve");

  // Emptied here and not after drawing, so the batch outlives the Draw stage and a screenshot can
  // draw the same frame again.
  World::AddStage(Stage::Input, "interface batch", [] { InterfaceBatch::Clear(); });
  World::AddStage(Stage::Layout, "virtual cameras", [] { VirtualCamera::PlaceMainCamera(); });
  World::AddStage(Stage::Draw, "rendering", SimulateAndDraw);
  World::AddStage(Stage::Reset, "rendering", [] {
    Rendering::Reset();
    Renderer::ResetAll();
    Camera::ResetAll();
    Light::ResetAll();
    VirtualCamera::ResetAll();
  });
}

}  // namespace engine
