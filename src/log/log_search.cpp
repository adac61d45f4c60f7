#include "log/log_search.h"

#include <algorithm>
#include <vector>

#include "common/text.h"

namespace judgelog {
namespace {

bool 高半(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool 低半(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A boundary at i cuts a surrogate pair when a high half stands before it and
// a low half after it.
bool 切开代理对(std::u16string_view 文, size_t i) { return i > 0 && i < 文.size() && 高半(文[i - 1]) && 低半(文[i]); }

// The start of the maximal suffix of x under one order of the units (or its
// reverse), and that suffix's period.
struct 极大后缀 {
  int64_t 起前;  // the suffix starts after this index (-1: the whole pattern)
  int64_t 周期;
};
极大后缀 求极大后缀(std::u16string_view x, bool 反序) {
  const int64_t m = static_cast<int64_t>(x.size());
  int64_t 前 = -1, j = 0, k = 1, p = 1;
  while (j + k < m) {
    const char16_t a = x[static_cast<size_t>(j + k)];
    const char16_t b = x[static_cast<size_t>(前 + k)];
    if (反序 ? a > b : a < b) {
      j += k;
      k = 1;
      p = j - 前;
    } else if (a == b) {
      if (k != p) {
        ++k;
      } else {
        j += p;
        k = 1;
      }
    } else {
      前 = j;
      j = 前 + 1;
      k = p = 1;
    }
  }
  return {前, p};
}

// The line's units joined across segments and folded, with each segment's
// first unit in the joined text.
struct 折叠行 {
  std::u16string 文;
  std::vector<size_t> 段起;
};

void 折叠(const 日志行& 行, 折叠行& 出) {
  出.文.clear();
  出.段起.clear();
  for (const 日志片段 段 : 行.片段()) {
    出.段起.push_back(出.文.size());
    for (char16_t u : 段.码()) 出.文.push_back(ASCII小写(u));
  }
}

// The segment that holds joined unit u: the last one starting at or before
// it, which is never an empty one (an empty segment starts where the next does).
size_t 段下标(const 折叠行& 行, size_t u) {
  const auto it = std::upper_bound(行.段起.begin(), 行.段起.end(), u);
  return static_cast<size_t>(it - 行.段起.begin()) - 1;
}

选点 起点(const 折叠行& 行, 行序 序, size_t u) {
  const size_t s = 段下标(行, u);
  return {序, static_cast<int64_t>(s), static_cast<int64_t>(u - 行.段起[s])};
}

// The end as a point inside the segment of the match's last unit, so the
// selection never reaches into a following segment.
选点 止点(const 折叠行& 行, 行序 序, size_t 尾) {
  const size_t s = 段下标(行, 尾 - 1);
  return {序, static_cast<int64_t>(s), static_cast<int64_t>(尾 - 行.段起[s])};
}

}  // namespace

std::u16string_view 截查找词(std::u16string_view 词) {
  if (词.size() <= 查找词上限) return 词;
  size_t n = 查找词上限;
  if (高半(词[n - 1]) && 低半(词[n])) --n;
  return 词.substr(0, n);
}

双向匹配器::双向匹配器(std::u16string_view 词) : 词_(词) {
  // The critical factorisation: the later of the two maximal suffixes.
  const 极大后缀 甲 = 求极大后缀(词_, false);
  const 极大后缀 乙 = 求极大后缀(词_, true);
  const 极大后缀 取 = 甲.起前 > 乙.起前 ? 甲 : 乙;
  界_ = 取.起前;
  const int64_t m = static_cast<int64_t>(词_.size());
  const std::u16string_view x(词_);
  有周期_ = 取.周期 + 界_ + 1 <= m && x.substr(0, static_cast<size_t>(界_ + 1)) ==
                                          x.substr(static_cast<size_t>(取.周期), static_cast<size_t>(界_ + 1));
  周期_ = 有周期_ ? 取.周期 : std::max(界_ + 1, m - 界_ - 1) + 1;
}

查找结果 查找(std::span<const 行指针> 行们, std::u16string_view 原词, const 查找起点& 从, 查找方向 向) {
  查找结果 果;
  const std::u16string_view 词 = 截查找词(原词);
  果.截断 = 词.size() < 原词.size();
  if (词.empty()) return 果;
  std::u16string 折词(词);
  for (char16_t& c : 折词) c = ASCII小写(c);
  const 双向匹配器 匹配(折词);
  const size_t m = 折词.size();

  auto 在起点后 = [&](const 选点& a) { return 从.含本点 ? !(a < 从.点) : 从.点 < a; };
  查找结果 首, 末, 选中;
  折叠行 行;
  for (const 行指针& 指 : 行们) {
    if (!指) continue;
    const 行序 序{指->序};
    折叠(*指, 行);
    size_t 可起 = 0;  // matches do not overlap
    匹配.逐个(行.文, [&](size_t i) {
      const size_t 尾 = i + m;
      if (i < 可起 || 切开代理对(行.文, i) || 切开代理对(行.文, 尾)) return;
      可起 = 尾;
      ++果.总数;
      const 查找结果 这{true, 起点(行, 序, i), 止点(行, 序, 尾), 果.总数, 0, false};
      if (!首.有) 首 = 这;
      末 = 这;
      if (向 == 查找方向::下一个) {
        if (!选中.有 && 在起点后(这.起)) 选中 = 这;
      } else if (这.起 < 从.点) {
        选中 = 这;
      }
    });
  }
  if (果.总数 == 0) return 果;
  if (!选中.有) 选中 = 向 == 查找方向::下一个 ? 首 : 末;  // wrap around
  选中.总数 = 果.总数;
  选中.截断 = 果.截断;
  return 选中;
}

std::string 查找计数文(const 查找结果& 果) {
  std::string 文 = 果.有 ? "第 " + std::to_string(果.第) + " / " + std::to_string(果.总数) + " 处" : "无匹配";
  if (果.截断) 文 += "（只找前 " + std::to_string(查找词上限) + " 字）";
  return 文;
}

}  // namespace judgelog
