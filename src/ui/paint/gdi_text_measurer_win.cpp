#include "ui/paint/gdi_text_measurer_win.h"

#include <climits>
#include <cstring>

namespace judgelog {

static_assert(sizeof(INT) == sizeof(int32_t), "partial extents are written straight into the widths");

int32_t GDI文本测量器::测一字(char16_t u) {
  const WCHAR w = u;
  SIZE sz{};
  return GetTextExtentPoint32W(dc_, &w, 1, &sz) ? static_cast<int32_t>(sz.cx) : -1;
}

int32_t GDI文本测量器::测宽(const char16_t* s, size_t n) {
  if (dc_ == nullptr || n == 0 || n > INT_MAX) return 0;
  SIZE sz{};
  std::lock_guard 锁(锁_);
  int32_t 宽 = 0;
  if (缓存_.总宽(s, n, 宽, [this](char16_t u) { return 测一字(u); })) return 宽;
  GetTextExtentPoint32W(dc_, reinterpret_cast<LPCWSTR>(s), static_cast<int>(n), &sz);
  return sz.cx;
}

bool GDI文本测量器::查缓存(const char16_t* s, size_t n, int32_t* out) {
  return dc_ != nullptr && n <= INT_MAX && 缓存_.查前缀宽(s, n, out);
}

void GDI文本测量器::测前缀宽(const char16_t* s, size_t n, int32_t* out) {
  if (查缓存(s, n, out)) return;
  std::lock_guard 锁(锁_);
  测前缀宽已锁(s, n, out);
}

void GDI文本测量器::测各段前缀宽(const char16_t* 码, std::span<const 量段> 段们, int32_t* 宽) {
  // The lock is taken at the first piece the cache cannot sum, and kept.
  std::unique_lock 锁(锁_, std::defer_lock);
  逐段测(码, 段们, 宽, [&](const char16_t* s, size_t n, int32_t* out) {
    if (查缓存(s, n, out)) return;
    if (!锁.owns_lock()) 锁.lock();
    测前缀宽已锁(s, n, out);
  });
}

void GDI文本测量器::测前缀宽已锁(const char16_t* s, size_t n, int32_t* out) {
  out[0] = 0;
  if (n == 0) return;
  // Every path below writes all n widths; only a failure writes zeros.
  if (dc_ == nullptr || n > INT_MAX) {
    std::memset(out + 1, 0, n * sizeof(int32_t));
    return;
  }
  if (缓存_.前缀宽(s, n, out, [this](char16_t u) { return 测一字(u); })) return;
  // Without a fit count, nMaxExtent is ignored; alpDx[i] is the extent of units 0..i.
  SIZE sz{};
  const BOOL ok = GetTextExtentExPointW(dc_, reinterpret_cast<LPCWSTR>(s), static_cast<int>(n), 0, nullptr,
                                        reinterpret_cast<INT*>(out + 1), &sz);
  if (!ok) std::memset(out + 1, 0, n * sizeof(int32_t));
}

void GDI文本测量器::换字体(HFONT 字体) {
  if (dc_ == nullptr || 字体 == nullptr) return;
  std::lock_guard 锁(锁_);
  SelectObject(dc_, 字体);
  缓存_.清空();
  字体代_.fetch_add(1);
}

}  // namespace judgelog
