#pragma once
// The seam through which the logic measures text: GDI on Windows, a fixed
// width per unit in tests.
#include <cstddef>
#include <cstdint>
#include <span>

namespace judgelog {

// One piece of a text measured with the others: n units from unit 起.
struct 量段 {
  uint32_t 起 = 0;
  uint32_t 数 = 0;
};

class 文本测量器 {
 public:
  virtual ~文本测量器() = default;
  // False when there is no measuring context; callers then use their fallbacks.
  virtual bool 可用() const = 0;
  // Width in pixels of the n units at s; 0 on failure.
  virtual int32_t 测宽(const char16_t* s, size_t n) = 0;
  // Prefix widths of the n units at s: out[i] = width of the first i units,
  // out has n + 1 entries, out[0] = 0. Entries are 0 on failure.
  virtual void 测前缀宽(const char16_t* s, size_t n, int32_t* out) = 0;
  // The pieces of one text (in order, not overlapping, none empty), each as
  // 测前缀宽 measures it alone: 宽 has one entry more than the text has
  // units, and 宽[起 + i] becomes the width of the piece's first i units
  // (1 <= i <= 数); every other entry keeps its value. One call for a whole
  // line, so that a measurer with a lock takes it once.
  virtual void 测各段前缀宽(const char16_t* 码, std::span<const 量段> 段们, int32_t* 宽) {
    逐段测(码, 段们, 宽, [this](const char16_t* s, size_t n, int32_t* out) { 测前缀宽(s, n, out); });
  }
  // Counts the font changes (a window moved to a display of another DPI):
  // widths measured under another count are out of date.
  virtual uint64_t 字体代() const { return 0; }

 protected:
  // 测各段前缀宽 through 测(s, n, out), a 测前缀宽 of the caller's choosing.
  template <class 测>
  static void 逐段测(const char16_t* 码, std::span<const 量段> 段们, int32_t* 宽, 测&& 测一段) {
    for (const 量段& d : 段们) {
      // The piece's leading zero lands on the last width of the piece before.
      int32_t* out = 宽 + d.起;
      const int32_t 留 = *out;
      测一段(码 + d.起, size_t{d.数}, out);
      *out = 留;
    }
  }
};

}  // namespace judgelog
