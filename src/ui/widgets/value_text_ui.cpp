/*
 * Turns the new value of a change into text and hands it to the base's Write: numbers go through
 * the format config when one is wired, strings pass as they are.
 */
#include "ui/widgets/value_text_ui.h"

#include "engine/platform/locale.h"

void IntValueTextUI::OnValueChanged(Kestrune::Events::ValueDataChanged<int32_t> change) {
  CultureTextFormatConfig* config = m_TextFormatConfig.get();
  Write(config ? config->Format(change.newValue) : std::to_string(change.newValue));
}

void FloatValueTextUI::OnValueChanged(Kestrune::Events::ValueDataChanged<float> change) {
  CultureTextFormatConfig* config = m_TextFormatConfig.get();
  Write(config ? config->Format(change.newValue) : engine::FormatNumber(change.newValue, ""));
}

void StringValueTextUI::OnValueChanged(Kestrune::Events::ValueDataChanged<std::string> change) {
  Write(change.newValue);
}
