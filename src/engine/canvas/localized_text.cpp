/*
 * Looks up the term, fills the parameters into the result and hands it to the label on the same
 * object; without a label nothing happens.
 */
#include "engine/canvas/localized_text.h"

#include "engine/canvas/text.h"
#include "engine/core/scene_object.h"
#include "engine/platform/localization.h"

namespace engine {

void LocalizedText::setTerm(std::string term) {
  m_Term = std::move(term);
  OnLocalize();
}

void LocalizedText::SetParameterValue(const std::string& name, const std::string& value, bool localize) {
  m_Parameters[name] = value;
  if (localize) OnLocalize();
}

void LocalizedText::OnLocalize() {
  TextGraphic* label = GetComponent<TextGraphic>();
  if (!label) return;
  std::string text = Localization::Translate(m_Term).value_or(m_Term);
  // The map runs in name order, so a value for A containing "{B}" has B filled in afterwards, but
  // not the other way round.
  for (const auto& [name, value] : m_Parameters) {
    const std::string placeholder = "{" + name + "}";
    // The search resumes behind the inserted value. A value containing its own placeholder would
    // otherwise be replaced forever.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size())) {
      text.replace(at, placeholder.size(), value);
    }
  }
  label->setText(std::move(text));
}

void LocalizedText::OnEnable() {
  Localization::onLanguageChanged().Subscribe(this, &LocalizedText::OnLocalize);
  OnLocalize();
}

void LocalizedText::OnDisable() {
  Localization::onLanguageChanged().Unsubscribe(this, &LocalizedText::OnLocalize);
}

}  // namespace engine
