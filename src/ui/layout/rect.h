#pragma once
// A box of the client area in pixels.
#include <cstdint>

namespace judgelog {

// Right and bottom edges exclusive.
struct 矩形 {
  int32_t 左 = 0;
  int32_t 上 = 0;
  int32_t 右 = 0;
  int32_t 下 = 0;
  friend bool operator==(const 矩形&, const 矩形&) = default;
  bool 含(int32_t x, int32_t y) const { return x >= 左 && x < 右 && y >= 上 && y < 下; }
};

}  // namespace judgelog
