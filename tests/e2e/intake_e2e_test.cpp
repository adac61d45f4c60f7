// What a faulty or hostile engine writes into the pipe: the viewer keeps its
// memory bounded and its title live.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "log/inbound_message.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

const std::string 名文 = "-Lunmarlog-异步高频对冲日志 — Rarez -Adazeviv Uvoduri & Revi Zuviza v2.7";

class 入口 : public 查看器测试 {};

TEST_F(入口, 连接开头的字节序标记不丢上下文) {
  ASSERT_TRUE(
      客户->写("\xEF\xBB\xBF"
               R"({"类型":"上下文","任务id":"T","标题":"Zelvane"})"
               "\n"));
  ASSERT_TRUE(客户->写行(R"({"类型":"状态","任务id":"T","已开":1,"上限":"3"})"));
  EXPECT_TRUE(查看->等待标题(宽("Zelvane" + 名文 + "  \u00B7  已开 1 / 3")));
}

TEST_F(入口, 孤立代理转义成一个替换符) {
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"T","标题":"a\ud800b"})"));
  EXPECT_TRUE(查看->等待标题(宽("a\uFFFDb" + 名文)));
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"U","标题":"c\udc00d"})"));
  EXPECT_TRUE(查看->等待标题(宽("c\uFFFDd" + 名文)));
}

TEST_F(入口, 零字节以替换符显示标题照常更新) {
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"T","标题":"x\u0000y"})"));
  EXPECT_TRUE(查看->等待标题(宽("x\uFFFDy" + 名文)));
  ASSERT_TRUE(客户->写行(R"({"类型":"状态","任务id":"T","已开":2,"上限":"5\u0000"})"));
  EXPECT_TRUE(查看->等待标题(宽("x\uFFFDy" + 名文 + "  \u00B7  已开 2 / 5\uFFFD")));
  ASSERT_TRUE(客户->写行(R"({"类型":"状态","任务id":"T","已开":3,"上限":"5"})"));
  EXPECT_TRUE(查看->等待标题(宽("x\uFFFDy" + 名文 + "  \u00B7  已开 3 / 5")));
}

// The README's bound for the whole log model.
constexpr size_t 日志模型上限 = 512u << 20;

TEST_F(入口, 三十行三十万空片段不撑大内存且仍应答) {
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"M","标题":"Zelvane"})"));
  ASSERT_TRUE(查看->等待标题(宽("Zelvane" + 名文)));
  const auto 前 = 查看->内存();
  ASSERT_GT(前.私有, 0u) << "no memory counters for the viewer";
  std::string 行 = R"({"类型":"行","任务id":"M","片段":[{})";
  for (int i = 1; i < 300000; ++i) 行 += ",{}";
  行 += "]}\n";
  ASSERT_LT(行.size(), size_t{1} << 20) << "the line must fit the framer's limit";
  for (int k = 0; k < 30; ++k) ASSERT_TRUE(客户->写(行));
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"N","标题":"Orvessa"})"));
  ASSERT_TRUE(查看->等待标题(宽("Orvessa" + 名文), 60000)) << "the viewer stopped answering";
  const auto 后 = 查看->内存();
  std::printf(
      "viewer memory before / after 30 lines of 300,000 empty segments: private %zu / %zu KiB, "
      "working set %zu / %zu KiB, peak working set %zu KiB\n",
      前.私有 >> 10, 后.私有 >> 10, 前.工作集 >> 10, 后.工作集 >> 10, 后.峰值工作集 >> 10);
  EXPECT_LT(后.私有, 前.私有 + 日志模型上限);
  EXPECT_LT(后.峰值工作集, 前.工作集 + 日志模型上限);
  // Each line kept only its first segments: far below one MiB per line.
  EXPECT_LT(后.私有, 前.私有 + (30u << 20));
}

}  // namespace
}  // namespace judgelog::e2e
