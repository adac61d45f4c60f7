#include "ui/paint/advance_width_cache.h"

namespace judgelog {
namespace {

// Blocks of units drawn one glyph per unit with a fixed advance, each end
// inclusive. Left out on purpose: controls, the soft hyphen, combining marks
// (U+0300…, U+20D0…, U+302A…, U+3099…), every script from Armenian to
// Mongolian (joining, reordering or stacking), zero-width and bidi format
// characters, surrogates, private use, variation selectors and specials.
struct 区间 {
  char16_t 起, 止;
};
constexpr 区间 可叠加区间[] = {
    {0x0020, 0x007E},                    // ASCII
    {0x00A0, 0x00AC},                    // Latin-1 (without the soft hyphen) ...
    {0x00AE, 0x02FF},                    // ... Latin extended, IPA, spacing modifier letters
    {0x0370, 0x03FF},                    // Greek
    {0x0400, 0x0482},                    // Cyrillic (without its combining marks) ...
    {0x048A, 0x04FF}, {0x2000, 0x200A},  // spaces of fixed widths
    {0x2010, 0x2027},                    // dashes, quotes, bullets, ellipsis
    {0x202F, 0x205F},                    // more punctuation
    {0x2070, 0x20CF},                    // super- and subscripts, currency
    {0x2100, 0x2BFF},                    // letterlike, arrows, mathematics, technical, boxes, shapes, symbols, dingbats
    {0x2E80, 0x3029},                    // CJK radicals, ideographic description, CJK symbols and punctuation ...
    {0x3030, 0x3098},                    // ... kana
    {0x309B, 0x9FFF},                    // kana, bopomofo, enclosed and compatibility CJK, ideographs
    {0xAC00, 0xD7A3},                    // Hangul syllables
    {0xF900, 0xFAFF},                    // CJK compatibility ideographs
    {0xFE10, 0xFE19},                    // vertical forms
    {0xFE30, 0xFE6F},                    // CJK compatibility forms, small forms
    {0xFF01, 0xFFEE},                    // full-width and half-width forms
};

}  // namespace

bool 字宽缓存::可叠加(char16_t u) {
  for (const 区间& r : 可叠加区间)
    if (u >= r.起 && u <= r.止) return true;
  return false;
}

int32_t 字宽缓存::记(char16_t u, int32_t 宽) {
  // A width that does not fit the entry is as good as unmeasurable.
  const int16_t 值 = 宽 >= 0 && 宽 <= INT16_MAX ? static_cast<int16_t>(宽) : 不可用;
  页* p = 页_[u >> 8].load(std::memory_order_relaxed);
  if (p == nullptr) {
    auto 新 = std::make_unique<页>();
    for (auto& e : *新) e.store(未知, std::memory_order_relaxed);
    p = 新.get();
    所有页_.push_back(std::move(新));
    页_[u >> 8].store(p, std::memory_order_release);
  }
  (*p)[u & 0xFF].store(值, std::memory_order_relaxed);
  return 值;
}

void 字宽缓存::清空() {
  for (const auto& p : 所有页_)
    for (auto& e : *p) e.store(未知, std::memory_order_relaxed);
}

}  // namespace judgelog
