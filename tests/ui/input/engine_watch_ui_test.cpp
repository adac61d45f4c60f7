// The UI thread's engine watch: tails at the repaint, repaints when they
// change, the seconds timer only while needed, alerts from the pipe's news
// and from the engine going away.
#include "ui/input/engine_watch_ui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "log/log_line.h"

namespace judgelog {
namespace {

using namespace std::chrono_literals;

class 记录看守平台 : public 看守平台 {
 public:
  bool 在前台() override { return 前台; }
  void 提醒() override { ++提醒数; }
  void 设秒定时(bool 开) override {
    定时 = 开;
    ++定时变数;
  }
  bool 前台 = false;
  int 提醒数 = 0;
  bool 定时 = false;
  int 定时变数 = 0;
};

class 记录重绘 : public 界面效果 {
 public:
  void 刷新滚动条() override {}
  void 请求重绘() override { ++重绘数; }
  int 重绘数 = 0;
};

class 看守界面测试 : public ::testing::Test {
 protected:
  const 看守时刻 起{std::chrono::hours(7)};
  看守共享 共享{起};
  窗口选项 选项;
  记录重绘 效果;
  记录看守平台 平台;
  看守界面 看守{共享, 选项, 效果, 平台};
};

TEST_F(看守界面测试, 无引擎时尾巴出现并随计时器更新) {
  EXPECT_EQ(看守.标题尾巴(起), "");
  EXPECT_TRUE(平台.定时);
  看守.检查(起 + 5s);
  EXPECT_EQ(效果.重绘数, 0);
  看守.检查(起 + 6s);
  EXPECT_EQ(效果.重绘数, 1);
  EXPECT_EQ(看守.标题尾巴(起 + 6s), " \u00B7 引擎未连接");
  EXPECT_TRUE(共享.尾巴在示.load());
  看守.检查(起 + 7s);  // the same text: no repaint
  EXPECT_EQ(效果.重绘数, 1);
  EXPECT_EQ(平台.提醒数, 0);  // an engine never seen is no alert
}

TEST_F(看守界面测试, 断开后提醒一次尾巴逐秒走重连即去) {
  共享.引擎.连上(起);
  选项.静默限秒 = 0;
  EXPECT_EQ(看守.标题尾巴(起 + 1s), "");
  EXPECT_FALSE(平台.定时);  // connected and no silence watch: nothing can change
  共享.引擎.断开(起 + 2s);
  看守.检查(起 + 2s);
  EXPECT_TRUE(平台.定时);
  EXPECT_EQ(效果.重绘数, 0);
  看守.检查(起 + 8s);
  EXPECT_EQ(看守.标题尾巴(起 + 8s), " \u00B7 引擎断开 6秒");
  EXPECT_EQ(平台.提醒数, 1);
  看守.检查(起 + 9s);
  EXPECT_EQ(效果.重绘数, 2);
  EXPECT_EQ(看守.标题尾巴(起 + 9s), " \u00B7 引擎断开 7秒");
  EXPECT_EQ(平台.提醒数, 1);
  共享.引擎.连上(起 + 10s);
  看守.检查(起 + 10s);
  EXPECT_EQ(效果.重绘数, 3);
  EXPECT_EQ(看守.标题尾巴(起 + 10s), "");
  EXPECT_FALSE(平台.定时);
  EXPECT_FALSE(共享.尾巴在示.load());
}

TEST_F(看守界面测试, 静默与所选限度) {
  共享.引擎.连上(起);
  选项.静默限秒 = 30;
  EXPECT_EQ(看守.标题尾巴(起 + 30s), "");
  看守.检查(起 + 31s);
  EXPECT_EQ(看守.标题尾巴(起 + 31s), " \u00B7 引擎静默 31秒");
  EXPECT_EQ(平台.提醒数, 1);
  // A read: the tail goes at the next check.
  共享.引擎.读到(起 + 32s);
  看守.检查(起 + 32s);
  EXPECT_EQ(看守.标题尾巴(起 + 32s), "");
  // Silence off: no tail, no timer.
  选项.静默限秒 = 0;
  EXPECT_EQ(看守.标题尾巴(起 + 500s), "");
  EXPECT_FALSE(平台.定时);
}

TEST_F(看守界面测试, 管道报来的类别按选项提醒前台时不提醒) {
  共享.引擎.连上(起);
  共享.待提醒类别.store(类_开仓);
  看守.检查(起 + 1s);
  EXPECT_EQ(平台.提醒数, 0);
  EXPECT_EQ(共享.待提醒类别.load(), 0);  // taken
  平台.前台 = true;
  共享.待提醒类别.store(类_ERR);
  看守.检查(起 + 2s);
  EXPECT_EQ(平台.提醒数, 0);
  平台.前台 = false;
  共享.待提醒类别.store(类_ERR);
  看守.检查(起 + 3s);
  EXPECT_EQ(平台.提醒数, 1);
  共享.待提醒类别.store(类_ERR);
  看守.检查(起 + 4s);
  EXPECT_EQ(平台.提醒数, 1);
}

}  // namespace
}  // namespace judgelog
