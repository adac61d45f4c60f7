// When an alert goes out: chosen categories and the engine, the window in
// front, and the 10 s re-arm.
#include "ui/input/alert_rule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace judgelog {
namespace {

struct 步 {
  int64_t 毫秒;
  int64_t 类别;
  bool 引擎变坏;
  bool 在前台;
  bool 提醒;
};

struct 选项值 {
  int64_t 类别 = 窗口选项{}.提醒类别;
  bool 引擎 = 窗口选项{}.提醒引擎;
};

struct 提醒案例 {
  const char* 名称;
  选项值 选项;
  std::vector<步> 步们;
};

选项值 选(int64_t 类别, bool 引擎) { return {类别, 引擎}; }

class 提醒表 : public ::testing::TestWithParam<提醒案例> {};
TEST_P(提醒表, 逐步) {
  const auto& 例 = GetParam();
  提醒规则 规则;
  const 提醒规则::时刻 起{std::chrono::hours(5)};
  for (size_t i = 0; i < 例.步们.size(); ++i) {
    const 步& s = 例.步们[i];
    int 问数 = 0;
    const auto 在前台 = [&] { return ++问数, s.在前台; };
    EXPECT_EQ(
        规则.该提醒({s.类别, s.引擎变坏}, 例.选项.类别, 例.选项.引擎, 在前台, 起 + std::chrono::milliseconds(s.毫秒)),
        s.提醒)
        << "step " << i;
    // The window system is asked only about an event the trader chose.
    const bool 选中 = (s.类别 & 例.选项.类别) != 0 || (s.引擎变坏 && 例.选项.引擎);
    if (!选中) {
      EXPECT_EQ(问数, 0) << "step " << i;
    }
  }
}
INSTANTIATE_TEST_SUITE_P(
    案例, 提醒表,
    ::testing::Values(
        提醒案例{"defaults_err_alerts_others_not",
                 选项值{},
                 {{0, 类_开仓 | 类_平仓 | 类_过滤, false, false, false}, {100, 类_ERR, false, false, true}}},
        提醒案例{"burst_is_one_alert",
                 选项值{},
                 {{0, 类_ERR, false, false, true},
                  {1, 类_ERR, false, false, false},
                  {5000, 类_ERR, false, false, false},
                  {9999, 类_ERR, false, false, false},
                  {10000, 类_ERR, false, false, true}}},
        提醒案例{"in_front_nothing_and_nothing_armed",
                 选项值{},
                 {{0, 类_ERR, false, true, false}, {100, 类_ERR, false, false, true}}},
        提醒案例{"engine_by_default", 选项值{}, {{0, 0, true, false, true}, {3000, 类_ERR, false, false, false}}},
        提醒案例{"engine_off", 选(类_ERR, false), {{0, 0, true, false, false}, {1, 类_ERR, false, false, true}}},
        提醒案例{"err_off_other_on",
                 选(类_过滤, true),
                 {{0, 类_ERR, false, false, false}, {1, 类_ERR | 类_过滤, false, false, true}}},
        提醒案例{"nothing_chosen", 选(0, false), {{0, 类_ERR | 类_开仓, true, false, false}}},
        提醒案例{"no_event", 选项值{}, {{0, 0, false, false, false}}}),
    [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
