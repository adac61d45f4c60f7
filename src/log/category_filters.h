#pragma once
// The category filters the trader can pick, in toolbar order: the category
// bit (0 for all lines), its label and the label's colour while not picked.
#include <array>
#include <cstdint>
#include <string_view>

#include "log/log_line.h"

namespace judgelog {

struct 类别筛选项 {
  std::string_view 文;
  int64_t 值;     // category bit, 0 for all lines
  uint32_t 常色;  // COLORREF 0x00BBGGRR
};

inline constexpr int64_t 全部类别 = 0;

inline constexpr std::array<类别筛选项, 7> 类别筛选表{{
    {"全部", 全部类别, 0xC8C8C8},
    {"开仓", 类_开仓, 0x80DE4A},
    {"平仓", 类_平仓, 0xFAA560},
    {"ERR", 类_ERR, 0x7171F8},
    {"开仓成功", 类_开仓成功, 0x80DE4A},
    {"平仓成功", 类_平仓成功, 0xFAA560},
    {"过滤", 类_过滤, 0x24BFFB},
}};

// True for 0 and for each category bit the table offers.
constexpr bool 是筛选值(int64_t 值) {
  for (const auto& 项 : 类别筛选表)
    if (项.值 == 值) return true;
  return false;
}

}  // namespace judgelog
