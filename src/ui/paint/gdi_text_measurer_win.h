#pragma once
// The text measurer over a GDI measuring context (a memory DC with the UI
// font selected). The pipe thread measures every new line on it and the UI
// thread measures while painting: the DC is guarded by a lock of its own,
// held only for the duration of one measuring call.
#include <windows.h>

#include <atomic>
#include <mutex>

#include "common/text_measurer.h"

namespace judgelog {

class GDI文本测量器 : public 文本测量器 {
 public:
  // dc may be null (no measuring context); it is not owned and must outlive this.
  explicit GDI文本测量器(HDC dc) : dc_(dc) {}
  GDI文本测量器(const GDI文本测量器&) = delete;
  GDI文本测量器& operator=(const GDI文本测量器&) = delete;

  bool 可用() const override { return dc_ != nullptr; }
  // One GetTextExtentPoint32W.
  int32_t 测宽(const char16_t* s, size_t n) override;
  // All prefix widths from one GetTextExtentExPointW: its partial extents are
  // exactly the widths of the prefixes, so n units cost one call, not n + 1.
  void 测前缀宽(const char16_t* s, size_t n, int32_t* out) override;
  uint64_t 字体代() const override { return 字体代_.load(); }

  // Selects the font into the measuring context and counts the change; the
  // count goes up only after the font is in, so a width measured under a
  // count is never from an older font.
  void 换字体(HFONT 字体);

 private:
  HDC dc_;
  std::mutex 锁_;
  std::atomic<uint64_t> 字体代_{0};
};

}  // namespace judgelog
