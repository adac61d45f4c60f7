// The engine watch: the title tails it gives for a snapshot and a time, the
// events that make the snapshot, and the categories of newly stored lines.
#include "log/engine_watch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "common/duration_text.h"
#include "log/log_model.h"
#include "log/title_tail.h"
#include "log/watch_shared.h"

namespace judgelog {
namespace {

using namespace std::chrono_literals;

const 看守时刻 起{std::chrono::hours(100)};

// What happened to the pipe, in milliseconds after the start.
struct 事 {
  enum { 连, 断, 读 } 类;
  int64_t 毫秒;
};

struct 尾巴案例 {
  const char* 名称;
  std::vector<事> 经过;
  int64_t 现在毫秒;
  int64_t 静默限秒;
  const char* 尾巴;
};

标题尾巴源 源自(const std::vector<事>& 经过, int64_t 静默限秒) {
  引擎监视 监(起);
  for (const 事& e : 经过) {
    const 看守时刻 t = 起 + std::chrono::milliseconds(e.毫秒);
    if (e.类 == 事::连) 监.连上(t);
    if (e.类 == 事::断) 监.断开(t);
    if (e.类 == 事::读) 监.读到(t);
  }
  return {监.快照(), 静默限秒};
}

class 尾巴表 : public ::testing::TestWithParam<尾巴案例> {};
TEST_P(尾巴表, 得尾巴) {
  const auto& 例 = GetParam();
  EXPECT_EQ(拼标题尾巴(源自(例.经过, 例.静默限秒), 起 + std::chrono::milliseconds(例.现在毫秒)), 例.尾巴);
}
INSTANTIATE_TEST_SUITE_P(
    案例, 尾巴表,
    ::testing::Values(
        尾巴案例{"no_client_within_5s", {}, 5000, 60, ""},
        尾巴案例{"no_client_past_5s", {}, 5001, 60, " \u00B7 引擎未连接"},
        尾巴案例{"client_at_once", {{事::连, 100}}, 9000, 60, ""},
        尾巴案例{"left_5s_ago", {{事::连, 0}, {事::断, 1000}}, 6000, 60, ""},
        尾巴案例{"left_just_over_5s_ago", {{事::连, 0}, {事::断, 1000}}, 6001, 60, " \u00B7 引擎断开 5秒"},
        尾巴案例{"left_35s_ago", {{事::连, 0}, {事::断, 1000}}, 36500, 60, " \u00B7 引擎断开 35秒"},
        尾巴案例{"left_3min_ago", {{事::连, 0}, {事::断, 1000}}, 1000 + 3 * 60000 + 59000, 60, " \u00B7 引擎断开 3分"},
        尾巴案例{"left_2h_ago", {{事::连, 0}, {事::断, 0}}, 2 * 3600000 + 1000, 60, " \u00B7 引擎断开 2小时"},
        尾巴案例{"gone_ignores_silence_off", {{事::连, 0}, {事::断, 0}}, 10000, 0, " \u00B7 引擎断开 10秒"},
        尾巴案例{"reconnected_within_5s", {{事::连, 0}, {事::断, 1000}, {事::连, 5900}}, 30000, 60, ""},
        尾巴案例{
            "reconnect_then_left_again", {{事::连, 0}, {事::断, 1000}, {事::连, 4000}, {事::断, 8000}}, 13000, 60, ""},
        尾巴案例{"quiet_at_the_limit", {{事::连, 0}, {事::读, 1000}}, 61000, 60, ""},
        尾巴案例{"quiet_past_the_limit", {{事::连, 0}, {事::读, 1000}}, 61001, 60, " \u00B7 引擎静默 1分"},
        尾巴案例{"quiet_2min", {{事::连, 0}, {事::读, 1000}}, 1000 + 125000, 60, " \u00B7 引擎静默 2分"},
        尾巴案例{"quiet_30s_limit", {{事::连, 0}}, 31000, 30, " \u00B7 引擎静默 31秒"},
        尾巴案例{"silence_off", {{事::连, 0}}, 3600000, 0, ""},
        尾巴案例{
            "connect_counts_as_activity", {{事::连, 0}, {事::读, 1000}, {事::断, 2000}, {事::连, 3000}}, 62000, 60, ""},
        尾巴案例{"a_read_ends_the_silence", {{事::连, 0}, {事::读, 200000}}, 200500, 60, ""}),
    [](const auto& 例) { return std::string(例.param.名称); });

// A writer that connects for each message, once a second, never shows a tail.
TEST(引擎尾巴, 每条消息连一次不闪) {
  std::vector<事> 经过;
  for (int64_t 秒 = 0; 秒 < 30; ++秒) {
    经过.push_back({事::连, 秒 * 1000 + 500});
    经过.push_back({事::读, 秒 * 1000 + 510});
    经过.push_back({事::断, 秒 * 1000 + 520});
    for (int64_t 毫 = 秒 * 1000 + 500; 毫 < 秒 * 1000 + 1500; 毫 += 100) {
      EXPECT_EQ(拼标题尾巴(源自(经过, 30), 起 + std::chrono::milliseconds(毫)), "") << 毫;
    }
  }
}

TEST(引擎尾巴, 何时需要计时) {
  EXPECT_TRUE(尾巴会随时间变(源自({}, 60)));
  EXPECT_TRUE(尾巴会随时间变(源自({}, 0)));                           // not yet connected
  EXPECT_TRUE(尾巴会随时间变(源自({{事::连, 0}}, 60)));               // silence may come
  EXPECT_FALSE(尾巴会随时间变(源自({{事::连, 0}}, 0)));               // nothing can come
  EXPECT_TRUE(尾巴会随时间变(源自({{事::连, 0}, {事::断, 10}}, 0)));  // the time since changes
}

TEST(时长文, 秒分小时) {
  const std::pair<int64_t, const char*> 例们[] = {{-3, "0秒"},  {0, "0秒"},     {59, "59秒"},    {60, "1分"},
                                                  {179, "2分"}, {3599, "59分"}, {3600, "1小时"}, {86400, "24小时"}};
  for (const auto& [秒, 文] : 例们) EXPECT_EQ(时长文(秒), 文) << 秒;
}

// Lines stored straight into the log, with their category bits.
void 存(日志状态& 态, int64_t 类型, int n = 1) {
  for (int i = 0; i < n; ++i) {
    日志行 行;
    行.类型 = 类型;
    态.压入行(std::move(行));
  }
}

TEST(新行游标, 每次只报上次之后存的行的类别) {
  日志状态 态;
  新行游标 游标;
  EXPECT_EQ(游标.新到类别(态), 0);
  存(态, 类_开仓);
  存(态, 类_ERR | 类_过滤);
  EXPECT_EQ(游标.新到类别(态), 类_开仓 | 类_ERR | 类_过滤);
  EXPECT_EQ(游标.新到类别(态), 0);
  存(态, 类_平仓, 3);
  EXPECT_EQ(游标.新到类别(态), 类_平仓);
  // A burst past the per-category cap still shows as new.
  存(态, 类_ERR, 200);
  EXPECT_EQ(游标.新到类别(态), 类_ERR);
}

TEST(新行游标, 清空后与换任务后照样报) {
  日志状态 态;
  新行游标 游标;
  态.切换任务("A", 10);
  存(态, 类_开仓, 5);
  EXPECT_EQ(游标.新到类别(态), 类_开仓);
  态.清空日志();
  存(态, 类_ERR);
  EXPECT_EQ(游标.新到类别(态), 类_ERR);

  // A new task numbers from 0; its first lines still count.
  态.切换任务("B", 10);
  存(态, 类_ERR);
  EXPECT_EQ(游标.新到类别(态), 类_ERR);
  // Back to the first task: its old lines are not new, its next line is.
  态.切换任务("A", 10);
  EXPECT_EQ(游标.新到类别(态), 0);
  存(态, 类_平仓);
  EXPECT_EQ(游标.新到类别(态), 类_平仓);
}

TEST(看守共享, 读完时只在有新闻时要通知) {
  看守共享 共享(起);
  日志模型 日志;
  EXPECT_FALSE(共享.读完(日志, 起 + 1s));
  存(*日志.访问(), 类_ERR);
  EXPECT_TRUE(共享.读完(日志, 起 + 2s));
  // Not yet taken by the UI thread: one message is enough.
  存(*日志.访问(), 类_开仓);
  EXPECT_FALSE(共享.读完(日志, 起 + 3s));
  EXPECT_EQ(共享.待提醒类别.exchange(0), 类_ERR | 类_开仓);
  // A read while a tail shows tells the UI thread once.
  共享.尾巴在示.store(true);
  EXPECT_TRUE(共享.读完(日志, 起 + 4s));
  EXPECT_FALSE(共享.读完(日志, 起 + 5s));
  EXPECT_EQ(共享.引擎.快照().最后活动, 起 + 5s);
}

}  // namespace
}  // namespace judgelog
