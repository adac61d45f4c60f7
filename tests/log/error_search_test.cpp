// F8's order among the shown lines: after the selection's line (or from the
// top line on), wrapping at either end.
#include "log/error_search.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/line_draft.h"

namespace judgelog {
namespace {

// Shown lines numbered 序; those in 错 are ERR lines.
std::vector<行指针> 显示行(const std::vector<int64_t>& 序们, const std::vector<int64_t>& 错) {
  std::vector<行指针> 出;
  for (const int64_t s : 序们) {
    auto 行 = std::make_shared<日志行>(test::造行({test::定宽片段稿("x", 10, true, 0)}));
    行->序 = s;
    for (const int64_t e : 错)
      if (e == s) 行->类型 = 类_ERR | 类_平仓;
    出.push_back(std::move(行));
  }
  return 出;
}

TEST(下一错误, 按起点找并在两端绕回) {
  // Lines 10 .. 19 are shown except 15 (filtered out); 12, 16 and 18 are ERR lines.
  const std::vector<行指针> 行们 = 显示行({10, 11, 12, 13, 14, 16, 17, 18, 19}, {12, 16, 18});
  struct 例 {
    const char* 名;
    int64_t 起;
    bool 含本点;
    查找方向 向;
    int64_t 期望序;
  };
  const std::vector<例> 例表 = {
      {"from the top line finds the first at or after it", 10, true, 查找方向::下一个, 12},
      {"a top line on an ERR line finds that line", 12, true, 查找方向::下一个, 12},
      {"from a selected ERR line goes past it", 12, false, 查找方向::下一个, 16},
      {"from a line that is not shown", 15, false, 查找方向::下一个, 16},
      {"after the last wraps to the first", 18, false, 查找方向::下一个, 12},
      {"previous from a selected line", 16, false, 查找方向::上一个, 12},
      {"previous before the first wraps to the last", 12, false, 查找方向::上一个, 18},
      {"previous from the top line does not take it", 16, true, 查找方向::上一个, 12},
      {"previous from below every line takes the last", 30, false, 查找方向::上一个, 18},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    const int64_t i = 找错误行(行们, {{行序{e.起}, 0, 0}, e.含本点}, e.向);
    ASSERT_GE(i, 0);
    EXPECT_EQ(行们[static_cast<size_t>(i)]->序, e.期望序);
  }
}

TEST(下一错误, 一条错误行时绕回到它自己且没有时为负) {
  const std::vector<行指针> 一条 = 显示行({0, 1, 2}, {1});
  EXPECT_EQ(找错误行(一条, {{行序{1}, 0, 0}, false}, 查找方向::下一个), 1);
  EXPECT_EQ(找错误行(一条, {{行序{1}, 0, 0}, false}, 查找方向::上一个), 1);
  EXPECT_EQ(找错误行(显示行({0, 1, 2}, {}), {{行序{0}, 0, 0}, true}, 查找方向::下一个), -1);
  EXPECT_EQ(找错误行({}, {{行序{0}, 0, 0}, true}, 查找方向::上一个), -1);
}

}  // namespace
}  // namespace judgelog
