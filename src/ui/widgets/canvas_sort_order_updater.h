#pragma once
// Gives its object's canvas a sorting order of its own once, when it is first enabled (an object that
// is inactive now takes the order when it becomes active), then removes itself.

#include "engine/core/archive.h"
#include "engine/core/component.h"

class CanvasSortOrderUpdater : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override { archive.Field("SortOrder", SortOrder); }

  int SortOrder = 0;

 protected:
  void OnEnable() override;
};
