/*
 * Binds a progress bar to a range, either from a range asset at creation or from code through
 * InitHUD.
 */
#include "gameplay/screens/hud_bar_ui.h"

void HUDBarUI::Serialize(engine::Archive& archive) { ImageProgressBar::Serialize(archive); }

void HUDBarUI::OnCreate() {
  if (m_RangeValueType == RangeValueType::Int && m_RangeIntProgressSO) {
    Init(m_RangeIntProgressSO->rangeProgress());
  } else if (m_RangeValueType == RangeValueType::Float && m_RangeFloatProgressSO) {
    std::shared_ptr<RangeProgress<float>> range = m_RangeFloatProgressSO->rangeProgress();
    // Filled before Init, so the bar is bound to a range already at its maximum; an int range
    // keeps its value.
    range->setValue(range->maxValue());  // a full bar
    Init(range);
  }
}

void HUDBarUI::InitHUD(std::shared_ptr<RangeProgress<float>> variable) {
  m_HUDRangeProgress = variable;
  Init(std::move(variable));
}
