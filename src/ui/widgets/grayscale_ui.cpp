/*
 * Swaps the materials of a collected set of graphics between one grey material and those they had
 * when collected. SetGrayscale collects first if need be.
 */
#include "ui/widgets/grayscale_ui.h"

#include <algorithm>

#include "engine/core/scene_object.h"

void GrayscaleUI::Init() {
  // An empty list still counts as collected; only an unset one is filled.
  if (graphics) return;
  graphics.emplace();
  for (engine::Graphic* graphic : sceneObject().GetComponentsInChildren<engine::Graphic>(true))
    graphics->push_back(graphic);
  for (const engine::Ref<engine::Graphic>& excluded : excludeList) {
    auto found = std::find(graphics->begin(), graphics->end(), excluded);
    if (found != graphics->end()) graphics->erase(found);
  }
  // Read after the exclusions, so that both lists share their indexes.
  for (const engine::Ref<engine::Graphic>& graphic : *graphics) baseMats.push_back(graphic->material());
}

void GrayscaleUI::SetGrayscale(bool shouldBeGrayscale) {
  Init();
  for (size_t i = 0; i < graphics->size(); ++i) {
    engine::Graphic* graphic = (*graphics)[i].get();
    if (!graphic) continue;  // destroyed since it was collected
    graphic->setMaterial(shouldBeGrayscale ? grayscaleMat.get() : baseMats[i].get());
  }
}
