/*
 * Enters the text and progress widgets in the type registry, together with the enums and value
 * types they are built from. The value-text components and the number format asset have bare
 * names, while the others carry the "Kestrune.GUI." prefix.
 */
#include "ui/widgets/register_widgets.h"

#include "engine/core/type_registry.h"
#include "ui/widgets/culture_text_format_config.h"
#include "ui/widgets/min_max_gradient.h"
#include "ui/widgets/progress_bar.h"
#include "ui/widgets/text_adapter.h"
#include "ui/widgets/value_text_ui.h"

namespace ui {

void RegisterWidgetTypes() {
  using engine::TypeRegistry;
  using namespace Kestrune::GUI;
  TypeRegistry::Enum<TextAdapter::TextType>("Kestrune.GUI.TextAdapter.TextType");
  TypeRegistry::Value<TextAdapter>("Kestrune.GUI.TextAdapter");
  TypeRegistry::Component<IntValueTextUI>("IntValueTextUI");
  TypeRegistry::Component<FloatValueTextUI>("FloatValueTextUI");
  TypeRegistry::Component<StringValueTextUI>("StringValueTextUI");
  TypeRegistry::Asset<NumberFormatConfig>("NumberFormatConfig");

  TypeRegistry::Enum<GradientMode>("Kestrune.GUI.GradientMode");
  TypeRegistry::Value<MinMaxGradient>("Kestrune.GUI.MinMaxGradient");
  TypeRegistry::Enum<ProgressBar::RangeValueType>("Kestrune.GUI.ProgressBar.RangeValueType");
  // Unlike the other enums here, this one is passed an extra true; its values are single bits that
  // a text bar combines and tests one by one.
  TypeRegistry::Enum<TextProgressBar::TextFormat>("Kestrune.GUI.TextProgressBar.TextFormat", true);
  TypeRegistry::Value<ProgressBar::ProgressBarConfig>("Kestrune.GUI.ProgressBar.ProgressBarConfig");
  // Only the concrete bars are entered: ProgressBar itself is abstract and cannot be created.
  TypeRegistry::Component<ImageProgressBar>("Kestrune.GUI.ImageProgressBar");
  TypeRegistry::Component<SlicedFilledProgressBar>("Kestrune.GUI.SlicedFilledProgressBar");
  TypeRegistry::Component<TextProgressBar>("Kestrune.GUI.TextProgressBar");
  TypeRegistry::Component<CompoundProgressBar>("Kestrune.GUI.CompoundProgressBar");
}

}  // namespace ui
