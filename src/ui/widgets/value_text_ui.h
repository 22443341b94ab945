#pragma once
// Value texts: show a data-asset variable through a text adapter, following its changes. Each write
// starts again from the authored text with every "{value}" replaced by the value's text.

#include <cstdint>
#include <string>

#include "engine/canvas/layout_group.h"
#include "engine/core/archive.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "framework/data/variables.h"
#include "ui/widgets/culture_text_format_config.h"
#include "ui/widgets/text_adapter.h"

template <typename T>
class ValueTextUI : public engine::Component {
 public:
  void Serialize(engine::Archive& archive) override {
    archive.Field("m_TextAdapter", m_TextAdapter);
    archive.Field("m_ValueVariable", m_ValueVariable);
    archive.Field("m_ContentSizeFitter", m_ContentSizeFitter);
    archive.Field("m_TextFormatConfig", m_TextFormatConfig);
  }

 protected:
  void OnCreate() override {
    if (!m_ContentSizeFitter) m_ContentSizeFitter = GetComponent<engine::ContentSizeFitter>();
    m_TextAdapter.Init();
  }
  void OnEnable() override {
    m_ValueVariable->onValueChanged.Subscribe(this, &ValueTextUI::OnValueChanged);
    OnValueChanged(
        Kestrune::Events::ValueDataChanged<T>(m_ValueVariable->initialValue(), m_ValueVariable->value()));
  }
  void OnDisable() override {
    if (Variable<T>* variable = m_ValueVariable.get())
      variable->onValueChanged.Unsubscribe(this, &ValueTextUI::OnValueChanged);
  }
  virtual void OnValueChanged(Kestrune::Events::ValueDataChanged<T> change) = 0;

  /// Writes the blueprint filled with `valueText`, then re-sizes the fitter's width at once.
  void Write(const std::string& valueText) {
    std::optional<std::string> filled = m_TextAdapter.FillBlueprint(valueText);
    if (!filled) {
      engine::Log::Error("A value text needs a wired label to write to", this);
      return;
    }
    m_TextAdapter.SetText(*filled);
    if (engine::ContentSizeFitter* fitter = m_ContentSizeFitter.get()) fitter->SetLayoutHorizontal();
  }

  Kestrune::GUI::TextAdapter m_TextAdapter;
  engine::Ref<Variable<T>> m_ValueVariable;
  engine::Ref<engine::ContentSizeFitter> m_ContentSizeFitter;  // optional
  engine::Ref<CultureTextFormatConfig> m_TextFormatConfig;     // optional; the string form ignores it
};

class IntValueTextUI : public ValueTextUI<int32_t> {
 protected:
  void OnValueChanged(Kestrune::Events::ValueDataChanged<int32_t> change) override;
};

class FloatValueTextUI : public ValueTextUI<float> {
 protected:
  void OnValueChanged(Kestrune::Events::ValueDataChanged<float> change) override;
};

class StringValueTextUI : public ValueTextUI<std::string> {
 protected:
  void OnValueChanged(Kestrune::Events::ValueDataChanged<std::string> change) override;
};
