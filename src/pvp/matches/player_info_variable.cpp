/*
 * Copies a contestant's profile into a text and two images whenever ShowInfo is called; nothing
 * here subscribes to the variable, so a newly set contestant appears only after another call.
 */
#include "pvp/matches/player_info_variable.h"

#include "engine/core/archive.h"
#include "engine/render/sprite.h"

namespace TarnwickGames::PvP {

void PlayerInfoUI::ShowInfo() {
  std::shared_ptr<PlayerInfo> contestant = m_InfoVariableOfMine ? m_InfoVariableOfMine->value() : nullptr;
  std::shared_ptr<PersonalInfo> profile = contestant ? contestant->personalInfo() : nullptr;
  // Without a profile the widgets keep what they showed before; they are not cleared.
  if (!profile) return;
  if (m_PlayerName) m_PlayerName->setText(profile->name());
  if (m_AvatarImage) m_AvatarImage->setSprite(profile->avatar());
  if (m_NationalFlagImage) m_NationalFlagImage->setSprite(profile->nationalFlag());
}

void PlayerInfoUI::Serialize(engine::Archive& archive) {
  archive.Field("m_PlayerName", m_PlayerName);
  archive.Field("m_AvatarImage", m_AvatarImage);
  archive.Field("m_NationalFlagImage", m_NationalFlagImage);
  archive.Field("m_InfoVariableOfMine", m_InfoVariableOfMine);
}

}  // namespace TarnwickGames::PvP
