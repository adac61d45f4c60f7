#include "log/log_line.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "common/byte_find.h"
#include "common/hex_digit.h"
#include "common/text.h"

namespace judgelog {
namespace {

constexpr std::string_view 错误词[] = {"错误", "失败", "异常终止", "panic", "无响应", "断开", "失联"};
constexpr std::string_view 开仓成功词[] = {"开仓成功", "已开仓",     "开仓完成", "下单成功",
                                           "已成交",   "开仓已成交", "成功"};
constexpr std::string_view 平仓成功词[] = {"平仓成功", "已平仓", "平仓完成", "对冲完成", "已平", "平仓已成交", "成功"};
constexpr std::string_view 过滤词[] = {"过滤",     "价差已不符合", "价差不符合", "不符合要求", "样本率", "样本数不足",
                                       "样本不足", "样本不达标",   "不达标",     "所需样本",   "脱钩"};

// All keywords in one table, so that one pass over the text finds which
// lists match: each position is tested against the keywords whose first three
// bytes it holds (a bit mask per byte value), instead of one search per keyword.
struct 关键词表 {
  std::string_view 词[32];
  int64_t 位[32];
  uint32_t 首字节[256]{};
  uint32_t 次字节[256]{};
  uint32_t 三字节[256]{};
  size_t 最短 = SIZE_MAX;
  uint32_t 位掩码[类别数]{};  // the keywords of each bit's list (by category index)
  int 数 = 0;
  unsigned char 首字节们[8]{};  // the distinct first bytes, for a quick pass over the text
  int 首字节种数 = 0;

  template <size_t N>
  constexpr void 加(const std::string_view (&表)[N], int64_t b, int 下标) {
    for (const auto& w : 表) {
      词[数] = w;
      位[数] = b;
      if (首字节[static_cast<unsigned char>(w[0])] == 0) {
        if (首字节种数 < 8) 首字节们[首字节种数] = static_cast<unsigned char>(w[0]);
        ++首字节种数;
      }
      首字节[static_cast<unsigned char>(w[0])] |= 1u << 数;
      次字节[static_cast<unsigned char>(w[1])] |= 1u << 数;
      三字节[static_cast<unsigned char>(w[2])] |= 1u << 数;
      最短 = std::min(最短, w.size());
      位掩码[下标] |= 1u << 数;
      ++数;
    }
  }
  constexpr 关键词表() : 词{}, 位{} {
    加(错误词, 类_ERR, 2);
    加(开仓成功词, 类_开仓成功, 3);
    加(平仓成功词, 类_平仓成功, 4);
    加(过滤词, 类_过滤, 5);
  }
};
constexpr 关键词表 词表{};
static_assert(词表.最短 >= 3, "the scan tests three bytes at every position");
static_assert(std::size(错误词) + std::size(开仓成功词) + std::size(平仓成功词) + std::size(过滤词) <= 32);
static_assert(词表.首字节种数 <= 8);

#if defined(__SSE2__)
// Bit j set when byte j of the 16 at p starts some keyword: in CJK text about
// one position in ten, in ASCII almost none.
uint32_t 可起词位(const unsigned char* p) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  __m128i 中 = _mm_setzero_si128();
  for (int k = 0; k < 词表.首字节种数; ++k)
    中 = _mm_or_si128(中, _mm_cmpeq_epi8(v, _mm_set1_epi8(static_cast<char>(词表.首字节们[k]))));
  return static_cast<uint32_t>(_mm_movemask_epi8(中));
}
#endif

// True when the n bytes at s start with the keyword w, whose first three
// bytes are already known to match. A plain loop: the keywords are short,
// and a library call per candidate cost more than the comparison.
bool 接着是(const unsigned char* s, size_t n, std::string_view w) {
  if (w.size() > n) return false;
  for (size_t j = 3; j < w.size(); ++j)
    if (s[j] != static_cast<unsigned char>(w[j])) return false;
  return true;
}

}  // namespace

uint32_t 解析色(std::string_view 色文) {
  std::string_view t = 修剪(色文);
  if (!t.empty() && t.front() == '#') t.remove_prefix(1);
  if (t.size() != 6) return 默认色;
  uint32_t rgb = 0;
  int 有误 = 0;  // negative once any byte is no hex digit
  for (char c : t) {
    const int v = 十六进制值(c);
    有误 |= v;
    rgb = rgb << 4 | static_cast<uint32_t>(v & 0xF);
  }
  if (有误 < 0) return 默认色;
  // RRGGBB to COLORREF 0x00BBGGRR.
  return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

std::string 色转文(uint32_t 色) {
  char 文[8];
  std::snprintf(文, sizeof 文, "#%02X%02X%02X", 色 & 0xFF, (色 >> 8) & 0xFF, (色 >> 16) & 0xFF);
  return 文;
}

size_t 片段表::size() const { return 行_->段数_; }

日志片段 片段表::operator[](size_t i) const {
  const 日志行::段头& h = 行_->头()[i];
  const std::u16string_view 码(行_->码区() + h.起, h.数);
  if (!h.已量) return 日志片段(码, h.宽, h.色, nullptr, 4);
  const auto* 宽 = static_cast<const std::byte*>(行_->宽区()) + size_t{h.起} * 行_->宽字节_;
  return 日志片段(码, h.宽, h.色, 宽, 行_->宽字节_);
}

// Block layout: the segment heads, the units, then (4-byte aligned) one width
// per unit when anything was measured.
size_t 日志行::码区偏移(uint32_t 段数) { return size_t{段数} * sizeof(段头); }
size_t 日志行::宽区偏移(uint32_t 段数, uint32_t 单位数) {
  return (码区偏移(段数) + size_t{单位数} * sizeof(char16_t) + 3) & ~size_t{3};
}

const char16_t* 日志行::码区() const { return reinterpret_cast<const char16_t*>(块_.get() + 码区偏移(段数_)); }

const void* 日志行::宽区() const { return 块_.get() + 宽区偏移(段数_, 单位数_); }

size_t 日志行::块长(uint32_t 段数, uint32_t 单位数, uint8_t 宽字节) {
  if (宽字节 == 0) return 码区偏移(段数) + size_t{单位数} * sizeof(char16_t);
  return 宽区偏移(段数, 单位数) + size_t{单位数} * 宽字节;
}

size_t 日志行::块字节() const { return 块_ ? 块长(段数_, 单位数_, 宽字节_) : 0; }

void 行构建器::清空() {
  段_.clear();
  码_.clear();
  宽_.clear();
  有量_ = false;
  窄_ = true;
}

void 行构建器::记宽(std::span<const int32_t> 宽) {
  有量_ = true;
  // A negative width has high bits set too: one OR over all of them tells.
  uint32_t 或 = 0;
  for (int32_t w : 宽) 或 |= static_cast<uint32_t>(w);
  窄_ = 窄_ && 或 <= 0xFFFF;
}

void 行构建器::加片段(std::string_view 文, std::string_view 色文) {
  段 d;
  d.起 = static_cast<uint32_t>(码_.size());
  d.色 = 解析色(色文);
  if (!含零字节(文)) 追加宽(文, 码_);
  d.数 = static_cast<uint32_t>(码_.size() - d.起);
  段_.push_back(d);
}

void 行构建器::加片段(std::u16string_view 码, uint32_t 色) { 加片段(码, 色, 0, {}); }

void 行构建器::加片段(std::u16string_view 码, uint32_t 色, int32_t 宽, std::span<const int32_t> 前缀宽) {
  段 d;
  d.起 = static_cast<uint32_t>(码_.size());
  d.数 = static_cast<uint32_t>(码.size());
  d.宽 = 宽;
  d.色 = 色;
  码_.insert(码_.end(), 码.begin(), 码.end());
  if (!码.empty() && 前缀宽.size() == 码.size() + 1) {
    d.已量 = true;
    宽_.resize(码_.size() + 1);
    std::copy(前缀宽.begin() + 1, 前缀宽.end(), 宽_.begin() + d.起 + 1);
    记宽(前缀宽);
  }
  段_.push_back(d);
}

void 行构建器::加码(std::u16string_view 码) { 码_.insert(码_.end(), 码.begin(), 码.end()); }

void 行构建器::加段(uint32_t 单位数, uint32_t 色) {
  段 d;
  d.起 = 段_.empty() ? 0 : 段_.back().起 + 段_.back().数;
  d.数 = 单位数;
  d.色 = 色;
  段_.push_back(d);
}

void 行构建器::量(文本测量器* 测量器) {
  if (测量器 == nullptr || !测量器->可用()) return;
  量段_.clear();
  for (const 段& d : 段_)
    if (d.数 != 0) 量段_.push_back({d.起, d.数});
  if (量段_.empty()) return;
  宽_.resize(码_.size() + 1);
  测量器->测各段前缀宽(码_.data(), 量段_, 宽_.data());
  for (段& d : 段_) {
    if (d.数 == 0) continue;
    记宽(std::span<const int32_t>(宽_.data() + d.起 + 1, d.数));
    // The whole width is the last prefix width: one measuring pass per piece.
    d.宽 = 宽_[size_t{d.起} + d.数];
    d.已量 = true;
  }
}

日志行 行构建器::造行() const {
  日志行 行;
  造行到(行);
  return 行;
}

void 行构建器::造行到(日志行& 行) const {
  行.类型 = 0;
  行.序 = 0;
  行.字体代 = 0;
  行.时间 = 0;
  行.段数_ = static_cast<uint32_t>(段_.size());
  行.单位数_ = static_cast<uint32_t>(码_.size());
  行.宽字节_ = !有量_ ? 0 : 窄_ ? 2 : 4;
  if (段_.empty() && 码_.empty()) {
    行.块_.reset();
    行.块容_ = 0;
    return;
  }
  const size_t 长 = 日志行::块长(行.段数_, 行.单位数_, 行.宽字节_);
  // A quarter to spare at most, so that a ring of reused lines holds little
  // more than a ring of fresh ones.
  const bool 可重用 = 行.块_ != nullptr && 长 <= 行.块容_ && 行.块容_ - 长 <= 长 / 4;
  if (!可重用) {
    行.块_ = std::make_unique_for_overwrite<std::byte[]>(长);
    行.块容_ = 长 <= UINT32_MAX ? static_cast<uint32_t>(长) : 0;
  }
  std::byte* 块 = 行.块_.get();
  auto* 头 = reinterpret_cast<日志行::段头*>(块);
  for (size_t i = 0; i < 段_.size(); ++i) {
    const 段& d = 段_[i];
    头[i] = {d.起, d.数, d.已量 ? 1u : 0u, d.宽, d.色};
  }
  if (!码_.empty()) std::memcpy(块 + 日志行::码区偏移(行.段数_), 码_.data(), 码_.size() * sizeof(char16_t));
  if (有量_) {
    std::byte* 宽区 = 块 + 日志行::宽区偏移(行.段数_, 行.单位数_);
    // Unmeasured segments' slots are zero: the block is fully written. 宽_
    // may end early, after the last measured segment.
    const size_t 有 = std::min(码_.size(), 宽_.size() - 1);
    const int32_t* 源 = 宽_.data() + 1;
    if (行.宽字节_ == 2) {
      auto* w = reinterpret_cast<uint16_t*>(宽区);
      for (size_t k = 0; k < 有; ++k) w[k] = static_cast<uint16_t>(源[k]);
      std::fill(w + 有, w + 码_.size(), uint16_t{0});
    } else {
      auto* w = reinterpret_cast<int32_t*>(宽区);
      std::copy(源, 源 + 有, w);
      std::fill(w + 有, w + 码_.size(), 0);
    }
  }
}

uint64_t 字体代(const 文本测量器* 测量器) { return 测量器 != nullptr ? 测量器->字体代() : 0; }

日志行 行构建器::造量好的行(文本测量器* 测量器) {
  日志行 行;
  造量好的行到(行, 测量器);
  return 行;
}

void 行构建器::造量好的行到(日志行& 行, 文本测量器* 测量器) {
  const uint64_t 代 = 字体代(测量器);
  量(测量器);
  造行到(行);
  行.字体代 = 代;
}

日志行 重测行(const 日志行& 行, 文本测量器* 测量器) {
  行构建器 构;
  for (const 日志片段 段 : 行.片段()) 构.加片段(段.码(), 段.色());
  日志行 新 = 构.造量好的行(测量器);
  新.类型 = 行.类型;
  新.序 = 行.序;
  新.时间 = 行.时间;
  return 新;
}

int64_t 判类型(std::string_view 文) {
  const size_t k = 找字节(文, '[');
  if (k == std::string_view::npos) return 0;
  const std::string_view 后 = 文.substr(k + 1);
  if (后.starts_with("开仓")) return 类_开仓;
  if (后.starts_with("平仓")) return 类_平仓;
  return 0;
}

int64_t 判附加类型(std::string_view 文, int64_t 基类型) {
  uint32_t 待 = 词表.位掩码[2] | 词表.位掩码[5];  // keywords still worth looking for
  if ((基类型 & 类_开仓) != 0) 待 |= 词表.位掩码[3];
  if ((基类型 & 类_平仓) != 0) 待 |= 词表.位掩码[4];
  int64_t r = 0;
  const auto* s = reinterpret_cast<const unsigned char*>(文.data());
  const size_t n = 文.size();
  // The keywords whose first three bytes stand at i, then the whole keyword.
  const auto 试 = [&](size_t i) {
    uint32_t m = 词表.首字节[s[i]] & 词表.次字节[s[i + 1]] & 词表.三字节[s[i + 2]] & 待;
    while (m != 0) {
      const int k = std::countr_zero(m);
      m &= m - 1;
      if (接着是(s + i, n - i, 词表.词[k])) {
        r |= 词表.位[k];
        // One match settles its list.
        for (int c = 2; c < 类别数; ++c)
          if (词表.位掩码[c] >> k & 1u) 待 &= ~词表.位掩码[c], m &= ~词表.位掩码[c];
      }
    }
  };
  size_t i = 0;
#if defined(__SSE2__)
  // Sixteen positions at a time, only those holding a keyword's first byte tried.
  for (; i + 16 <= n && 待 != 0; i += 16)
    for (uint32_t 位 = 可起词位(s + i); 位 != 0; 位 &= 位 - 1) {
      const size_t j = i + static_cast<size_t>(std::countr_zero(位));
      if (j + 2 >= n) break;
      试(j);
    }
#endif
  for (; i + 2 < n && 待 != 0; ++i) 试(i);
  return r;
}

文类型 看文类型(std::string_view 文) {
  文类型 t;
  t.自类型 = 判类型(文);
  t.附加 = 判附加类型(文, t.自类型 != 0 ? t.自类型 : 类_开仓 | 类_平仓);
  return t;
}

int64_t 定行类型(const 文类型& 文, int64_t& 上次类型) {
  int64_t 基 = 文.自类型;
  if (基 != 0) {
    上次类型 = 基;
  } else {
    基 = 上次类型;
  }
  int64_t 位 = 文.附加 & (类_ERR | 类_过滤);
  if ((基 & 类_开仓) != 0) 位 |= 文.附加 & 类_开仓成功;
  if ((基 & 类_平仓) != 0) 位 |= 文.附加 & 类_平仓成功;
  return 基 | 位;
}

}  // namespace judgelog
