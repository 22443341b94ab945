#pragma once
// An observable contestant, and a small view of its profile.

#include <memory>

#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "framework/data/variable.h"
#include "pvp/matches/player_info.h"

namespace TarnwickGames::PvP {

class PlayerInfoVariable : public Variable<std::shared_ptr<PlayerInfo>> {};

class PlayerInfoUI : public engine::Component {
 public:
  /// Shows the name, avatar and flag of the variable's contestant; nothing without one.
  void ShowInfo();

  void Serialize(engine::Archive& archive) override;

 private:
  engine::Ref<engine::TextGraphic> m_PlayerName;
  engine::Ref<engine::Image> m_AvatarImage;
  engine::Ref<engine::Image> m_NationalFlagImage;
  engine::Ref<PlayerInfoVariable> m_InfoVariableOfMine;
};

}  // namespace TarnwickGames::PvP
