#pragma once
// The text measurer over a GDI measuring context (a memory DC with the UI
// font selected). The pipe thread measures every new line on it and the UI
// thread measures while painting. Text whose widths are all cached is summed
// without any lock, so threads measuring lines do not wait for each other;
// the DC, and learning or clearing widths, are guarded by a lock of their
// own, held only for the duration of one measuring call.
#include <windows.h>

#include <atomic>
#include <mutex>

#include "common/native_sync.h"
#include "common/text_measurer.h"
#include "ui/paint/advance_width_cache.h"

namespace judgelog {

class GDI文本测量器 : public 文本测量器 {
 public:
  // dc may be null (no measuring context); it is not owned and must outlive
  // this. Its font is the one selected when the measurer is made; from then
  // on fonts go in only through 换字体, which keeps the width cache true to
  // the font without asking the DC on every call.
  explicit GDI文本测量器(HDC dc) : dc_(dc) {}
  GDI文本测量器(const GDI文本测量器&) = delete;
  GDI文本测量器& operator=(const GDI文本测量器&) = delete;

  bool 可用() const override { return dc_ != nullptr; }
  // Summed from the cache (below), else one GetTextExtentPoint32W.
  int32_t 测宽(const char16_t* s, size_t n) override;
  // Text whose units all add up is summed from the font's cached advances
  // (each unit measured alone once); any other text costs one
  // GetTextExtentExPointW, whose partial extents are exactly the widths of
  // the prefixes. Both give what GetTextExtentExPointW gives.
  void 测前缀宽(const char16_t* s, size_t n, int32_t* out) override;
  // The same for every piece of a line under one hold of the lock.
  void 测各段前缀宽(const char16_t* 码, std::span<const 量段> 段们, int32_t* 宽) override;
  uint64_t 字体代() const override { return 字体代_.load(); }

  // Selects the font into the measuring context and counts the change; the
  // count goes up only after the font is in, so a width measured under a
  // count is never from an older font.
  void 换字体(HFONT 字体);

 private:
  // One unit alone, for the cache; -1 on failure.
  int32_t 测一字(char16_t u);
  // Prefix widths summed from the cache alone, without the lock.
  bool 查缓存(const char16_t* s, size_t n, int32_t* out);
  // 测前缀宽 with the lock held.
  void 测前缀宽已锁(const char16_t* s, size_t n, int32_t* out);

  HDC dc_;
  本机锁 锁_;
  字宽缓存 缓存_;
  std::atomic<uint64_t> 字体代_{0};
};

}  // namespace judgelog
