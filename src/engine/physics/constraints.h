#pragma once
// Constraints that make an object follow others: a parent constraint takes the weighted pose of its
// sources as if it were their child, a position constraint their weighted position. They are applied
// after every physics step and once a frame before OnLateFrame. Offsets change only when set.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

struct ConstraintSource {
  Ref<Transform> sourceTransform;
  float weight = 1;

  void Serialize(Archive& archive);
};

/// What the two constraints share: sources, an overall weight and the active switch.
class SourceConstraint : public Component {
 public:
  void Serialize(Archive& archive) override;

  bool constraintActive() const { return m_Active; }
  void setConstraintActive(bool active) {
    m_Active = active;
    Changed();
  }
  float weight() const { return m_Weight; }
  void setWeight(float weight) {
    m_Weight = weight;
    Changed();
  }

  int sourceCount() const { return int(m_Sources.size()); }
  int AddSource(const ConstraintSource& source);
  void RemoveSource(int index);
  ConstraintSource GetSource(int index) const;
  void SetSource(int index, const ConstraintSource& source);
  void SetSources(const std::vector<ConstraintSource>& sources);

  /// Moves the object now; the physics step and the frame call it.
  virtual void Apply() = 0;
  /// Every active constraint, in the order they were enabled; one whose sources and own object have not
  /// moved since it was last applied, and whose settings stay, is where it would be put.
  static void ApplyAll();
  /// Forgets every constraint: a reset world.
  static void ClearAll();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void SourceAdded() {}
  virtual void SourceRemoved(int /*index*/) {}
  /// A setting changed: the next pass applies the constraint whether or not anything moved.
  void Changed() { m_Applied = false; }

  std::vector<ConstraintSource> m_Sources;
  float m_Weight = 1;
  bool m_Active = true;

 private:
  /// The versions of the object and of its sources, folded into one: the same key, the same pose.
  uint64_t MovesKey() const;

  uint64_t m_AppliedKey = 0;  // MovesKey() after the last application
  bool m_Applied = false;
};

class ParentConstraint : public SourceConstraint {
 public:
  void Serialize(Archive& archive) override;
  void Apply() override;

  Vector3 GetTranslationOffset(int index) const;
  void SetTranslationOffset(int index, const Vector3& offset);
  Vector3 GetRotationOffset(int index) const;  // Euler degrees
  void SetRotationOffset(int index, const Vector3& degrees);

 protected:
  void SourceAdded() override;
  void SourceRemoved(int index) override;

 private:
  std::vector<Vector3> m_TranslationOffsets;  // in each source's space
  std::vector<Vector3> m_RotationOffsets;     // Euler degrees
  Vector3 m_TranslationAtRest{0, 0, 0};
  Vector3 m_RotationAtRest{0, 0, 0};
};

class PositionConstraint : public SourceConstraint {
 public:
  void Serialize(Archive& archive) override;
  void Apply() override;

  const Vector3& translationOffset() const { return m_TranslationOffset; }
  void setTranslationOffset(const Vector3& offset) {
    m_TranslationOffset = offset;
    Changed();
  }
  /// Axes that follow: bit 0 x, 1 y, 2 z.
  int translationAxis() const { return m_TranslationAxis; }
  void setTranslationAxis(int axes) {
    m_TranslationAxis = axes;
    Changed();
  }

 private:
  Vector3 m_TranslationOffset{0, 0, 0};
  Vector3 m_TranslationAtRest{0, 0, 0};
  int m_TranslationAxis = 7;
};

}  // namespace engine
