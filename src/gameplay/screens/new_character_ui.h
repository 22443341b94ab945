#pragma once
// The new-character showcase. When a character skin is unlocked, NewCharacterSpawner equips it with the
// weapon of its loadout and puts a posed model of it on display; NewCharacterUI announces it with its name
// and a claim button as the last screen of the chain after a level.

#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/events/object_array.h"

namespace engine {
class AnimatorController;
class Button;
class RichText;
class SceneObject;
class Transform;
}  // namespace engine
namespace TarnwickGames {
class CanvasGroupVisibility;
}
class CharacterSkin;
class CharacterSkinLoadoutSO;
class CharacterSkinSO;
class ItemManagerSO;
class WeaponItemSO;

class NewCharacterUI : public engine::Component {
 public:
  /// Raised when the panel is done.
  engine::Event<> OnUIFinishAction;

  void Serialize(engine::Archive& archive) override;

  /// Announces the skin that waits, or finishes at once when none does.
  void Show();
  void Hide();
  CharacterSkinSO* RecentUnlockedSkin() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleOnCharacterSkinUnlocked(const Kestrune::Events::ObjectArray& parameters);
  void HandleClaimButton();

  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
  engine::Ref<engine::Button> m_ClaimButton;
  engine::Ref<engine::RichText> m_SkinNameText;
  engine::Ref<CharacterSkinSO> m_RecentUnlockedSkinSO;
};

class NewCharacterSpawner : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  CharacterSkin* DisplayModel() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void HandleOnCharacterSkinUnlocked(const Kestrune::Events::ObjectArray& parameters);
  void BuildDisplayModel();
  void HandleNewCharacterUIFinish();

  engine::Ref<CharacterSkinLoadoutSO> m_CharacterSkinLoadoutSO;
  engine::Ref<ItemManagerSO> m_CharacterSkinManagerSO, m_WeaponManagerSO;
  engine::Ref<WeaponItemSO> m_CharacterSkinWeaponSO;
  engine::Ref<CharacterSkinSO> m_RecentUnlockedSkinSO;
  engine::Ref<CharacterSkin> m_RecentUnlockedSkin;
  engine::Ref<engine::SceneObject> m_CharacterWeapon;
  engine::Ref<engine::Transform> m_SkinInstanceHolder;
  engine::Ref<engine::AnimatorController> m_RuntimeAnimator;
  engine::Ref<NewCharacterUI> newCharacterUI;
};
