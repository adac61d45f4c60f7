#pragma once
// Advance widths of one font, learnt one unit at a time from the real
// measurer, so that measuring a run of text needs no call into the window
// system once its units have been seen. Used only for units whose widths
// provably add up in the window system's extent functions: spacing Latin,
// Greek, Cyrillic, symbols, CJK and full-width forms. A run holding anything
// else (controls, combining marks, complex scripts, bidi and zero-width
// format characters, surrogates, variation selectors) is refused, and the
// caller measures it whole.
//
// Readers need no lock: 查前缀宽 may run on any number of threads while one
// writer at a time (the measurer, under its lock) learns widths or clears.
// A reader that races a clear may mix two fonts' widths; the measurer's font
// count, read before and checked after, tells the caller to measure again.
#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace judgelog {

class 字宽缓存 {
 public:
  // True when the unit's width, measured alone, is its share of any run.
  static bool 可叠加(char16_t u);

  // Prefix widths of the n units at s (out has n + 1 entries, out[0] = 0)
  // as running sums of cached advances. 测一字(u) measures one unit alone and
  // is called once per unit over the cache's life; it returns a negative
  // value on failure. False when the run cannot be summed (a unit that is
  // not additive or could not be measured, or a sum beyond int32): out is
  // then unspecified and the caller measures the run itself.
  template <class 测单字>
  bool 前缀宽(const char16_t* s, size_t n, int32_t* out, 测单字&& 测一字) {
    out[0] = 0;
    return 累加<true>(s, n, 测一字, [out](size_t i, int32_t x) { out[i + 1] = x; });
  }
  // The whole width alone, on the same terms.
  template <class 测单字>
  bool 总宽(const char16_t* s, size_t n, int32_t& 宽, 测单字&& 测一字) {
    宽 = 0;
    return 累加<true>(s, n, 测一字, [&宽](size_t, int32_t x) { 宽 = x; });
  }
  // 前缀宽 from what is cached alone, without measuring or writing anything:
  // false as soon as a unit was never measured. Safe without the writer's lock.
  bool 查前缀宽(const char16_t* s, size_t n, int32_t* out) {
    out[0] = 0;
    const auto 不测 = [](char16_t) { return -1; };
    return 累加<false>(s, n, 不测, [out](size_t i, int32_t x) { out[i + 1] = x; });
  }

  // Forgets every width (the font changed). Writer only.
  void 清空();

 private:
  // Entries: a width, 未知 (never measured) or 不可用 (not additive, or
  // measuring failed; never asked again).
  static constexpr int16_t 未知 = -1;
  static constexpr int16_t 不可用 = -2;
  using 页 = std::array<std::atomic<int16_t>, 256>;

  int32_t 查(char16_t u) const {
    const 页* p = 页_[u >> 8].load(std::memory_order_acquire);
    return p == nullptr ? 未知 : (*p)[u & 0xFF].load(std::memory_order_relaxed);
  }
  int32_t 记(char16_t u, int32_t 宽);

  // Hands each prefix width after unit i to 每步(i, width). 学: a unit never
  // measured is measured and kept (writer), else the run is refused (reader).
  template <bool 学, class 测单字, class 步>
  bool 累加(const char16_t* s, size_t n, 测单字& 测一字, 步&& 每步) {
    // Entries are at most INT16_MAX: only a run this long can pass INT32_MAX.
    const bool 可溢出 = n > static_cast<size_t>(INT32_MAX / INT16_MAX);
    int64_t x = 0;
    for (size_t i = 0; i < n; ++i) {
      int32_t w = 查(s[i]);
      if (w < 0) {
        if (!学 || w != 未知) return false;
        w = 记(s[i], 可叠加(s[i]) ? 测一字(s[i]) : -1);
        if (w < 0) return false;
      }
      x += w;
      if (可溢出 && x > INT32_MAX) return false;
      每步(i, static_cast<int32_t>(x));
    }
    return true;
  }

  // Pages of 256 units, made on first use: a CJK log touches a few dozen.
  // A page, once published, lives as long as the cache (a reader may hold
  // it): a clear empties the pages and keeps them.
  std::array<std::atomic<页*>, 256> 页_{};
  std::vector<std::unique_ptr<页>> 所有页_;
};

}  // namespace judgelog
