// Tasks, status and the window title of the running viewer; repaint cycles
// under a burst of lines.
#include <gtest/gtest.h>

#include <string>

#include "support/viewer_fixture_win.h"
#include "ui/input/window_proc_win.h"

namespace judgelog::e2e {
namespace {

const std::string 名文 = "-Lunmarlog-异步高频对冲日志 — Rarez -Adazeviv Uvoduri & Revi Zuviza v2.7";

class 标题 : public 查看器测试 {
 protected:
  uintptr_t 节拍数() const { return reinterpret_cast<uintptr_t>(GetPropW(查看->窗口(), 重绘节拍属性)); }
};

TEST_F(标题, 上下文与状态消息组成标题他任务的状态不改标题) {
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":" T1 ","标题":"Orvessa 与 Zelvane 对冲","品种":"BTCUSDT"})"));
  EXPECT_TRUE(查看->等待标题(宽("Zelvane" + 名文)));
  ASSERT_TRUE(客户->写行(R"({"类型":"状态","任务id":"T1","已开":3,"上限":" 10 "})"));
  EXPECT_TRUE(查看->等待标题(宽("Zelvane" + 名文 + "  ·  已开 3 / 10")));
  ASSERT_TRUE(客户->写行(R"({"类型":"状态","任务id":"T2","已开":9,"上限":"10"})"));
  ASSERT_TRUE(客户->写行(R"({"类型":"状态","任务id":"T1","已开":2.5})"));
  EXPECT_TRUE(查看->等待标题(宽("Zelvane" + 名文 + "  ·  已开 2.50")));
  // A second task starts without status; coming back brings T1's status back.
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"T2","标题":"  "})"));
  EXPECT_TRUE(查看->等待标题(宽("量化" + 名文)));
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"T1","标题":"Orvessa"})"));
  EXPECT_TRUE(查看->等待标题(宽("Orvessa" + 名文 + "  ·  已开 2.50")));
}

TEST_F(标题, 一万行的突发只引起少数重绘周期且标题随后正确) {
  ASSERT_TRUE(客户->写行(R"({"类型":"上下文","任务id":"B","标题":"Zelvane"})"));
  ASSERT_TRUE(查看->等待标题(宽("Zelvane" + 名文)));
  等待(200);
  const uintptr_t 之前 = 节拍数();
  const std::string 行 =
      R"({"类型":"行","任务id":"B","片段":[{"文":"[开仓 BTCUSDT]","色":"#80DE4A"},{"文":" 价差 +7.60 下单成功","色":"#24BFFB"}]})"
      "\n";
  std::string 块;
  const DWORD 始 = GetTickCount();
  for (int i = 0; i < 10000; ++i) {
    块 += 行;
    if (块.size() > 60000) {
      ASSERT_TRUE(客户->写(块));
      块.clear();
    }
  }
  块 += R"({"类型":"状态","任务id":"B","已开":1,"上限":"5"})"
        "\n";
  ASSERT_TRUE(客户->写(块));
  ASSERT_TRUE(查看->等待标题(宽("Zelvane" + 名文 + "  ·  已开 1 / 5"), 20000));
  const DWORD 历时 = GetTickCount() - 始;
  等待(200);
  const uintptr_t 周期 = 节拍数() - 之前;
  // One cycle per 60 ms at most, however many lines arrive.
  EXPECT_GE(周期, 1u);
  EXPECT_LE(周期, 历时 / 60 + 3) << "burst took " << 历时 << " ms";
  EXPECT_LT(周期, 100u) << "10,000 lines must not cost anything near one repaint each";
  std::printf("10,000 lines in %lu ms, %u repaint cycles\n", static_cast<unsigned long>(历时),
              static_cast<unsigned>(周期));
}

}  // namespace
}  // namespace judgelog::e2e
