/*
 * Answers a skin unlock in two places: the panel names the skin and waits for a claim, while the
 * spawner puts the skin to use and builds a model of it for display. Both read the skin from the
 * event payload and keep their own reference, so neither depends on which handler runs first. The
 * claim raises OnUIFinishAction, to which the spawner responds by taking the model down. Show
 * raises the same event at once when there is no skin to announce, so whatever waits for the panel
 * is not held up.
 */
#include "gameplay/screens/new_character_ui.h"

#include <any>

#include "economy/items/item_manager_so.h"
#include "economy/items/item_so_helper.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/content/content.h"
#include "engine/content/resources.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "framework/events/game_event_handler.h"
#include "framework/physics/contact_relays.h"
#include "gameplay/characters/character_skin.h"
#include "gameplay/characters/character_skin_so.h"
#include "gameplay/player/character_camouflage_controller.h"
#include "gameplay/screens/screen_helpers.h"
#include "gameplay/weapons/weapon.h"
#include "gameplay/weapons/weapon_item_so.h"
#include "ui/visibility/canvas_group_visibility.h"

using Kestrune::Events::GameEventHandler;
using Kestrune::Events::ObjectArray;

namespace {

constexpr const char* kPlayerLayer = "Player";
constexpr const char* kArmedParameter = "Armed";

/// The skin of an unlock event's payload, element 1; none for anything else.
CharacterSkinSO* UnlockedSkin(const ObjectArray& parameters) {
  if (parameters.size() < 2) return nullptr;
  const std::any& element = parameters[1];
  // An any_cast matches the exact stored type, so a Ref to the base item, a Ref to the skin and a
  // raw skin pointer need separate tests. An item of another kind comes out of the dynamic_cast as
  // null.
  if (const auto* item = std::any_cast<engine::Ref<ItemSO>>(&element))
    return dynamic_cast<CharacterSkinSO*>(item->get());
  if (const auto* skin = std::any_cast<engine::Ref<CharacterSkinSO>>(&element)) return skin->get();
  if (const auto* raw = std::any_cast<CharacterSkinSO*>(&element)) return *raw;
  return nullptr;
}

}  // namespace

// --- the panel ---

void NewCharacterUI::Serialize(engine::Archive& archive) {
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
  archive.Field("m_ClaimButton", m_ClaimButton);
  archive.Field("m_SkinNameText", m_SkinNameText);
}

CharacterSkinSO* NewCharacterUI::RecentUnlockedSkin() const { return m_RecentUnlockedSkinSO.get(); }

void NewCharacterUI::OnCreate() {
  m_RecentUnlockedSkinSO.reset();
  GameEventHandler::AddActionEvent(CharacterSkinEventCode::OnCharacterSkinUnlocked, this,
                                   &NewCharacterUI::HandleOnCharacterSkinUnlocked);
  m_ClaimButton->onClick.Subscribe(this, &NewCharacterUI::HandleClaimButton);
}

void NewCharacterUI::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CharacterSkinEventCode::OnCharacterSkinUnlocked, this,
                                      &NewCharacterUI::HandleOnCharacterSkinUnlocked);
  if (m_ClaimButton) m_ClaimButton->onClick.Unsubscribe(this, &NewCharacterUI::HandleClaimButton);
}

void NewCharacterUI::HandleOnCharacterSkinUnlocked(const ObjectArray& parameters) {
  if (parameters.empty()) return;
  // A payload without a skin clears the pending one, and the next Show then passes straight on; an
  // empty payload leaves the pending skin alone.
  m_RecentUnlockedSkinSO = UnlockedSkin(parameters);
  if (m_RecentUnlockedSkinSO) m_SkinNameText->setText(ItemSOHelper::GetDisplayName(*m_RecentUnlockedSkinSO));
  // The last claim left the button disabled, so a new unlock has to make it usable again.
  m_ClaimButton->setInteractable(true);
}

void NewCharacterUI::Show() {
  if (!m_RecentUnlockedSkinSO) {
    OnUIFinishAction.Raise();
    return;
  }
  m_CanvasGroupVisibility->Show();
  screens::PlaySFX(SFX::UnlockNewItem);
}

void NewCharacterUI::Hide() {
  m_CanvasGroupVisibility->Hide();
  m_ClaimButton->setInteractable(true);
}

// The skin is forgotten and the button disabled before the event is raised, so listeners already
// find no pending skin and a second click does not finish the panel twice. A later Show without a
// new unlock raises the event at once.
void NewCharacterUI::HandleClaimButton() {
  m_CanvasGroupVisibility->Hide();
  m_RecentUnlockedSkinSO.reset();
  m_ClaimButton->setInteractable(false);
  OnUIFinishAction.Raise();
}

// --- the display model ---

void NewCharacterSpawner::Serialize(engine::Archive& archive) {
  archive.Field("m_CharacterSkinLoadoutSO", m_CharacterSkinLoadoutSO);
  archive.Field("m_CharacterSkinManagerSO", m_CharacterSkinManagerSO);
  archive.Field("m_WeaponManagerSO", m_WeaponManagerSO);
  archive.Field("m_SkinInstanceHolder", m_SkinInstanceHolder);
  archive.Field("m_RuntimeAnimator", m_RuntimeAnimator);
}

CharacterSkin* NewCharacterSpawner::DisplayModel() const { return m_RecentUnlockedSkin.get(); }

void NewCharacterSpawner::OnCreate() {
  newCharacterUI = engine::SceneObject::FindObjectOfType<NewCharacterUI>();
  if (newCharacterUI)
    newCharacterUI->OnUIFinishAction.Subscribe(this, &NewCharacterSpawner::HandleNewCharacterUIFinish);
  GameEventHandler::AddActionEvent(CharacterSkinEventCode::OnCharacterSkinUnlocked, this,
                                   &NewCharacterSpawner::HandleOnCharacterSkinUnlocked);
}

void NewCharacterSpawner::OnDestroy() {
  GameEventHandler::RemoveActionEvent(CharacterSkinEventCode::OnCharacterSkinUnlocked, this,
                                      &NewCharacterSpawner::HandleOnCharacterSkinUnlocked);
  if (newCharacterUI)
    newCharacterUI->OnUIFinishAction.Unsubscribe(this, &NewCharacterSpawner::HandleNewCharacterUIFinish);
}

void NewCharacterSpawner::HandleOnCharacterSkinUnlocked(const ObjectArray& parameters) {
  if (parameters.empty()) return;
  m_RecentUnlockedSkinSO = UnlockedSkin(parameters);
  // Cleared before the lookup, so that a skin without a loadout entry does not inherit the weapon
  // of the skin before it.
  m_CharacterSkinWeaponSO.reset();
  if (m_RecentUnlockedSkinSO && m_CharacterSkinLoadoutSO) {
    engine::Ref<WeaponItemSO> weapon;
    m_CharacterSkinLoadoutSO->CharacterLoadOut.TryGetValue(m_RecentUnlockedSkinSO, weapon);
    m_CharacterSkinWeaponSO = weapon;
  }
  engine::Log::Info(
      fmt::format("param length {} characterName:{} weaponName{}", parameters.size(),
                  m_RecentUnlockedSkinSO ? ItemSOHelper::GetDisplayName(*m_RecentUnlockedSkinSO) : "",
                  m_CharacterSkinWeaponSO ? m_CharacterSkinWeaponSO->name() : ""),
      this);
  // A skin without a loadout entry keeps the weapon in use.
  if (m_CharacterSkinWeaponSO) m_WeaponManagerSO->Use(*m_CharacterSkinWeaponSO);
  if (m_RecentUnlockedSkinSO) m_CharacterSkinManagerSO->Use(*m_RecentUnlockedSkinSO);
  // Comes last because it builds from the skin and the weapon stored above.
  BuildDisplayModel();
}

void NewCharacterSpawner::BuildDisplayModel() {
  // A later unlock before the claim replaces the model on display: the panel announces only the later
  // skin, and its claim takes down one model.
  if (CharacterSkin* previous = m_RecentUnlockedSkin.get()) engine::Destroy(&previous->sceneObject());
  // Reset ahead of the early returns below, so DisplayModel does not go on giving out the model
  // being destroyed when no new one is built.
  m_RecentUnlockedSkin.reset();
  if (!m_RecentUnlockedSkinSO || m_RecentUnlockedSkinSO->characterSkinPath().empty()) return;
  CharacterSkin* model = m_RecentUnlockedSkinSO->InstantiateSkin(*m_SkinInstanceHolder);
  if (!model) return;
  m_RecentUnlockedSkin = model;
  // The display model never camouflages.
  if (auto* camouflage = model->GetComponent<CharacterCamouflageController>())
    engine::Destroy(camouflage, true);
  // A model without an animator still goes on display, but with no armed flag, no weapon and no
  // controller: the hand bone is found through the animator.
  engine::Animator* animator = model->SkinAnimator();
  if (animator) animator->SetBool(kArmedParameter, false);
  m_CharacterWeapon.reset();
  // The weapon prop is optional. It needs a weapon for this skin, open content and a prefab path
  // that leads to a template; if one of these is missing, the model stands empty-handed.
  const engine::Template* weaponTemplate =
      m_CharacterSkinWeaponSO && engine::Content::IsOpen() && !m_CharacterSkinWeaponSO->WeaponPrefab.empty()
          ? engine::Content::FindTemplate(m_CharacterSkinWeaponSO->WeaponPrefab)
          : nullptr;
  engine::Transform* hand =
      animator ? animator->GetBoneTransform(engine::HumanBodyBones::RightHand) : nullptr;
  if (weaponTemplate && hand) {
    engine::SceneObject& prop = engine::Instantiate(*weaponTemplate, hand);
    // Position and angles are local to the hand bone, so they hold whatever pose the hand is in.
    prop.transform().setLocalPosition(m_CharacterSkinWeaponSO->WeaponHandlePosition);
    prop.transform().setLocalEulerAngles(m_CharacterSkinWeaponSO->WeaponHandleEuler);
    // A prop: it never strikes.
    if (auto* weapon = prop.GetComponent<Weapon>()) engine::Destroy(weapon, true);
    m_CharacterWeapon = &prop;
  }
  if (animator) animator->setRuntimeAnimatorController(m_RuntimeAnimator.get());
  // Done after the weapon is attached, when the prop already hangs under the model.
  GameObjectExt::SetLayer(model->sceneObject(), engine::Layers::NameToLayer(kPlayerLayer), true);
}

void NewCharacterSpawner::HandleNewCharacterUIFinish() {
  // The first model still standing: one replaced in this frame is already on its way out.
  for (size_t i = 0, n = m_SkinInstanceHolder ? m_SkinInstanceHolder->childCount() : 0; i < n; ++i) {
    engine::SceneObject& model = m_SkinInstanceHolder->GetChild(i).sceneObject();
    // Two unlocks in one frame can leave child 0 marked for destruction and child 1 standing:
    // child 0 is skipped, child 1 is destroyed, and the loop stops there, so one claim removes one
    // model.
    if (model.IsDestroying()) continue;
    engine::Destroy(&model);
    break;
  }
  m_RecentUnlockedSkin.reset();
}
