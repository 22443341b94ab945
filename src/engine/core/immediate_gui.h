#pragma once
// The immediate-mode interface: labels that components ask for in their interface pass, just before the
// frame is drawn. Each frame's labels are kept until the next frame asks for its first one; the
// interface draws those of the current frame on top of everything.

#include <cstdint>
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
/// The frame those labels belong to; -1 before any.
int64_t labelsFrame();
void Reset();

}  // namespace engine::ImmediateGui
