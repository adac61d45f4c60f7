// What is highlighted stays what is copied, on the running viewer with real
// input: a drag selection and a find match stay on their lines while new
// lines turn a full ring, and a find over long lines neither stalls the
// window nor holds up the pipe.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

constexpr int 行中(int k) { return 58 + 21 * k + 10; }

std::string 编号(int i) {
  char 文[8];
  std::snprintf(文, sizeof 文, "N%04d", i);
  return 文;
}

class 选区端到端 : public 查看器测试 {
 protected:
  void SetUp() override {
    查看器测试::SetUp();
    if (HasFatalFailure()) return;
    窗口 = 查看->窗口();
    RECT 区{};
    ASSERT_TRUE(GetClientRect(窗口, &区));
    客户宽 = 区.right;
    SetForegroundWindow(窗口);
  }

  // Lines N<起> … N<起 + n - 1>, then waits until the newest is in the log.
  void 写编号行(int 起, int n) {
    std::string 批;
    for (int i = 起; i < 起 + n; ++i)
      批 += R"({"类型":"行","任务id":"","片段":[{"文":")" + 编号(i) + R"(","色":"#C8C8C8"}]})" + "\n";
    ASSERT_TRUE(客户->写(批));
    等到过状态();
  }
  std::wstring 复制() { return 复制文(false, 1500); }

  HWND 窗口 = nullptr;
  int 客户宽 = 0;
};

TEST_F(选区端到端, 拖选的行在满环转动时不变) {
  写编号行(0, 1020);
  for (int i = 0; i < 5; ++i) 按键(VK_PRIOR);
  等待(200);
  左键拖动(窗口, POINT{8, 行中(2)}, POINT{客户宽 - 20, 行中(4)});
  const std::wstring 原 = 复制();
  ASSERT_EQ(原.size(), 5u * 3 + 4) << "three whole lines: " << std::string(原.begin(), 原.end());
  写编号行(1020, 10);
  EXPECT_EQ(复制(), 原) << "ten more lines moved the selection";
  写编号行(1030, 1);
  EXPECT_EQ(复制(), 原) << "one more line moved the selection";
}

TEST_F(选区端到端, 查找的匹配在满环转动时不变) {
  写编号行(0, 1020);
  按键('F', true);
  ASSERT_TRUE(等到([&] {
    HWND 框 = FindWindowExW(窗口, nullptr, L"Edit", nullptr);
    return 框 != nullptr && IsWindowVisible(框);
  }));
  打字(L"N0950");
  按键(VK_RETURN);
  等待(200);
  按键(VK_ESCAPE);
  等待(200);
  ASSERT_EQ(复制(), L"N0950");
  写编号行(1020, 10);
  EXPECT_EQ(复制(), L"N0950") << "ten more lines moved the match";
}

TEST_F(选区端到端, 长行上的查找不卡窗口也不挡管道) {
  // 1,000 lines of 8,192 "a": a naive search for "a" × 4,095 + "b" compares
  // about 4,000 units at each of 8 million starts.
  const std::string 行 =
      R"({"类型":"行","任务id":"","片段":[{"文":")" + std::string(8192, 'a') + R"(","色":"#C8C8C8"}]})";
  std::string 批;
  for (int i = 0; i < 1000; ++i) 批 += 行 + "\n";
  ASSERT_TRUE(客户->写(批));
  等到过状态(60000);

  按键('F', true);
  HWND 框 = nullptr;
  ASSERT_TRUE(等到([&] {
    框 = FindWindowExW(窗口, nullptr, L"Edit", nullptr);
    return 框 != nullptr && IsWindowVisible(框);
  }));
  // Put straight into the field (typing 4,096 units one packet at a time
  // takes the edit control longer than this case is about); the search cuts
  // it to its limit itself.
  const std::wstring 长词 = std::wstring(4095, L'a') + L"b";
  ASSERT_TRUE(SendMessageW(框, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(长词.c_str())));
  ASSERT_EQ(SendMessageW(框, WM_GETTEXTLENGTH, 0, 0), 4096);
  按键(VK_RETURN);
  等待(50);  // the search is under way

  const auto 起 = std::chrono::steady_clock::now();
  ASSERT_TRUE(客户->写行(R"({"类型":"状态","任务id":"","已开":77,"上限":"88"})"));
  DWORD_PTR 答 = 0;
  const bool 答了 = SendMessageTimeoutW(窗口, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 500, &答) != 0;
  const auto 答毫秒 =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - 起).count();
  EXPECT_TRUE(答了) << "the window did not answer within 0.5 s";
  EXPECT_LT(答毫秒, 500);
  const bool 到了 = 等到([&] { return 查看->标题().find(L"已开 77 / 88") != std::wstring::npos; }, 15000);
  const auto 标题毫秒 =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - 起).count();
  EXPECT_TRUE(到了);
  EXPECT_LT(标题毫秒, 1000) << "a status sent during the search reached the title after " << 标题毫秒 << " ms";
  // The search did run, for the text cut to its limit: the match is selected.
  按键(VK_ESCAPE);
  等待(200);
  EXPECT_EQ(复制(), std::wstring(1024, L'a'));
}

}  // namespace
}  // namespace judgelog::e2e
