/*
 * Shows the player's avatar and frame, and lets the player edit a name. PlayerAvatarUI listens to
 * the used-item events of two managers and calls the same handlers itself at start, so the first
 * display and later changes both pass through ShowItem. PlayerNameInput fills an input field from
 * the stored name and, when editing ends, either stores the new name or shows an error and puts
 * the old one back. Both components drop their subscriptions in OnDestroy.
 */
#include "pvp/profile/avatars.h"

#include <any>

#include "economy/items/item_so_helper.h"
#include "engine/canvas/image.h"
#include "engine/canvas/input_field.h"
#include "engine/canvas/text.h"
#include "engine/core/transform.h"
#include "engine/platform/locale.h"
#include "engine/render/sprite.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween.h"
#include "framework/data/pref_variables.h"
#include "framework/events/game_event_handler.h"
#include "framework/helpers/extension_methods.h"
#include "pvp/profile/player_database_so.h"

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

std::shared_ptr<engine::Sprite> AvatarItemSO::thumbnail() const {
  return ItemSOHelper::GetThumbnailImage(*this);
}

void PlayerAvatarUI::Serialize(engine::Archive& archive) {
  archive.Field("m_AvatarImage", m_AvatarImage);
  archive.Field("m_FrameImage", m_FrameImage);
  archive.Field("m_AvatarManagerSO", m_AvatarManagerSO);
  archive.Field("m_FrameManagerSO", m_FrameManagerSO);
}

void PlayerAvatarUI::OnStart() {
  GameEventHandler::AddActionEvent(m_AvatarManagerSO->itemUsedEventCode(), this,
                                   &PlayerAvatarUI::OnAvatarInUseChanged);
  GameEventHandler::AddActionEvent(m_FrameManagerSO->itemUsedEventCode(), this,
                                   &PlayerAvatarUI::OnFrameInUseChanged);
  // Tells OnDestroy that there are subscriptions to remove; a component destroyed before its start
  // skips that work.
  m_Listening = true;
  // Imitates the event's payload: ShowItem reads only index 1, so an empty value fills index 0.
  OnAvatarInUseChanged(ObjectArray{std::any(), std::any(m_AvatarManagerSO->currentItemInUse())});
  OnFrameInUseChanged(ObjectArray{std::any(), std::any(m_FrameManagerSO->currentItemInUse())});
}

void PlayerAvatarUI::OnDestroy() {
  if (!m_Listening) return;
  if (m_AvatarManagerSO)
    GameEventHandler::RemoveActionEvent(m_AvatarManagerSO->itemUsedEventCode(), this,
                                        &PlayerAvatarUI::OnAvatarInUseChanged);
  if (m_FrameManagerSO)
    GameEventHandler::RemoveActionEvent(m_FrameManagerSO->itemUsedEventCode(), this,
                                        &PlayerAvatarUI::OnFrameInUseChanged);
}

void PlayerAvatarUI::OnAvatarInUseChanged(const ObjectArray& eventData) {
  ShowItem(*m_AvatarImage, eventData);
}
void PlayerAvatarUI::OnFrameInUseChanged(const ObjectArray& eventData) { ShowItem(*m_FrameImage, eventData); }

void PlayerAvatarUI::ShowItem(engine::Image& image, const ObjectArray& eventData) {
  if (eventData.size() < 2) return;
  // The pointer form of any_cast gives null on another type instead of throwing. The match is
  // exact: a Ref to a derived item type is ignored and the image stays as it was.
  const auto* item = std::any_cast<engine::Ref<ItemSO>>(&eventData[1]);
  if (!item || !*item) return;
  image.setSprite(ItemSOHelper::GetThumbnailImage(**item).get());
}

void PlayerNameInput::Serialize(engine::Archive& archive) {
  archive.Field("playerDatabase", playerDatabase);
  archive.Field("playerName", playerName);
  archive.Field("errorText", errorText);
  archive.Field("ease", ease);
}

engine::Transform& PlayerNameInput::Error() const { return errorText->transform(); }

void PlayerNameInput::OnStart() {
  m_InputField = GetComponent<engine::InputField>();
  // The error text is hidden by a scale of zero, which HandleEndEdit later animates.
  Error().setLocalScale(engine::Vector3(0));
  m_InputField->setCharacterLimit(k_CharacterLimit);
  m_InputField->setText(playerName->value());
  // Every typed character becomes its capital; none is refused.
  m_InputField->onValidateInput = [](const std::string&, int, char32_t added) {
    return engine::ToUpper(added);
  };
  m_InputField->onEndEdit.Subscribe(this, &PlayerNameInput::HandleEndEdit);
}

void PlayerNameInput::OnDestroy() {
  if (m_InputField) m_InputField->onEndEdit.Unsubscribe(this, &PlayerNameInput::HandleEndEdit);
}

// Local entries are skipped, so players can confirm the name they already have. The comparison is
// exact, including upper and lower case.
bool PlayerNameInput::IsTaken(const std::string& name) const {
  for (const auto& entry : *playerDatabase->value())
    if (entry && !entry->isLocal() && entry->name() == name) return true;
  return false;
}

void PlayerNameInput::HandleEndEdit(std::string name) {
  engine::Transform& error = Error();
  // Tweens from an earlier refusal must go first, or their delayed shrinking could hide the error
  // text while it is being shown again.
  engine::Tweens::Kill(&error, true);
  if (IsTaken(name)) {
    engine::DoShakePosition(error, 0.5f, 1, 10, 90, true);
    engine::DoScale(error, 1, 0.5f).SetEase(ease);
    // The delay runs from now, alongside the growth above: full size at 0.5 seconds, shrinking
    // from 2, gone at 2.5.
    engine::DoScale(error, 0, 0.5f).SetDelay(2);
    m_InputField->setText(playerName->value());
    return;
  }
  ExtensionMethods::ScaleDown(error);
  playerName->setValue(std::move(name));
}
