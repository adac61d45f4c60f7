// Find in the history window on the real program: words in any letter case,
// Shift+Enter and Shift+F3 going back, F3 going on, round either end.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/app_data_dir.h"
#include "e2e/generated_history.h"
#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

constexpr size_t 行数 = 200000;

// Line i: task H1 or H2 by parity, the time 09:MM:SS.mmm of second i; line 5
// is the only ERR line, line 7 the only one with the marker, and lines 11,
// 50011, 100011 and 150011 hold "Mark".
std::string 文of(size_t i) {
  if (i == 5) return "风控拒绝 5";
  if (i == 7) return "远端标记 7";
  if (i % 50000 == 11) return "远端 Mark " + std::to_string(i);
  return "判断 " + std::to_string(i);
}
std::wstring 显示of(size_t i) { return 生成行显示(i, 文of(i)); }

class 历史查找 : public 查看器测试 {
 protected:
  void SetUp() override {
    查看器测试::SetUp();
    if (HasFatalFailure()) return;
    文件 = 记录目录() / L"history-e2e.jsonl";
    ASSERT_TRUE(写生成记录(文件, 行数, 5, 文of));
  }
  void TearDown() override {
    if (历史 != nullptr) PostMessageW(历史, WM_CLOSE, 0, 0);
    查看器测试::TearDown();
    std::error_code e;
    std::filesystem::remove(文件, e);
  }
  std::filesystem::path 文件;
  HWND 历史 = nullptr;
};

TEST_F(历史查找, 查找不分大小写且Shift向上找并绕回) {
  历史 = 打开记录(文件);
  ASSERT_NE(历史, nullptr) << "no history window";
  SetForegroundWindow(历史);
  等待(1500);  // indexing 200,000 lines
  按键(VK_HOME);
  左键单击(历史, POINT{100, 68});

  // In the field: Enter twice goes down, Shift+Enter back up.
  按键('F', true);
  等待(200);
  打字(L"MARK");
  按键(VK_RETURN);
  等待(300);
  按键(VK_RETURN);
  等待(300);
  按键(VK_RETURN, false, true);
  等待(300);
  按键(VK_ESCAPE);
  等待(200);
  EXPECT_EQ(复制文(false), 显示of(11));

  // In the log: Shift+F3 goes round the top to the last match, then up.
  按键(VK_F3, false, true);
  等待(300);
  EXPECT_EQ(复制文(false), 显示of(150011));
  按键(VK_F3, false, true);
  等待(300);
  EXPECT_EQ(复制文(false), 显示of(100011));
  按键(VK_F3);
  等待(300);
  EXPECT_EQ(复制文(false), 显示of(150011));
}

}  // namespace
}  // namespace judgelog::e2e
