#pragma once
// The window's 32 × 32 icon, drawn by program: a face on a brown gradient.
#include <array>
#include <cstdint>
#include <vector>

namespace judgelog {

inline constexpr int 图标边长 = 32;

// Pixel words 0x00RRGGBB, row by row from the top: pixel (x, y) is word
// y * 32 + x, the order in which CreateIcon reads its colour bits.
std::array<uint32_t, 图标边长 * 图标边长> 图标像素();

// The drawing at 边长 × 边长 (边长 ≥ 1) in the same word order, each pixel
// taken from the nearest 32 × 32 pixel, without smoothing, so the face stays
// crisp when the system asks for a larger icon.
std::vector<uint32_t> 图标像素(int 边长);

}  // namespace judgelog
