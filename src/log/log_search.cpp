#include "log/log_search.h"

#include <vector>

#include "common/text.h"
#include "log/log_model.h"

namespace judgelog {
namespace {

bool 高半(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool 低半(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// A boundary at i cuts a surrogate pair when a high half stands before it and
// a low half after it.
bool 切开代理对(const std::u16string& 文, size_t i) { return i > 0 && i < 文.size() && 高半(文[i - 1]) && 低半(文[i]); }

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

// The segment that holds joined unit u: the last segment starting at or before
// it that is not empty.
int64_t 段下标(const 折叠行& 行, size_t u) {
  int64_t s = 0;
  for (size_t i = 0; i < 行.段起.size(); ++i) {
    const size_t 尾 = i + 1 < 行.段起.size() ? 行.段起[i + 1] : 行.文.size();
    if (行.段起[i] <= u && u < 尾) return static_cast<int64_t>(i);
    if (行.段起[i] <= u) s = static_cast<int64_t>(i);
  }
  return s;
}

选点 起点(const 折叠行& 行, int64_t p, size_t u) {
  const int64_t s = 段下标(行, u);
  return {p, s, static_cast<int64_t>(u - 行.段起[static_cast<size_t>(s)])};
}

// The end as a point inside the segment of the match's last unit, so the
// selection never reaches into a following segment.
选点 止点(const 折叠行& 行, int64_t p, size_t 尾) {
  const int64_t s = 段下标(行, 尾 - 1);
  return {p, s, static_cast<int64_t>(尾 - 行.段起[static_cast<size_t>(s)])};
}

}  // namespace

查找结果 查找(const 日志状态& 态, std::u16string_view 词, const 查找起点& 从, 查找方向 向) {
  查找结果 果;
  if (词.empty()) return 果;
  std::u16string 折词(词);
  for (char16_t& c : 折词) c = ASCII小写(c);

  auto 在起点后 = [&](const 选点& a) { return 从.含本点 ? !(a < 从.点) : 从.点 < a; };
  查找结果 首, 末, 选中;
  折叠行 行;
  const int64_t n = 态.显示数();
  for (int64_t p = 0; p < n; ++p) {
    const 行指针& 指 = 态.取显示行(p);
    if (!指) continue;
    折叠(*指, 行);
    size_t i = 0;
    while ((i = 行.文.find(折词, i)) != std::u16string::npos) {
      const size_t 尾 = i + 折词.size();
      if (切开代理对(行.文, i) || 切开代理对(行.文, 尾)) {
        ++i;
        continue;
      }
      ++果.总数;
      const 查找结果 这{true, 起点(行, p, i), 止点(行, p, 尾), 果.总数, 0};
      if (!首.有) 首 = 这;
      末 = 这;
      if (向 == 查找方向::下一个) {
        if (!选中.有 && 在起点后(这.起)) 选中 = 这;
      } else if (这.起 < 从.点) {
        选中 = 这;
      }
      i = 尾;
    }
  }
  if (果.总数 == 0) return 果;
  if (!选中.有) 选中 = 向 == 查找方向::下一个 ? 首 : 末;  // wrap around
  选中.总数 = 果.总数;
  return 选中;
}

std::string 查找计数文(const 查找结果& 果) {
  if (!果.有) return "无匹配";
  return "第 " + std::to_string(果.第) + " / " + std::to_string(果.总数) + " 处";
}

}  // namespace judgelog
