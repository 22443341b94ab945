#include "framework/data/register_data.h"

#include "engine/core/type_registry.h"
#include "framework/data/hashtable_bundle_variable_reference.h"
#include "framework/data/list_variables.h"
#include "framework/data/variables.h"

void RegisterDataTypes() {
  using engine::TypeRegistry;
  TypeRegistry::Asset<BoolVariable>("BoolVariable");
  TypeRegistry::Asset<IntVariable>("IntVariable");
  TypeRegistry::Asset<FloatVariable>("FloatVariable");
  TypeRegistry::Asset<StringVariable>("StringVariable");
  TypeRegistry::Asset<Vector3Variable>("Vector3Variable");
  TypeRegistry::Asset<ColorVariable>("ColorVariable");
  TypeRegistry::Asset<AnimationCurveVariable>("AnimationCurveVariable");
  TypeRegistry::Asset<GameObjectVariable>("GameObjectVariable");
  TypeRegistry::Asset<ScriptableObjectVariable>("ScriptableObjectVariable");
  TypeRegistry::Asset<FloatVariableReference>("FloatVariableReference");
  TypeRegistry::Asset<GameObjectVariableReference>("GameObjectVariableReference");
  TypeRegistry::Asset<SkinnedMeshRendererVariableReference>("SkinnedMeshRendererVariableReference");
  TypeRegistry::Asset<GenericVariableReference>("GenericVariableReference");
  TypeRegistry::Asset<HashtableBundleVariableReference>("HashtableBundleVariableReference");
  TypeRegistry::Asset<GameObjectListSO>("GameObjectListSO");
  TypeRegistry::Asset<SkinnedMeshRendererListSO>("SkinnedMeshRendererListSO");
  TypeRegistry::Asset<ScriptableObjectListSO>("ScriptableObjectListSO");
}
