/*
 * Stores the screen size, raising zero or negative dimensions to 1.
 */
#include "engine/canvas/screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
  s_Width = std::max(width, 1);
  s_Height = std::max(height, 1);
}

}  // namespace engine
