#pragma once
// Draws an icon with DrawIconEx into a 边长 × 边长 top-down bitmap and reads it
// back as words 0x00RRGGBB, row by row from the top.
#include <windows.h>

#include <cstdint>
#include <vector>

namespace judgelog::test {

bool 画出图标(HICON 图标, std::vector<uint32_t>& 像素, int 边长 = 32);

}  // namespace judgelog::test
