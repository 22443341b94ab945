#pragma once
// The size of the screen in pixels. The window (or the headless run's --size) sets it; overlay
// canvases follow it in the layout stage of the next frame.

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 540;
  static constexpr int kDefaultHeight = 960;

  static int width() { return s_Width; }
  static int height() { return s_Height; }
  static void SetSize(int width, int height);
  static void Reset() { SetSize(kDefaultWidth, kDefaultHeight); }

 private:
  static inline int s_Width = kDefaultWidth;
  static inline int s_Height = kDefaultHeight;
};

}  // namespace engine
