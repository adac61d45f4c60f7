#include "support/recording_surface.h"

#include <cstdio>
#include <ostream>

#include "common/text.h"

namespace judgelog::test {

std::vector<文块> 读文块(const 记录面& 面, int32_t y) {
  std::vector<文块> 块们;
  for (const 记录& r : 面.记录们)
    if (r.种 == 记录::种类::文字 && r.y == y) 块们.push_back({r.x, 转窄(r.文), r.色});
  return 块们;
}

std::string 文字清单(const 记录面& 面) {
  std::string 清单;
  for (const 记录& r : 面.记录们)
    if (r.种 == 记录::种类::文字) 清单 += std::to_string(r.x) + "," + std::to_string(r.y) + ":" + 转窄(r.文) + "\n";
  return 清单;
}

std::vector<填块> 读填块(const 记录面& 面, int32_t 上, int32_t 下) {
  std::vector<填块> 块们;
  for (const 记录& r : 面.记录们)
    if (r.种 == 记录::种类::填充 && r.区.上 >= 上 && r.区.上 < 下) 块们.push_back({r.区, r.刷});
  return 块们;
}

void PrintTo(const 文块& 块, std::ostream* os) {
  char 色[16];
  std::snprintf(色, sizeof 色, "0x%06X", static_cast<unsigned>(块.色));
  *os << "{x=" << 块.x << " \"" << 块.文 << "\" " << 色 << "}";
}

void PrintTo(const 填块& 块, std::ostream* os) {
  *os << "{(" << 块.区.左 << "," << 块.区.上 << ")-(" << 块.区.右 << "," << 块.区.下 << ") brush "
      << static_cast<int>(块.刷) << "}";
}

}  // namespace judgelog::test
