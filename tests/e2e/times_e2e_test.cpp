// Line times and F8 on the running viewer with real input: Ctrl+T puts each
// line's time before it in what is copied, a line's own "时间" is kept, a
// saved session brings the same times back, and F8 selects ERR lines.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/viewer_fixture_win.h"

namespace judgelog::e2e {
namespace {

std::string 行(const std::string& 文, const std::string& 时间成员 = "") {
  return R"({"类型":"行","任务id":"",)" + 时间成员 + R"("片段":[{"文":")" + 文 + R"(","色":"#C8C8C8"}]})" + "\n";
}

// Milliseconds of the day of "HH:MM:SS.mmm" at the start of s, or -1.
int64_t 日内毫秒(const std::wstring& s) {
  int 时, 分, 秒, 毫;
  if (s.size() < 13 || swscanf(s.c_str(), L"%2d:%2d:%2d.%3d", &时, &分, &秒, &毫) != 4 || s[12] != L' ') return -1;
  return ((时 * 60 + 分) * 60 + 秒) * 1000LL + 毫;
}

int64_t 现在日内毫秒() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return ((t.wHour * 60 + t.wMinute) * 60 + t.wSecond) * 1000LL + t.wMilliseconds;
}

class 时间端到端 : public 查看器测试 {
 protected:
  void SetUp() override {
    查看器测试::SetUp();
    if (HasFatalFailure()) return;
    SetForegroundWindow(查看->窗口());
  }
  // A status message after the lines: once the title shows it, every line
  // before it has been taken in (the pipe is handled in order).
  void 写并等(const std::string& 批) {
    ++状态号;
    ASSERT_TRUE(
        客户->写(批 + R"({"类型":"状态","任务id":"","已开":)" + std::to_string(状态号) + R"(,"上限":"99"})" + "\n"));
    const std::wstring 期望 = 宽("已开 " + std::to_string(状态号) + " / 99");
    ASSERT_TRUE(等到([&] { return 查看->标题().find(期望) != std::wstring::npos; }, 10000));
    等待(150);  // the repaint tick after the lines
  }
  std::wstring 复制(bool 全选) {
    设剪贴板(L"剪贴板原有内容");
    if (全选) 按键('A', true);
    按键('C', true);
    std::wstring 文;
    等到([&] { return 读剪贴板(文) && 文 != L"剪贴板原有内容"; }, 1500);
    return 文;
  }
  int 状态号 = 0;
};

TEST_F(时间端到端, CtrlT后复制带读到的时刻与行自己的时间) {
  const int64_t 写前 = 现在日内毫秒();
  写并等(行("没有时间的行") + 行("带时间的行", R"("时间":"2026-12-17 09:30:15.123",)") +
         行("毫秒数的行", R"("时间":1765963815123,)"));
  EXPECT_EQ(分行(复制(true))[0], 宽("没有时间的行")) << "off by default";
  按键('T', true);
  const std::vector<std::wstring> 行们 = 分行(复制(true));
  ASSERT_EQ(行们.size(), 3u);
  const int64_t 读时 = 日内毫秒(行们[0]);
  ASSERT_GE(读时, 0) << "no time column: " << 行们[0].size();
  // Within 2 s of when it was written (around midnight the day wraps).
  int64_t 差 = (读时 - 写前 + 86400000) % 86400000;
  EXPECT_LT(差, 2000) << "the read time";
  EXPECT_EQ(行们[0].substr(13), 宽("没有时间的行"));
  EXPECT_EQ(行们[1], 宽("09:30:15.123 带时间的行"));
  SYSTEMTIME 本地{};
  FILETIME ft{};
  const uint64_t 百纳秒 = (1765963815123ULL + 11644473600000ULL) * 10000ULL;
  ft.dwLowDateTime = static_cast<DWORD>(百纳秒), ft.dwHighDateTime = static_cast<DWORD>(百纳秒 >> 32);
  FILETIME 本地ft{};
  FileTimeToLocalFileTime(&ft, &本地ft);
  FileTimeToSystemTime(&本地ft, &本地);
  wchar_t 期望[32];
  swprintf(期望, 32, L"%02d:%02d:%02d.%03d ", 本地.wHour, 本地.wMinute, 本地.wSecond, 本地.wMilliseconds);
  EXPECT_EQ(行们[2], std::wstring(期望) + 宽("毫秒数的行"));
  按键('T', true);
  EXPECT_EQ(分行(复制(true))[1], 宽("带时间的行")) << "Ctrl+T again hides the column";
}

TEST_F(时间端到端, 保存的会话重放后时间不变) {
  写并等(行("甲") + 行("乙", R"("时间":"2026-12-17 09:30:15.123",)"));
  按键('T', true);
  const std::wstring 原 = 复制(true);
  // "保存日志…" from the log menu, to a session file.
  wchar_t 临时[MAX_PATH]{};
  GetTempPathW(MAX_PATH, 临时);
  const std::wstring 文件 = std::wstring(临时) + L"judgelog-times-session.jsonl";
  DeleteFileW(文件.c_str());
  RECT 区{};
  GetClientRect(查看->窗口(), &区);
  右键单击(查看->窗口(), POINT{300, 区.bottom / 2});
  ASSERT_TRUE(等到([] { return FindWindowW(L"#32768", nullptr) != nullptr; }, 2000));
  for (int i = 0; i < 9; ++i) 按键(VK_DOWN);
  按键(VK_RETURN);
  ASSERT_TRUE(等到(
      [&] {
        for (HWND w = FindWindowW(L"#32770", nullptr); w != nullptr;
             w = FindWindowExW(nullptr, w, L"#32770", nullptr)) {
          DWORD 号 = 0;
          GetWindowThreadProcessId(w, &号);
          if (号 == 查看->进程号() && IsWindowVisible(w)) return true;
        }
        return false;
      },
      5000))
      << "no Save As dialog";
  等待(300);
  按键(VK_END);
  按键(VK_HOME, false, true);
  打字(文件);
  按键(VK_RETURN);
  std::string 会话;
  ASSERT_TRUE(等到(
      [&] {
        FILE* f = _wfopen(文件.c_str(), L"rb");
        if (f == nullptr) return false;
        char 缓[4096];
        会话.clear();
        for (size_t n; (n = fread(缓, 1, sizeof 缓, f)) > 0;) 会话.append(缓, n);
        fclose(f);
        return 会话.find("乙") != std::string::npos;
      },
      5000))
      << "the session was not saved";
  DeleteFileW(文件.c_str());
  EXPECT_NE(会话.find(R"("时间":"2026-12-17 09:30:15.123")"), std::string::npos) << 会话;
  // The saved session into the emptied viewer, as a replay would send it.
  SetForegroundWindow(查看->窗口());
  按键('L', true);
  写并等(会话);
  EXPECT_EQ(复制(true), 原) << "the same lines with the same times";
}

TEST_F(时间端到端, F8复制下一条错误行) {
  写并等(行("[开仓] 一") + 行("[开仓] 下单失败 二") + 行("[平仓] 三") + 行("[平仓] 连接断开 四") + 行("五"));
  按键(VK_F8);
  EXPECT_EQ(复制(false), 宽("[开仓] 下单失败 二")) << "from the top line, the first ERR line";
  按键(VK_F8);
  EXPECT_EQ(复制(false), 宽("[平仓] 连接断开 四"));
  按键(VK_F8);
  EXPECT_EQ(复制(false), 宽("[开仓] 下单失败 二")) << "wraps around";
  按键(VK_F8, false, true);
  EXPECT_EQ(复制(false), 宽("[平仓] 连接断开 四")) << "Shift+F8 goes back, wrapping";
}

}  // namespace
}  // namespace judgelog::e2e
