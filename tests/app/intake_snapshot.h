#pragma once
// What the trader can see of the log after intake, as a value two intake
// paths can be compared by: every task's lines (text, type, number), view,
// titles, the window's title and status texts.
#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "support/intake_fixture.h"

namespace judgelog::test {

struct 现场照 {
  std::vector<std::string> 行;  // oldest first: text #type/number
  int64_t 上次类型, 顶端行, 下次序;
  bool 贴底;
  std::string 状态尾巴;
  bool operator==(const 现场照&) const = default;
};

inline 现场照 照现场(const 现场& c) {
  std::vector<std::tuple<int64_t, std::string>> 行们;
  for (const 行指针& l : c.环形)
    if (l != nullptr) 行们.emplace_back(l->序, 行文(*l) + " #" + std::to_string(l->类型) + "/" + std::to_string(l->序));
  std::sort(行们.begin(), 行们.end());
  现场照 r{{}, c.上次类型, c.视.顶端行(), c.下次序, c.视.贴底(), c.状态尾巴};
  for (auto& [序, s] : 行们) r.行.push_back(std::move(s));
  return r;
}

struct 快照 {
  现场照 活;
  std::vector<std::string> 显示;  // the rows of the current filter
  std::string 任务, 标题;
  std::string 窗口标题;  // the pending one, as the next repaint shows it
  std::vector<std::pair<std::string, 现场照>> 存档;
  bool operator==(const 快照&) const = default;
};

inline 快照 照(测试应用& a) {
  auto s = a.日志();
  快照 r{照现场(s->活), {}, s->当前任务id, s->任务标题, s->待设标题, {}};
  for (int64_t p = 0; p < s->显示数(); ++p) r.显示.push_back(行文(*s->取显示行(p)));
  for (const auto& [id, 档] : s->存档) r.存档.emplace_back(id, 照现场(档));
  return r;
}

}  // namespace judgelog::test
