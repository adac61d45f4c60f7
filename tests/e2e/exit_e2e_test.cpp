// Closing and starting again on the real program: the one-instance lock goes
// with the close, and a second start raises the viewer that runs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

// Starts the viewer's program without waiting for a window of its own.
struct 再启动 {
  PROCESS_INFORMATION pi{};
  bool 起() {
    std::wstring 命令行 = L"\"" + 查看器路径() + L"\"";
    STARTUPINFOW si{};
    si.cb = sizeof si;
    return CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi) != 0;
  }
  // The exit code, or -1 while it still runs after the time.
  int 等退出(int 毫秒) const {
    if (WaitForSingleObject(pi.hProcess, static_cast<DWORD>(毫秒)) != WAIT_OBJECT_0) return -1;
    DWORD 码 = 99;
    GetExitCodeProcess(pi.hProcess, &码);
    return static_cast<int>(码);
  }
  ~再启动() {
    if (pi.hProcess == nullptr) return;
    if (等退出(0) == -1) {
      TerminateProcess(pi.hProcess, 1);
      WaitForSingleObject(pi.hProcess, 5000);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
};

using 退出 = 查看器测试;

TEST_F(退出, 关窗后立刻再开的查看器得以启动) {
  const HWND 旧窗口 = 查看->窗口();
  PostMessageW(旧窗口, WM_CLOSE, 0, 0);
  // At once, as a trader who closes and reopens: the new start waits for the
  // closing viewer to let go of the lock instead of giving up.
  auto 新 = 查看器::启动();
  ASSERT_NE(新, nullptr) << "the start right after the close showed no window";
  EXPECT_EQ(查看->等待退出(5000), 0);
  EXPECT_NE(新->窗口(), 旧窗口);
  EXPECT_EQ(新->等待退出(0), -1) << "the new viewer keeps running";
  auto 新客户 = 管道客户::连接();
  EXPECT_NE(新客户, nullptr) << "the new viewer serves the pipe";
}

TEST_F(退出, 第二次启动把最小化的窗口还原到前台并退出) {
  const HWND 窗口 = 查看->窗口();
  ShowWindow(窗口, SW_MINIMIZE);
  ASSERT_TRUE(等到([&] { return IsIconic(窗口) != 0; }, 3000));
  再启动 第二;
  ASSERT_TRUE(第二.起());
  EXPECT_EQ(第二.等退出(10000), 0);
  EXPECT_TRUE(等到([&] { return !IsIconic(窗口); }, 3000)) << "still minimised";
  EXPECT_TRUE(等到([&] { return GetForegroundWindow() == 窗口; }, 3000)) << "not in front";
  EXPECT_EQ(找查看器窗口(), 窗口) << "no second window";
  EXPECT_EQ(查看->等待退出(0), -1) << "the first viewer keeps running";
}

}  // namespace
}  // namespace judgelog::e2e
