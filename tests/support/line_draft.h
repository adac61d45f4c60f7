#pragma once
// Lines made by hand in tests: segments as plain values with their widths
// given, turned into stored lines the way the viewer stores them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/text.h"
#include "log/log_line.h"

namespace judgelog::test {

struct 片段稿 {
  std::u16string 码;
  int32_t 宽 = 0;
  std::vector<int32_t> 字宽;  // prefix widths from 0, one more than the units; empty: not measured
  uint32_t 色 = 0;
};

inline 日志行 造行(const std::vector<片段稿>& 段们, int64_t 类型 = 0) {
  行构建器 构;
  for (const 片段稿& s : 段们) 构.加片段(s.码, s.色, s.宽, s.字宽);
  日志行 l = 构.造行();
  l.类型 = 类型;
  return l;
}

inline 行指针 造行指针(const std::vector<片段稿>& 段们) { return std::make_shared<日志行>(造行(段们)); }

// A segment of 每单位 pixels per unit, with prefix widths unless told otherwise.
inline 片段稿 定宽片段稿(std::string_view 文, int32_t 每单位, bool 前缀宽, uint32_t 色) {
  片段稿 s;
  const 宽串 w = 转宽(文);
  s.码.assign(w.begin(), w.end());
  s.宽 = static_cast<int32_t>(w.size()) * 每单位;
  if (前缀宽)
    for (size_t i = 0; i <= w.size(); ++i) s.字宽.push_back(static_cast<int32_t>(i) * 每单位);
  s.色 = 色;
  return s;
}

}  // namespace judgelog::test
