#include "framework/paths/register_paths.h"

#include "engine/core/type_registry.h"
#include "framework/paths/box_object_placer.h"

namespace framework {

void RegisterPathTypes() {
  using namespace engine;
  using namespace TarnwickGames;

  TypeRegistry::Component<ObjectPlacer>("TarnwickGames.ObjectPlacer");
  TypeInfo& box = TypeRegistry::Component<BoxObjectPlacer>("TarnwickGames.BoxObjectPlacer");
  TypeRegistry::Method(box, "UpdatePlacing", &BoxObjectPlacer::UpdatePlacing);
  TypeRegistry::Method(box, "Clear", &BoxObjectPlacer::Clear);
}

}  // namespace framework
