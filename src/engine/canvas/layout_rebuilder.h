#pragma once
// Runs layout in the frame's layout stage, only for the trees that were marked dirty: a group whose
// size, children or children's sizes changed, and every canvas when the screen changed size.

namespace engine {

class RectTransform;

class LayoutRebuilder {
 public:
  /// Marks the outermost chain of layout groups above the rectangle (or the rectangle itself when it
  /// controls its own size) for the next layout pass.
  static void MarkLayoutForRebuild(RectTransform& rect);
  /// Root canvases are fitted to the screen again.
  static void MarkCanvasesDirty();
  /// Lays out one tree now: every size is calculated, then horizontal sizes set, then vertical ones.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  /// The layout stage: fits canvases, finds groups whose children changed, rebuilds what is dirty.
  static void UpdateAll();
  static void Reset();
};

}  // namespace engine
