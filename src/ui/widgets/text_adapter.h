#pragma once
// TextAdapter: one text interface over the toolkit's plain label and its rich-text label, so that a
// designer can wire either. It keeps the label's authored text as the blueprint, in which writers
// replace "{value}" on every update.

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/canvas/text.h"
#include "engine/core/archive.h"
#include "engine/core/ref.h"
#include "engine/core/scene_object.h"
#include "engine/core/type_registry.h"

namespace Kestrune::GUI {

namespace text_adapter_detail {
ENGINE_ENUM(TextType, int, None = 0, BuildIn = 1, RichText = 2)
void LogTypeMismatch(const char* typeName);
}  // namespace text_adapter_detail

class TextAdapter {
 public:
  using TextType = text_adapter_detail::TextType;
  static constexpr const char* kPlaceholder = "{value}";

  TextAdapter() = default;
  /// Wires `text` when it is a label of the kind, then binds at once.
  TextAdapter(TextType textType, engine::Graphic* text);

  void Serialize(engine::Archive& archive) {
    archive.Field("m_TextType", m_TextType);
    archive.Field("m_TextBuiltIn", m_TextBuiltIn);
    archive.Field("m_RichText", m_RichText);
  }

  bool isInitialized() const { return m_GetTextMethod && m_SetTextMethod; }
  std::optional<std::string> text() { return GetText(); }
  void setText(const std::string& value) { SetText(value); }
  /// The authored text; while it is empty, the live text (which may fill it).
  std::optional<std::string> blueprintText();
  /// `blueprintText` with every "{value}" replaced by `value`; nothing for an adapter of kind None.
  std::optional<std::string> FillBlueprint(const std::string& value);
  engine::SceneObject* gameObject() const;
  TextType textType() const { return m_TextType; }

  /// Binds the reader and writer of the wired label and captures its text as the blueprint. A label of
  /// the kind that is not wired stops the caller with an error.
  void Init();
  engine::Graphic* GetAdapteeText() const;
  /// The wired label as exactly engine::Text or engine::RichText; any other type is logged.
  template <typename T>
  T* GetAdapteeText() const {
    if constexpr (std::is_same_v<T, engine::Text> || std::is_same_v<T, engine::RichText>) {
      return dynamic_cast<T*>(GetAdapteeText());
    } else {
      const engine::TypeInfo* type = engine::TypeRegistry::Find<T>();
      text_adapter_detail::LogTypeMismatch(type ? type->name.c_str() : typeid(T).name());
      return nullptr;
    }
  }
  std::optional<std::string> GetText();
  void SetText(const std::string& text);

 private:
  TextType m_TextType = TextType::None;
  engine::Ref<engine::Text> m_TextBuiltIn;
  engine::Ref<engine::RichText> m_RichText;
  std::optional<std::string> m_BlueprintText;  // not stored: captured on binding
  std::function<std::string()> m_GetTextMethod;
  std::function<void(const std::string&)> m_SetTextMethod;
};

}  // namespace Kestrune::GUI
