// Start-up, single instance, window placement and the pipe, on the real program.
#include <gtest/gtest.h>

#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

const std::wstring 首标题 = 宽("Lunmarlog-异步高频对冲日志 — Rarez -Adazeviv Uvoduri & Revi Zuviza v2.7");

using 启动 = 查看器测试;

TEST_F(启动, 窗口以首标题出现在工作区右上) {
  EXPECT_EQ(查看->标题(), 首标题);
  RECT 工作区{};
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &工作区, 0));
  RECT 框{};
  ASSERT_TRUE(GetWindowRect(查看->窗口(), &框));
  EXPECT_EQ(框.right - 框.left, 960);
  EXPECT_EQ(框.bottom - 框.top, 720);
  EXPECT_EQ(框.left, std::max(工作区.right - 984, 0L));
  EXPECT_EQ(框.top, std::max(工作区.top + 60, 0L));
  EXPECT_TRUE(GetWindowLongW(查看->窗口(), GWL_STYLE) & WS_VSCROLL);
}

TEST_F(启动, 第二个实例以零退出且不开窗) {
  std::wstring 命令行 = L"\"" + 查看器路径() + L"\"";
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessW(nullptr, 命令行.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 10000), WAIT_OBJECT_0);
  DWORD 码 = 99;
  GetExitCodeProcess(pi.hProcess, &码);
  EXPECT_EQ(码, 0u);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  // Only the first viewer's window exists.
  int 窗口数 = 0;
  EnumWindows(
      [](HWND w, LPARAM l) -> BOOL {
        wchar_t 类名[64]{};
        GetClassNameW(w, 类名, 64);
        if (std::wstring(类名) == L"ZV判断日志窗口") ++*reinterpret_cast<int*>(l);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&窗口数));
  EXPECT_EQ(窗口数, 1);
  EXPECT_EQ(查看->等待退出(0), -1) << "the first viewer must keep running";
}

TEST_F(启动, 管道一次只接一个客户) {
  // The fixture's client is connected.
  EXPECT_EQ(管道客户::试连接(), nullptr) << "a second client must wait while the first is connected";
  客户.reset();
  auto 下一个 = 管道客户::连接();
  EXPECT_NE(下一个, nullptr) << "the next client connects once the first has gone";
}

TEST_F(启动, 关闭消息关窗且进程以零退出) {
  ASSERT_TRUE(客户->写行(R"({"类型":"关闭","任务id":"别的任务"})"));
  EXPECT_EQ(查看->等待退出(10000), 0);
  EXPECT_EQ(找查看器窗口(), nullptr);
}

TEST_F(启动, 关窗按钮结束进程) {
  PostMessageW(查看->窗口(), WM_CLOSE, 0, 0);
  EXPECT_EQ(查看->等待退出(10000), 0);
}

}  // namespace
}  // namespace judgelog::e2e
