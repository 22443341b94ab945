/*
 * Looks up icon positions for the currency bar and passes Show and Hide on to its
 * CanvasGroupVisibility, which must have been set through Serialize or setCanvasGroupVisibility by
 * then.
 */
#include "economy/currency/main_currency_ui.h"

#include <stdexcept>

#include "engine/render/camera.h"

engine::Vector3 MainCurrencyUI::GetIconPostion(CurrencyType type) const {
  engine::RectTransform* icon = m_CurrencyIcons[type].get();
  if (!icon) throw std::out_of_range("the currency bar has no icon of " + engine::EnumValue(type).Name());
  const engine::Vector3 position = icon->position();
  if (!m_IsWorldSpace) return position;
  // Looked up on each call, so a change of main camera takes effect at once. A bar outside the
  // world has already returned and needs no camera.
  engine::Camera* camera = engine::Camera::main();
  if (!camera) throw std::logic_error("a currency bar in the world needs a main camera");
  return camera->WorldToScreenPoint(position);
}

void MainCurrencyUI::Show() { m_CanvasGroupVisibility->Show(); }
void MainCurrencyUI::Hide() { m_CanvasGroupVisibility->Hide(); }

void MainCurrencyUI::Serialize(engine::Archive& archive) {
  archive.Field("isWorldSpace", m_IsWorldSpace);
  archive.Field("currencyIcons", m_CurrencyIcons);
  archive.Field("m_CanvasGroupVisibility", m_CanvasGroupVisibility);
}
