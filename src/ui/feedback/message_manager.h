#pragma once
// The game's one modal message popup: a canvas above everything else with a title, a message, optional
// custom content and up to two buttons. Its interface is static: callers set the texts, Show it, and
// hear which button was pressed through OnButtonClicked, whose handlers are dropped by every completed
// hide. Fades run on unscaled time, so the popup animates while the game is paused.

#include <functional>
#include <optional>
#include <string>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "framework/core/singleton.h"

namespace TarnwickGames::UI {

class MessageManager : public Singleton<MessageManager> {
 public:
  static constexpr int kDefaultSortingOrder = 32767;  // above every other canvas
  static constexpr float kFadeTime = 0.5f;            // seconds of real time

  struct ClickedEventData {
    bool isPositive = false;
  };

  void Serialize(engine::Archive& archive) override;

  /// The result of a popup: subscribe before or while it shows; a completed hide drops every handler.
  static engine::Event<ClickedEventData>& OnButtonClicked();

  static std::string Title();
  /// Shown in capitals of the current culture.
  static void SetTitle(const std::string& value);
  static std::string Message();
  static void SetMessage(const std::string& value);
  static float MessageTextSize();
  static void SetMessageTextSize(float size);
  static std::string PositiveText();
  static void SetPositiveText(const std::string& value);
  static std::string NegativeText();
  static void SetNegativeText(const std::string& value);

  /// Shows the popup with the chosen buttons; with `autoHide` a click hides it before reporting.
  static void Show(bool positiveBtnActive = true, bool negativeBtnActive = false, bool autoHide = true);
  /// Hides without a result.
  static void Hide(std::function<void()> onHidden = {});
  /// Hides, then (once faded out) clears the texts, calls `onHidden`, reports the data if any, and drops
  /// every handler.
  static void Hide(std::optional<ClickedEventData> clickedEventData, std::function<void()> onHidden = {});
  /// The translated default captions and the authored message size.
  static void ResetPropertiesToDefault();
  /// Puts a copy of `content` beside the message; the next completed hide destroys it.
  static void AddCustomContent(const engine::RectTransform& content);

  /// Drops the run's statics: the handlers, the auto-hide flag, the custom content.
  static void ResetStatics();

 protected:
  void OnCreate() override;

 private:
  static MessageManager& Live();
  static engine::Canvas& Canvas() { return *Live().canvas; }
  static engine::CanvasGroup& CanvasGroup() { return *Live().canvasGroup; }
  void OnPositiveClicked();
  void OnNegativeClicked();
  void Clicked(bool positive);
  static void Report(const std::optional<ClickedEventData>& data);

  int sortingOrder = kDefaultSortingOrder;
  engine::Ref<engine::Canvas> canvas;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  engine::Ref<engine::RichText> titleText;
  engine::Ref<engine::RichText> messageText;
  engine::Ref<engine::Button> positiveBtn;
  engine::Ref<engine::RichText> positiveText;
  engine::Ref<engine::Button> negativeBtn;
  engine::Ref<engine::RichText> negativeText;

  static inline engine::Event<ClickedEventData> s_OnButtonClicked;
  static inline bool isAutoHide = false;
  static inline float defaultMessageTextSize = 0;
  static inline engine::Ref<engine::RectTransform> customContent;
};

}  // namespace TarnwickGames::UI
