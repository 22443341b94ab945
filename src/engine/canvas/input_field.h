#pragma once
// InputField: a text box the player types into. A tap focuses it; typed text arrives through
// Input::inputString(). Each typed character passes the validation callback first, which may change
// it or refuse it (by answering 0), and the character limit counts characters, not bytes.

#include <functional>
#include <string>

#include "engine/canvas/selectable.h"

namespace engine {

class TextGraphic;

class InputField : public Selectable, public PointerClickHandler, public UpdateSelectedHandler {
 public:
  /// Text so far, the index in characters where `added` goes, the character: the character to insert,
  /// or 0 to refuse it.
  using Validator = std::function<char32_t(const std::string& text, int charIndex, char32_t added)>;

  InspectorEvent<std::string> onValueChanged;
  /// Raised with the text when editing ends: Return, a tap elsewhere, or DeactivateInputField.
  InspectorEvent<std::string> onEndEdit;
  Validator onValidateInput;

  void Serialize(Archive& archive) override;

  const std::string& text() const { return m_Text; }
  void setText(std::string text);
  /// 0 for no limit.
  void setCharacterLimit(int limit);
  TextGraphic* textComponent() const;
  void setTextComponent(TextGraphic* text);
  Graphic* placeholder() const;
  bool isFocused() const { return m_Focused; }

  void ActivateInputField();
  void DeactivateInputField();

  void OnPointerClick(PointerEventData& event) override;
  void OnUpdateSelected() override;
  void OnDeselect() override;

  /// Characters in UTF-8 text: what the limit counts.
  static int CharacterCount(const std::string& text);

 protected:
  void OnEnable() override;

 private:
  void Append(char32_t character);
  void Backspace();
  void UpdateLabel();

  std::string m_Text;
  int m_CharacterLimit = 0;
  bool m_ReadOnly = false;
  Ref<TextGraphic> m_TextComponent;
  Ref<Graphic> m_Placeholder;
  bool m_Focused = false;
};

}  // namespace engine
