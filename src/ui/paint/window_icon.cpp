#include "ui/paint/window_icon.h"

#include <cstddef>

namespace judgelog {
namespace {

constexpr uint32_t 轮廓色 = 0x3C2216;
constexpr uint32_t 白毛色 = 0xEFF3F7;
constexpr uint32_t 内耳色 = 0x8FA9B9;
constexpr uint32_t 斑纹色 = 0x37251B;
constexpr uint32_t 眼色 = 0x20B0FF;
constexpr uint32_t 高光色 = 0xFFFFFF;
constexpr uint32_t 鼻色 = 0x928CE8;
constexpr uint32_t 嘴色 = 0x4A3C7A;

class 画布 {
 public:
  void 点(int x, int y, uint32_t 色) {
    if (x >= 0 && x < 图标边长 && y >= 0 && y < 图标边长) 字_[static_cast<std::size_t>(y * 图标边长 + x)] = 色;
  }
  void 横线(int x0, int x1, int y, uint32_t 色) {
    for (int x = x0; x <= x1; ++x) 点(x, y, 色);
  }
  // A run and its mirror image about the vertical centre line.
  void 对称横线(int x0, int x1, int y, uint32_t 色) {
    横线(x0, x1, y, 色);
    横线(图标边长 - 1 - x1, 图标边长 - 1 - x0, y, 色);
  }
  const std::array<uint32_t, 图标边长 * 图标边长>& 字() const { return 字_; }

 private:
  std::array<uint32_t, 图标边长 * 图标边长> 字_{};
};

uint32_t 合色(int r, int g, int b) {
  return static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 | static_cast<uint32_t>(b);
}

}  // namespace

std::array<uint32_t, 图标边长 * 图标边长> 图标像素() {
  画布 布;
  for (int y = 0; y < 图标边长; ++y) {
    const int t = 20 * y / 31;
    const uint32_t 色 =
        合色(140 * (20 - t) / 20 + 63 * t / 20, 78 * (20 - t) / 20 + 35 * t / 20, 47 * (20 - t) / 20 + 22 * t / 20);
    布.横线(0, 图标边长 - 1, y, 色);
  }
  for (int y = 3; y <= 10; ++y) {
    const int e = (2 * y - 6) / 3;
    布.横线(7 - e, 9 + e, y, 轮廓色);
    布.横线(23 - e, 25 + e, y, 轮廓色);
  }
  for (int y = 3; y <= 10; ++y) {
    const int e = (2 * y - 6) / 3;
    布.横线(8 - e, 8 + e, y, 白毛色);
    布.横线(24 - e, 24 + e, y, 白毛色);
  }
  for (int y = 5; y <= 9; ++y) {
    const int f = (2 * y - 10) / 3;
    布.横线(8 - f, 8 + f, y, 内耳色);
    布.横线(24 - f, 24 + f, y, 内耳色);
  }
  for (int y = 0; y < 图标边长; ++y) {
    for (int x = 0; x < 图标边长; ++x) {
      const int d = 100 * (y - 18) * (y - 18) / 110 + 100 * (x - 16) * (x - 16) / 121;
      if (d <= 78)
        布.点(x, y, 白毛色);
      else if (d <= 100)
        布.点(x, y, 轮廓色);
    }
  }
  for (int x : {13, 16, 19})
    for (int y = 10; y <= 14; ++y) 布.点(x, y, 斑纹色);
  struct 段 {
    int 起, 长, 行;
  };
  for (const 段& s : {段{6, 5, 15}, 段{5, 5, 19}, 段{7, 4, 23}}) 布.对称横线(s.起, s.起 + s.长 - 1, s.行, 斑纹色);
  for (int cx : {12, 20}) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -2; dx <= 2; ++dx)
        if (dx * dx + 2 * dy * dy <= 4) 布.点(cx + dx, 17 + dy, 眼色);
    布.点(cx, 17, 斑纹色);
    布.点(cx - 1, 16, 高光色);
  }
  布.横线(14, 18, 21, 鼻色);
  布.横线(15, 17, 22, 鼻色);
  for (int x : {13, 16, 19}) 布.点(x, 23, 嘴色);
  布.横线(13, 19, 24, 嘴色);
  return 布.字();
}

std::vector<uint32_t> 图标像素(int 边长) {
  const auto 原 = 图标像素();
  std::vector<uint32_t> 字(static_cast<std::size_t>(边长) * static_cast<std::size_t>(边长));
  for (int y = 0; y < 边长; ++y) {
    const int 源y = y * 图标边长 / 边长;
    for (int x = 0; x < 边长; ++x)
      字[static_cast<std::size_t>(y * 边长 + x)] = 原[static_cast<std::size_t>(源y * 图标边长 + x * 图标边长 / 边长)];
  }
  return 字;
}

}  // namespace judgelog
