/*
 * Collects labels in one static list, stamping each with the depth set at that moment. The list is
 * emptied by a new frame's first label, not by the frame's start, so a reader must compare
 * labelsFrame with the current frame. The depth carries over between frames until it is set again
 * or Reset runs.
 */
#include "engine/core/immediate_gui.h"

#include "engine/core/time.h"

namespace engine::ImmediateGui {
namespace {

std::vector<Label> s_Labels;
int64_t s_Frame = -1;
int s_Depth = 0;

}  // namespace

void SetDepth(int value) { s_Depth = value; }
int depth() { return s_Depth; }

void DrawLabel(float x, float y, float width, float height, std::string text) {
  if (s_Frame != Time::frameCount()) {
    s_Labels.clear();  // a new frame draws anew
    s_Frame = Time::frameCount();
  }
  s_Labels.push_back({x, y, width, height, std::move(text), s_Depth});
}

const std::vector<Label>& Labels() { return s_Labels; }
int64_t labelsFrame() { return s_Frame; }

void Reset() {
  s_Labels.clear();
  s_Frame = -1;
  s_Depth = 0;
}

}  // namespace engine::ImmediateGui
