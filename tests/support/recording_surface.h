#pragma once
// A drawing surface that records every fill and text with its position and
// colour, so a test reads the quote bar or a log row as a list of pieces.
// Header-only so the benchmarks can use it without the test library.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/paint/surface.h"

namespace judgelog::test {

struct 记录 {
  enum class 种类 : uint8_t { 填充, 文字 };
  种类 种 = 种类::填充;
  矩形 区;               // fills
  画刷 刷 = 画刷::背景;  // fills
  int32_t x = 0;         // texts
  int32_t y = 0;         // texts
  std::u16string 文;     // texts
  uint32_t 色 = 0;       // the text colour, or the brush's colour
};

class 记录面 : public 绘图面 {
 public:
  explicit 记录面(文本测量器* 测量器 = nullptr) : 测量器_(测量器) {}

  void 填充(const 矩形& 区, 画刷 刷) override {
    记录& r = 记录们.emplace_back();
    r.种 = 记录::种类::填充;
    r.区 = 区;
    r.刷 = 刷;
    r.色 = 画刷色(刷);
  }
  void 画字(int32_t x, int32_t y, std::u16string_view 文, uint32_t 色) override {
    记录& r = 记录们.emplace_back();
    r.种 = 记录::种类::文字;
    r.x = x;
    r.y = y;
    r.文.assign(文);
    r.色 = 色;
  }
  文本测量器* 测量器() override { return 测量器_; }

  std::vector<记录> 记录们;

 private:
  文本测量器* 测量器_;
};

// One drawn text, read back in UTF-8.
struct 文块 {
  int32_t x = 0;
  std::string 文;
  uint32_t 色 = 0;
  friend bool operator==(const 文块&, const 文块&) = default;
};

// One fill, with the brush it used.
struct 填块 {
  矩形 区;
  画刷 刷 = 画刷::背景;
  friend bool operator==(const 填块&, const 填块&) = default;
};

// The texts drawn at row y, in drawing order.
std::vector<文块> 读文块(const 记录面& 面, int32_t y);
// Every text, in drawing order, as "x,y:text" lines (for failure messages).
std::string 文字清单(const 记录面& 面);
// The fills whose top lies in [上, 下), in drawing order.
std::vector<填块> 读填块(const 记录面& 面, int32_t 上, int32_t 下);

void PrintTo(const 文块& 块, std::ostream* os);
void PrintTo(const 填块& 块, std::ostream* os);

}  // namespace judgelog::test
