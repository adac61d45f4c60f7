// The pipe thread pushes lines while the UI thread reads the visible rows
// and the display count under the log lock, as painting does. Meant for
// ThreadSanitizer (preset native-tsan); elsewhere it checks the same reads.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/intake_fixture.h"
#include "ui/layout/layout.h"

namespace judgelog {
namespace {

using test::测试应用;
using test::行消息;

TEST(并发, 管道线程压入时界面线程读可见行) {
  测试应用 a;
  constexpr int 行数 = 3000;
  std::atomic<bool> 完了{false};
  std::thread 管道([&] {
    for (int i = 0; i < 行数; ++i) {
      a.送(行消息(i % 7 == 0 ? "[开仓] 下单成功" : "价差不符合 样本不足"));
      if (i == 1000) a.送(R"({"类型":"上下文","任务id":"","标题":"t"})");
      if (i == 2000) a.送(R"({"类型":"状态","已开":2,"上限":"5"})");
    }
    完了 = true;
  });
  int64_t 读到 = 0, 宽和 = 0;
  int 轮 = 0;
  while (!完了.load() || 轮 < 10) {
    ++轮;
    std::vector<行指针> 可见;
    {
      auto s = a.日志();
      const int64_t n = s->显示数();
      const int64_t rows = 可视行数(a.应用.区);
      if (轮 % 50 == 0) s->类别筛选 = s->类别筛选 == 0 ? 类_过滤 : 0, s->重建显示序();
      const int64_t top = std::min(s->活.视.顶端行(), 最大顶端(n, rows));
      for (int64_t p = top; p < n && p < top + rows; ++p) 可见.push_back(s->取显示行(p));
    }
    // Lines are immutable: painting reads them after the lock is released.
    for (const auto& l : 可见) {
      ++读到;
      for (const 日志片段 seg : l->片段()) {
        宽和 += seg.宽();
        if (seg.已量()) 宽和 += seg.前缀宽(seg.单位数());
      }
    }
    a.应用.重绘.清待绘();
    if (轮 % 3 == 0) std::this_thread::yield();
  }
  管道.join();
  EXPECT_GT(读到, 0);
  EXPECT_GT(宽和, 0);
  auto s = a.日志();
  EXPECT_EQ(s->活.环数, 1000);
  EXPECT_EQ(s->活.下次序, 行数);
}

TEST(并发, 界面线程改上限与筛选时管道线程照常压入) {
  测试应用 a;
  std::atomic<bool> 完了{false};
  std::thread 管道([&] {
    for (int i = 0; i < 2000; ++i) a.送(行消息(i % 2 ? "[平仓] 已平仓" : "[开仓] 失败"));
    完了 = true;
  });
  int 轮 = 0;
  while (!完了.load()) {
    a.应用.日志.设每类上限(++轮 % 2 ? 50 : 100, 720);
    auto s = a.日志();
    s->类别筛选 = (轮 % 3 == 0) ? 类_平仓成功 : 0;
    s->重建显示序();
    for (int64_t p = 0; p < s->显示数(); ++p) ASSERT_NE(s->取显示行(p), nullptr);
  }
  管道.join();
  EXPECT_EQ(a.日志()->活.下次序, 2000);
}

}  // namespace
}  // namespace judgelog
