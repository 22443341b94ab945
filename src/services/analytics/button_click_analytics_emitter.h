#pragma once
// Counts the clicks of a button in the preference store and reports each one to the game's analytics.
// Buttons that carry the same name share one count.

#include <string>

#include "engine/core/component.h"

class ButtonClickAnalyticsEmitter : public engine::Component {
 public:
  std::string buttonName;

  /// Stored under "ButtonClickAnalyticsEmitter_" + buttonName + "_ClickTimes"; 0 before the first click.
  int clickTimes() const;
  void setClickTimes(int value);

  /// Counts the click and reports the new count; without an analytics hub it only counts.
  void OnButtonClick();

  void Serialize(engine::Archive& archive) override;

 protected:
  /// Listens to the click event of the button on its own object, from before its first frame on.
  void OnStart() override;
  void OnDestroy() override;

 private:
  std::string Key() const;
};
