/*
 * Registers the curve, motion and navigation types under fixed names, and adds the stages of the
 * physics step clock. Each string is paired with its C++ type by hand, so a renamed class does not
 * change its registered name.
 */
#include "framework/paths/register_curves.h"

#include "engine/core/type_registry.h"
#include "framework/paths/bezier.h"
#include "framework/paths/bezier_geometry.h"
#include "framework/paths/nav_mesh_scripts.h"
#include "framework/paths/path_following.h"
#include "framework/paths/poly_path.h"
#include "framework/paths/scene_motion.h"

namespace framework {

void RegisterCurveTypes() {
  using engine::TypeRegistry;

  TypeRegistry::Component<PolyPath>("PolyPath");
  engine::TypeInfo& polyLine =
      TypeRegistry::Component<TarnwickGames::PolyPathLineRenderer>("TarnwickGames.PolyPathLineRenderer");
  TypeRegistry::Method(polyLine, "Rebuild", &TarnwickGames::PolyPathLineRenderer::Rebuild);
  // The two followers are behaviours held by other objects rather than components, hence Value
  // instead of Component.
  TypeRegistry::Value<TarnwickGames::StateMachine::FollowPath>("TarnwickGames.StateMachine.FollowPath");
  TypeRegistry::Value<GoToTargetPosition>("GoToTargetPosition");

  TypeRegistry::Component<TarnwickGames::Bezier>("TarnwickGames.Bezier");
  engine::TypeInfo& bezierLine =
      TypeRegistry::Component<TarnwickGames::BezierLineRenderer>("TarnwickGames.BezierLineRenderer");
  TypeRegistry::Method(bezierLine, "Rebuild", &TarnwickGames::BezierLineRenderer::Rebuild);
  engine::TypeInfo& loft = TypeRegistry::Component<TarnwickGames::BezierLoft>("TarnwickGames.BezierLoft");
  // Rebuild and Build are registered as methods as well, which makes them available by name.
  TypeRegistry::Method(loft, "Build", &TarnwickGames::BezierLoft::Build);

  TypeRegistry::Component<FloatingRotateOverTime>("FloatingRotateOverTime");
  TypeRegistry::Component<MovingAnimation>("MovingAnimation");
  TypeRegistry::Component<TranslateOverTime>("TranslateOverTime");
  TypeRegistry::Component<Floater>("Floater");
  TypeRegistry::Component<QuickMaterialAssigner>("QuickMaterialAssigner");
  TypeRegistry::Component<NavMeshUpdateOnEnable>("NavMeshUpdateOnEnable");
  TypeRegistry::Component<TestNavMeshAgent>("TestNavMeshAgent");
  // Floater reads this clock. Without the call the step count would stay at 0, and floaters would
  // turn but not bob.
  scene_motion_detail::RegisterPhysicsStepClock();
}

}  // namespace framework
