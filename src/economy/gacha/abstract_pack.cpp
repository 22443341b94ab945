/*
 * Saves and loads the references that make up a pack's model, and gives access to the model's
 * scene object.
 */
#include "economy/gacha/abstract_pack.h"

engine::SceneObject* AbstractPack::packGameObject() const {
  // packModel is a transform, so its owner is returned; null stands for a pack without a model.
  return packModel ? &packModel->sceneObject() : nullptr;
}

void AbstractPack::Serialize(engine::Archive& archive) {
  archive.Field("packModel", packModel);
  archive.Field("packDropOnGroundFX", packDropOnGroundFX);
  archive.Field("packShadow", packShadow);
  archive.Field("startDropPoint", startDropPoint);
  archive.Field("endDropPoint", endDropPoint);
  archive.Field("startCamDropRot", startCamDropRot);
  archive.Field("endCamDropRot", endCamDropRot);
  archive.Field("packCenterCamRot", packCenterCamRot);
  archive.Field("lightFX", lightFX);
  archive.Field("packAnimator", packAnimator);
}
