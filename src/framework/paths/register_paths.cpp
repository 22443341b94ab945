/*
 * Registers the placers and the grid layout under fixed names. UpdatePlacing and Clear are added
 * on BoxObjectPlacer's own entry, as its overrides, while the abstract ObjectPlacer is registered
 * without methods.
 */
#include "framework/paths/register_paths.h"

#include "engine/core/type_registry.h"
#include "framework/paths/box_object_placer.h"
#include "framework/paths/grid_layout_group_3d.h"

namespace framework {

void RegisterPathTypes() {
  using namespace engine;
  using namespace TarnwickGames;

  TypeRegistry::Component<ObjectPlacer>("TarnwickGames.ObjectPlacer");
  TypeInfo& box = TypeRegistry::Component<BoxObjectPlacer>("TarnwickGames.BoxObjectPlacer");
  TypeRegistry::Method(box, "UpdatePlacing", &BoxObjectPlacer::UpdatePlacing);
  TypeRegistry::Method(box, "Clear", &BoxObjectPlacer::Clear);
  TypeRegistry::Component<GridLayoutGroup3D>("TarnwickGames.GridLayoutGroup3D");
}

}  // namespace framework
