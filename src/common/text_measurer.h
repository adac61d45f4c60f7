#pragma once
// The seam through which the logic measures text: GDI on Windows, a fixed
// width per unit in tests.
#include <cstddef>
#include <cstdint>

namespace judgelog {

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
  // Counts the font changes (a window moved to a display of another DPI):
  // widths measured under another count are out of date.
  virtual uint64_t 字体代() const { return 0; }
};

}  // namespace judgelog
