#pragma once
// ILayoutGroup3D: places handed out one after another, by an index that walks a three-dimensional grid.

#include <vector>

#include "engine/core/math.h"
#include "framework/helpers/transform_data.h"

namespace TarnwickGames {

class ILayoutGroup3D {
 public:
  virtual int Count() const = 0;
  /// The index is at the last cell or beyond it on every axis.
  virtual bool IsFull(const glm::ivec3& currentIndex) const = 0;
  virtual bool IsOutOfRange(const glm::ivec3& currentIndex) const = 0;
  virtual glm::ivec3 CalculateNextIndex(const glm::ivec3& currentIndex) const = 0;
  virtual TransformData GetNextLayoutData(const glm::ivec3& currentIndex) const = 0;
  virtual std::vector<TransformData> GenerateLayoutData() = 0;

 protected:
  ~ILayoutGroup3D() = default;
};

}  // namespace TarnwickGames
