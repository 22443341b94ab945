#pragma once
// The immediate-mode interface: labels that components ask for in their interface pass. Each frame's
// labels are kept until the next frame asks for its first one; the renderer draws them.

#include <string>
#include <vector>

namespace engine::ImmediateGui {

struct Label {
  float x = 0, y = 0, width = 0, height = 0;  // pixels, as the caller gave them
  std::string text;
  int depth = 0;  // lower is drawn on top
};

/// The drawing depth of the labels asked for from now on.
void SetDepth(int depth);
int depth();

void DrawLabel(float x, float y, float width, float height, std::string text);
/// The labels of the latest frame that asked for one.
const std::vector<Label>& Labels();
void Reset();

}  // namespace engine::ImmediateGui
