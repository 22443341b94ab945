#pragma once
// CanvasGroup: fades and switches input for everything below it. Groups multiply their alpha and
// combine their switches down the tree, unless a group ignores those above it.

#include <cstdint>

#include "engine/core/component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  void Serialize(Archive& archive) override;

  float alpha() const { return m_Alpha; }
  void setAlpha(float alpha);
  bool interactable() const { return m_Interactable; }
  void setInteractable(bool value);
  bool blocksRaycasts() const { return m_BlocksRaycasts; }
  void setBlocksRaycasts(bool value);

  /// What the groups above and on an object add up to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const Transform& transform);
  /// Counts changes of any group: selectables re-check their state when it moves.
  static uint64_t version() { return s_Version; }

 protected:
  void OnEnable() override { ++s_Version; }
  void OnDisable() override { ++s_Version; }

 private:
  float m_Alpha = 1;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
  bool m_IgnoreParentGroups = false;
  static inline uint64_t s_Version = 0;
};

}  // namespace engine
