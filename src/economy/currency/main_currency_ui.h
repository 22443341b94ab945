#pragma once
// MainCurrencyUI: the currency bar on top of a screen. It knows where each currency's icon sits, which
// is where every acquire animation flies, and it can be shown and hidden. Each screen may have its own
// bar: the one enabled last is current, and the one before comes back when it is disabled.

#include "engine/canvas/rect_transform.h"
#include "engine/core/archive.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "framework/core/stack_singleton.h"
#include "framework/data/serialized_dictionary.h"
#include "services/shared_codes.h"
#include "ui/visibility/canvas_group_visibility.h"

class MainCurrencyUI : public StackSingleton<MainCurrencyUI> {
 public:
  using IconTable =
      Kestrune::SerializedDataStructure::SerializedDictionary<CurrencyType,
                                                              engine::Ref<engine::RectTransform>>;

  /// The world position of the currency's icon on the bar; a point of the screen, through the main
  /// camera, when the bar's canvas is placed in the world. A currency without an icon there throws.
  engine::Vector3 GetIconPostion(CurrencyType type) const;

  /// The bar's panel fades in or out and takes or lets go of input.
  void Show();
  void Hide();

  bool isWorldSpace() const { return m_IsWorldSpace; }
  void setIsWorldSpace(bool worldSpace) { m_IsWorldSpace = worldSpace; }
  IconTable& currencyIcons() { return m_CurrencyIcons; }
  void setCanvasGroupVisibility(TarnwickGames::CanvasGroupVisibility* visibility) {
    m_CanvasGroupVisibility = visibility;
  }

  void Serialize(engine::Archive& archive) override;

 private:
  bool m_IsWorldSpace = false;
  IconTable m_CurrencyIcons;
  engine::Ref<TarnwickGames::CanvasGroupVisibility> m_CanvasGroupVisibility;
};
