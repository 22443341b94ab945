#pragma once
// Avatars and frames are items; a small view shows those in use and follows changes. The name input
// stores a name in capitals, at most 13 characters, and refuses one that another entry already bears.

#include <memory>
#include <string>

#include "economy/items/item_manager_so.h"
#include "economy/items/item_so.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "framework/events/object_array.h"

namespace engine {
class Image;
class InputField;
class TextGraphic;
class Transform;
}  // namespace engine
class PPrefStringVariable;
class PlayerDatabaseSO;

class AvatarItemSO : public ItemSO {
 public:
  /// The image module's thumbnail, or none.
  std::shared_ptr<engine::Sprite> thumbnail() const;
};

class AvatarManagerSO : public ItemManagerSOOf<AvatarItemSO> {};

class PlayerAvatarUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override;

  void OnAvatarInUseChanged(const Kestrune::Events::ObjectArray& eventData);
  void OnFrameInUseChanged(const Kestrune::Events::ObjectArray& eventData);

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  static void ShowItem(engine::Image& image, const Kestrune::Events::ObjectArray& eventData);

  engine::Ref<engine::Image> m_AvatarImage;
  engine::Ref<engine::Image> m_FrameImage;
  engine::Ref<ItemManagerSO> m_AvatarManagerSO;
  engine::Ref<AvatarManagerSO> m_FrameManagerSO;
  bool m_Listening = false;
};

class PlayerNameInput : public engine::Component {
 public:
  static constexpr int k_CharacterLimit = 13;
  static constexpr int k_LeaderboardCharacterTruncate = 10;

  void Serialize(engine::Archive& archive) override;

  engine::Transform& Error() const;

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  void HandleEndEdit(std::string name);
  bool IsTaken(const std::string& name) const;

  engine::Ref<PlayerDatabaseSO> playerDatabase;
  engine::Ref<PPrefStringVariable> playerName;
  engine::Ref<engine::TextGraphic> errorText;
  engine::Ease ease = engine::Ease::OutBack;
  engine::Ref<engine::InputField> m_InputField;
};
