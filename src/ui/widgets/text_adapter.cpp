/*
 * Binds a reader and a writer to whichever label kind is chosen, so that reading and writing need
 * not tell the two apart. Init also captures the blueprint; GetText and SetText bind on first use
 * when nothing did so before, and FillBlueprint builds its result from the blueprint without
 * writing it to the label.
 */
#include "ui/widgets/text_adapter.h"

#include "engine/core/log.h"

namespace Kestrune::GUI {

void text_adapter_detail::LogTypeMismatch(const char* typeName) {
  engine::Log::Errorf("Type mismatch exception {}", typeName);
}

TextAdapter::TextAdapter(TextType textType, engine::Graphic* text) : m_TextType(textType) {
  if (textType == TextType::RichText) {
    // A label of the other kind fails the cast and leaves the reference empty.
    if (auto* rich = dynamic_cast<engine::RichText*>(text)) m_RichText = rich;
  } else if (textType == TextType::BuildIn) {
    if (auto* plain = dynamic_cast<engine::Text*>(text)) m_TextBuiltIn = plain;
  }
  Init();
}

void TextAdapter::Init() {
  // The references are bound, not the labels: a label destroyed later is a missing object, not a
  // dangling pointer.
  if (m_TextType == TextType::RichText) {
    engine::Ref<engine::RichText> label = m_RichText;
    m_GetTextMethod = [label] { return label->text(); };
    m_SetTextMethod = [label](const std::string& value) { label->setText(value); };
  } else if (m_TextType == TextType::BuildIn) {
    engine::Ref<engine::Text> label = m_TextBuiltIn;
    m_GetTextMethod = [label] { return label->text(); };
    m_SetTextMethod = [label](const std::string& value) { label->setText(value); };
  } else {
    return;
  }
  m_BlueprintText = m_GetTextMethod();
}

std::optional<std::string> TextAdapter::GetText() {
  if (!isInitialized()) Init();
  // Kind None stays unbound after Init, so it has no text to give.
  if (!m_GetTextMethod) return std::nullopt;
  return m_GetTextMethod();
}

void TextAdapter::SetText(const std::string& text) {
  if (!isInitialized()) Init();
  if (m_SetTextMethod) m_SetTextMethod(text);
}

std::optional<std::string> TextAdapter::blueprintText() {
  // An empty blueprint is read again from the label, so text set later can become the blueprint.
  if (!m_BlueprintText || m_BlueprintText->empty()) m_BlueprintText = GetText();
  return m_BlueprintText;
}

std::optional<std::string> TextAdapter::FillBlueprint(const std::string& value) {
  std::optional<std::string> blueprint = blueprintText();
  if (!blueprint) return std::nullopt;
  std::string result = *blueprint;
  const std::string placeholder = kPlaceholder;
  for (size_t at = result.find(placeholder); at != std::string::npos; at = result.find(placeholder, at)) {
    result.replace(at, placeholder.size(), value);
    // Steps past the inserted text, so a value that itself holds "{value}" is not filled again and
    // the loop ends.
    at += value.size();
  }
  return result;
}

engine::Graphic* TextAdapter::GetAdapteeText() const {
  if (m_TextType == TextType::RichText) return m_RichText.get();
  if (m_TextType == TextType::BuildIn) return m_TextBuiltIn.get();
  return nullptr;
}

engine::SceneObject* TextAdapter::gameObject() const {
  engine::Graphic* label = GetAdapteeText();
  return label ? &label->sceneObject() : nullptr;
}

}  // namespace Kestrune::GUI
