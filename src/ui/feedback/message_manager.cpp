#include "ui/feedback/message_manager.h"

#include "engine/canvas/layout.h"
#include "engine/content/resources.h"
#include "engine/core/scene_object.h"
#include "engine/platform/locale.h"
#include "framework/helpers/extension_methods.h"
#include "ui/feedback/i2l_helper.h"

namespace TarnwickGames::UI {

namespace {

// The popup's fades run on unscaled time, so that it animates while the game is paused.
constexpr bool kUnscaled = true;

}  // namespace

void MessageManager::Serialize(engine::Archive& archive) {
  Singleton::Serialize(archive);
  archive.Field("sortingOrder", sortingOrder);
  archive.Field("canvas", canvas);
  archive.Field("canvasGroup", canvasGroup);
  archive.Field("titleText", titleText);
  archive.Field("messageText", messageText);
  archive.Field("positiveBtn", positiveBtn);
  archive.Field("positiveText", positiveText);
  archive.Field("negativeBtn", negativeBtn);
  archive.Field("negativeText", negativeText);
}

void MessageManager::ResetStatics() {
  s_OnButtonClicked.Clear();
  isAutoHide = false;
  defaultMessageTextSize = 0;
  customContent.reset();
}

engine::Event<MessageManager::ClickedEventData>& MessageManager::OnButtonClicked() {
  return s_OnButtonClicked;
}

MessageManager& MessageManager::Live() {
  MessageManager* instance = Instance();
  if (!instance) throw std::logic_error("no message popup in the loaded scenes");
  return *instance;
}

void MessageManager::OnCreate() {
  Singleton::OnCreate();
  if (IsDestroying()) return;
  defaultMessageTextSize = messageText->fontSize();
  positiveBtn->onClick.Subscribe(this, &MessageManager::OnPositiveClicked);
  negativeBtn->onClick.Subscribe(this, &MessageManager::OnNegativeClicked);
  canvasGroup->setBlocksRaycasts(false);
  canvasGroup->setInteractable(false);
  ::ExtensionMethods::FadeOut(*canvasGroup, 0, {}, kUnscaled);
}

std::string MessageManager::Title() { return Live().titleText->text(); }
void MessageManager::SetTitle(const std::string& value) { Live().titleText->setText(engine::ToUpper(value)); }
std::string MessageManager::Message() { return Live().messageText->text(); }
void MessageManager::SetMessage(const std::string& value) { Live().messageText->setText(value); }
float MessageManager::MessageTextSize() { return Live().messageText->fontSize(); }
void MessageManager::SetMessageTextSize(float size) { Live().messageText->setFontSize(size); }
std::string MessageManager::PositiveText() { return Live().positiveText->text(); }
void MessageManager::SetPositiveText(const std::string& value) {
  Live().positiveText->setText(engine::ToUpper(value));
}
std::string MessageManager::NegativeText() { return Live().negativeText->text(); }
void MessageManager::SetNegativeText(const std::string& value) {
  Live().negativeText->setText(engine::ToUpper(value));
}

void MessageManager::Show(bool positiveBtnActive, bool negativeBtnActive, bool autoHide) {
  MessageManager& popup = Live();
  isAutoHide = autoHide;
  popup.positiveBtn->sceneObject().SetActive(positiveBtnActive);
  popup.negativeBtn->sceneObject().SetActive(negativeBtnActive);
  Canvas().setSortingOrder(popup.sortingOrder);
  engine::CanvasGroup& group = CanvasGroup();
  group.sceneObject().SetActive(true);
  group.setBlocksRaycasts(true);
  group.setInteractable(true);
  ::ExtensionMethods::FadeIn(group, kFadeTime, {}, kUnscaled);
}

void MessageManager::Hide(std::function<void()> onHidden) { Hide(std::nullopt, std::move(onHidden)); }

void MessageManager::Hide(std::optional<ClickedEventData> clickedEventData, std::function<void()> onHidden) {
  engine::CanvasGroup& group = CanvasGroup();
  group.setBlocksRaycasts(false);
  group.setInteractable(false);
  engine::Ref<MessageManager> popup = &Live();
  ::ExtensionMethods::FadeOut(
      group, kFadeTime,
      [popup, clickedEventData, onHidden = std::move(onHidden)] {
        if (!popup) return;
        popup->canvasGroup->sceneObject().SetActive(false);
        SetTitle("");
        SetMessage("");
        SetMessageTextSize(defaultMessageTextSize);
        if (engine::RectTransform* content = customContent.get()) engine::Destroy(&content->sceneObject());
        customContent.reset();
        if (onHidden) onHidden();
        Report(clickedEventData);
        // One-shot: whoever wanted this popup's result has had it.
        s_OnButtonClicked.Clear();
      },
      kUnscaled);
}

void MessageManager::Report(const std::optional<ClickedEventData>& data) {
  if (data) s_OnButtonClicked.Raise(*data);
}

void MessageManager::OnPositiveClicked() { Clicked(true); }
void MessageManager::OnNegativeClicked() { Clicked(false); }

void MessageManager::Clicked(bool positive) {
  ClickedEventData data{positive};
  if (isAutoHide) {
    Hide(data);
  } else {
    Report(data);
  }
}

void MessageManager::ResetPropertiesToDefault() {
  SetPositiveText(I2LHelper::TranslateTerm(I2LTerm::MessageManager_Okay));
  SetNegativeText(I2LHelper::TranslateTerm(I2LTerm::MessageManager_NoThanks));
  SetMessageTextSize(defaultMessageTextSize);
}

void MessageManager::AddCustomContent(const engine::RectTransform& content) {
  MessageManager& popup = Live();
  if (engine::RectTransform* old = customContent.get()) engine::Destroy(&old->sceneObject());
  engine::Transform* parent = popup.messageText->transform().parent();
  engine::SceneObject& copy = engine::Instantiate(content.sceneObject(), parent);
  auto* rect = dynamic_cast<engine::RectTransform*>(&copy.transform());
  customContent = rect;
  if (rect && !copy.GetComponent<engine::LayoutElement>()) {
    copy.AddComponent<engine::LayoutElement>().setMinHeight(content.sizeDelta().y);
  }
}

}  // namespace TarnwickGames::UI
