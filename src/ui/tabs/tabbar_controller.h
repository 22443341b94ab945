#pragma once
// A row of tab buttons. A tap asks the owner whether that tab may be opened; when the owner agrees, the
// tab becomes the active one, only its background shows, and the bar says so. The authored look
// stands for tab 0 until the first accepted change.

#include <functional>
#include <vector>

#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/inspector_event.h"
#include "engine/core/ref.h"

namespace TarnwickGames {

class TabbarController : public engine::Component {
 public:
  struct TabButton {
    engine::Ref<engine::Button> btn;
    engine::Ref<engine::Image> bg;  // shown only behind the active tab
    void Serialize(engine::Archive& archive) {
      archive.Field("btn", btn);
      archive.Field("bg", bg);
    }
  };

  /// Raised after the active tab changed.
  engine::InspectorEvent<> TabIndexChanged;

  void Serialize(engine::Archive& archive) override {
    archive.Field("TabIndexChanged", TabIndexChanged);
    archive.Field("tabButtons", tabButtons);
  }

  /// The owner's callback opens a tab and answers whether the change is accepted.
  void Init(std::function<bool(int)> callback) { ChangeTabIndex = std::move(callback); }
  void ChangeTab(int newIndex);
  int CurrentIndex() const { return currentIndex; }

  std::vector<TabButton> tabButtons;

 protected:
  void OnCreate() override;

 private:
  std::function<bool(int)> ChangeTabIndex;
  int currentIndex = 0;
};

}  // namespace TarnwickGames
