/*
 * Registers the material property setter as a component under its full dotted name, apart from the
 * other helpers.
 */
#include "framework/helpers/register_mesh_helpers.h"

#include "engine/core/type_registry.h"
#include "framework/helpers/material_property_setter.h"

void RegisterMeshHelperTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Component<Kestrune::Optimizations::MaterialPropertySetter>(
      "Kestrune.Optimizations.MaterialPropertySetter");
}
