#pragma once
// The bar over a character: it shows a range, bound in code to the character's hit points or in content
// to a range asset, which it fills first.

#include <memory>

#include "framework/data/range_progress.h"
#include "ui/widgets/progress_bar.h"

/// A bar over a character bound to its hit points (or a range asset, filled at creation).
class HUDBarUI : public Kestrune::GUI::ImageProgressBar {
 public:
  void Serialize(engine::Archive& archive) override;

  void InitHUD(std::shared_ptr<RangeProgress<float>> variable);

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<RangeProgress<float>> m_HUDRangeProgress;
};
