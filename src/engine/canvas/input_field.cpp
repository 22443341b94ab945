/*
 * Keeps an editable line of text and turns clicks, key presses and typed characters into changes
 * of it. Focus is the gate: ActivateInputField sets it, OnUpdateSelected does nothing without it,
 * and DeactivateInputField clears it and reports the final text. Typing and deleting both end in
 * setText, which applies the limit, refreshes the label and placeholder and then tells listeners.
 * Text is stored as UTF-8 but counted and cut as whole code points, so edits go through Decode and
 * Encode.
 */
#include "engine/canvas/input_field.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/text.h"
#include "engine/core/archive.h"
#include "engine/core/input.h"

namespace engine {
namespace {

// Writes one code point as one to four bytes, with the payload split into groups of six bits from
// the low end. U+00E9, for example, becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += char(c);
  } else if (c < 0x800) {
    out += char(0xC0 | (c >> 6));
    out += char(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += char(0xE0 | (c >> 12));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  } else {
    out += char(0xF0 | (c >> 18));
    out += char(0x80 | ((c >> 12) & 0x3F));
    out += char(0x80 | ((c >> 6) & 0x3F));
    out += char(0x80 | (c & 0x3F));
  }
}

/// Decodes UTF-8; a stray byte reads as U+FFFD and moves one byte on.
std::u32string Decode(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const uint8_t first = uint8_t(text[i]);
    const int extra = first < 0x80         ? 0
                      : (first >> 5) == 6  ? 1
                      : (first >> 4) == 14 ? 2
                      : (first >> 3) == 30 ? 3
                                           : -1;
    // A sequence cut off by the end of the string is treated like a stray byte, which keeps the
    // loop below from reading past the end.
    if (extra < 0 || (extra > 0 && i + size_t(extra) >= text.size())) {
      out += extra == 0 ? char32_t(first) : char32_t(0xFFFD);
      ++i;
      continue;
    }
    // The mask keeps the payload bits of the lead byte: five, four or three for one, two or three
    // following bytes. E2 82 AC starts as 2 and grows to 0x82, then 0x20AC.
    char32_t c = extra == 0 ? first : first & (0x3F >> extra);
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const uint8_t next = uint8_t(text[i + size_t(k)]);
      valid = valid && (next & 0xC0) == 0x80;
      c = (c << 6) | (next & 0x3F);
    }
    out += valid ? c : char32_t(0xFFFD);
    // After a bad sequence only the lead byte is consumed, so the bytes behind it are read afresh:
    // C3 41 gives U+FFFD and then 'A'.
    i += valid ? size_t(extra) + 1 : 1;
  }
  return out;
}

std::string Encode(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) AppendUtf8(out, c);
  return out;
}

}  // namespace

int InputField::CharacterCount(const std::string& text) { return int(Decode(text).size()); }

void InputField::Serialize(Archive& archive) {
  Selectable::Serialize(archive);
  archive.Field("m_Text", m_Text);
  archive.Field("m_OnValueChanged", onValueChanged);
  archive.Field("m_OnEndEdit", onEndEdit);
  archive.Field("m_CharacterLimit", m_CharacterLimit);
  archive.Field("m_ReadOnly", m_ReadOnly);
  archive.Field("m_TextComponent", m_TextComponent);
  archive.Field("m_Placeholder", m_Placeholder);
}

TextGraphic* InputField::textComponent() const { return m_TextComponent.get(); }
void InputField::setTextComponent(TextGraphic* text) {
  m_TextComponent = Ref<TextGraphic>(text);
  UpdateLabel();
}

Graphic* InputField::placeholder() const { return m_Placeholder.get(); }

void InputField::setCharacterLimit(int limit) {
  m_CharacterLimit = std::max(limit, 0);
  // Running the current text through setText cuts it to the new limit at once, and listeners hear
  // of it if anything was lost.
  setText(m_Text);
}

void InputField::setText(std::string text) {
  if (m_CharacterLimit > 0) {
    std::u32string characters = Decode(text);
    if (int(characters.size()) > m_CharacterLimit) {
      characters.resize(size_t(m_CharacterLimit));
      text = Encode(characters);
    }
  }
  // The comparison comes after the cut, so text that differs only beyond the limit raises no
  // event. It also stops a listener that sets the same text again from recursing.
  if (text == m_Text) return;
  m_Text = std::move(text);
  UpdateLabel();
  onValueChanged.Invoke(m_Text);
}

void InputField::UpdateLabel() {
  if (TextGraphic* label = textComponent()) {
    // Rich text is switched off so that markup typed by the player shows as plain characters.
    if (auto* rich = dynamic_cast<RichText*>(label)) rich->setRichText(false);
    label->setText(m_Text);
  }
  if (Graphic* hint = placeholder()) hint->setEnabled(m_Text.empty());
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  UpdateLabel();
}

void InputField::ActivateInputField() {
  if (!isActiveAndEnabled() || !IsInteractable() || m_ReadOnly) return;
  m_Focused = true;
  if (EventSystem::currentSelected() != &sceneObject()) EventSystem::SetSelected(&sceneObject());
}

void InputField::DeactivateInputField() {
  if (!m_Focused) return;
  // Cleared before the event, so a second call, from a listener or from a later deselect, returns
  // early and editing ends once per focus.
  m_Focused = false;
  onEndEdit.Invoke(m_Text);
}

void InputField::OnPointerClick(PointerEventData& event) {
  if (event.button != 0) return;
  ActivateInputField();
}

void InputField::OnDeselect() {
  DeactivateInputField();
  Selectable::OnDeselect();
}

void InputField::Append(char32_t character) {
  // A full field returns before the validator is asked.
  if (m_CharacterLimit > 0 && CharacterCount(m_Text) >= m_CharacterLimit) return;
  if (onValidateInput) character = onValidateInput(m_Text, CharacterCount(m_Text), character);
  if (character == 0) return;
  std::string text = m_Text;
  AppendUtf8(text, character);
  setText(std::move(text));
}

void InputField::Backspace() {
  std::u32string characters = Decode(m_Text);
  if (characters.empty()) return;
  // Removes a whole code point, however many bytes it takes.
  characters.pop_back();
  setText(Encode(characters));
}

void InputField::OnUpdateSelected() {
  if (!m_Focused || !isActiveAndEnabled()) return;
  // Checked before the typed characters are read, so none from this frame are added. Escape ends
  // editing like Return and keeps the text.
  if (Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter") || Input::GetKeyDown("Escape")) {
    DeactivateInputField();
    return;
  }
  if (Input::GetKeyDown("Backspace")) Backspace();
  for (char32_t character : Decode(Input::inputString())) {
    if (character == '\n' || character == '\r') {
      DeactivateInputField();
      return;
    }
    if (character == '\b') {
      Backspace();
      continue;
    }
    if (character < 0x20) continue;  // other control characters are not text
    Append(character);
  }
}

}  // namespace engine
