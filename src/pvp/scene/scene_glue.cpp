/*
 * Carries out the two scene actions and registers their classes, so that Load and Grant can be
 * called by name. Both work from serialized fields: one hands its scene to the scene manager, the
 * other passes its currency, amount, location and item id to the currency manager.
 */
#include "pvp/scene/scene_glue.h"

#include "economy/currency/currency_manager.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/type_registry.h"
#include "framework/core/scene_manager.h"

void DVLoadSceneButton::Load() { TarnwickGames::GameManagement::SceneManager::LoadScene(m_Scene); }

void DVCurrencyGrant::Serialize(engine::Archive& archive) {
  archive.Field("m_CurrencyType", m_CurrencyType);
  archive.Field("m_Amount", m_Amount);
  archive.Field("m_Location", m_Location);
  archive.Field("m_ItemId", m_ItemId);
  archive.Field("m_From", m_From);
}

void DVCurrencyGrant::Grant() {
  CurrencyManager* wallet = CurrencyManager::Instance();
  // Without a currency manager nothing is credited, and the warning is the only trace.
  if (!wallet) {
    engine::Log::Warning("No currency manager to credit the grant", this);
    return;
  }
  // The start is read at grant time, so an m_From that has moved counts from where it is now.
  const engine::Transform& from = m_From ? *m_From : transform();
  wallet->AcquireWithAnimation(m_CurrencyType, m_Amount, m_Location, m_ItemId, from.position());
}

namespace pvp {

void RegisterSceneGlueTypes() {
  using engine::TypeRegistry;
  engine::TypeInfo& link = TypeRegistry::Component<DVLoadSceneButton>("DVLoadSceneButton");
  TypeRegistry::Method(link, "Load", &DVLoadSceneButton::Load);
  engine::TypeInfo& grant = TypeRegistry::Component<DVCurrencyGrant>("DVCurrencyGrant");
  TypeRegistry::Method(grant, "Grant", &DVCurrencyGrant::Grant);
}

}  // namespace pvp
