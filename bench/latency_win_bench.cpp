// Measured run under Wine: how soon the running, idle viewer shows what it
// was given. Usage: latency_win_bench <judgelog.exe> [--rounds N] [--each]
// Three figures, each the median of `rounds` (default 15) trials, and each
// trial started after the viewer has been idle for 300 ms (well past any
// repaint window):
// - write → title: a status message written into the pipe until the window
//   title shows its count;
// - write → pixel: a log line written into an emptied log until the first
//   pixel of the client area changes on the screen;
// - find → selection: Enter in the find field (moving between two matches)
//   until the first pixel changes.
// Pixels are read from the screen in the box that changed in a first,
// unmeasured trial of the same kind, so a poll costs little; the poll time is
// printed beside the figures as their resolution.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/pipe_server_win.h"
#include "sim/pipe_client_win.h"
#include "sim/viewer_process_win.h"

namespace {

using 钟 = std::chrono::steady_clock;

constexpr DWORD 空闲毫秒 = 300;
constexpr double 时限秒 = 3;

double 毫秒自(钟::time_point 始) { return std::chrono::duration<double, std::milli>(钟::now() - 始).count(); }

std::wstring 窗口标题(HWND w) {
  wchar_t 文[512]{};
  GetWindowTextW(w, 文, 512);
  return 文;
}

// A box of the screen read into memory, as the user sees it.
class 屏幕框 {
 public:
  屏幕框(RECT 框) : 框_(框) {
    宽_ = 框.right - 框.left;
    高_ = 框.bottom - 框.top;
    屏_ = GetDC(nullptr);
    存_ = CreateCompatibleDC(屏_);
    BITMAPINFO 信息{};
    信息.bmiHeader.biSize = sizeof(信息.bmiHeader);
    信息.bmiHeader.biWidth = 宽_;
    信息.bmiHeader.biHeight = -高_;
    信息.bmiHeader.biPlanes = 1;
    信息.bmiHeader.biBitCount = 32;
    信息.bmiHeader.biCompression = BI_RGB;
    图_ = CreateDIBSection(存_, &信息, DIB_RGB_COLORS, &位_, nullptr, 0);
    旧_ = SelectObject(存_, 图_);
  }
  ~屏幕框() {
    SelectObject(存_, 旧_);
    DeleteObject(图_);
    DeleteDC(存_);
    ReleaseDC(nullptr, 屏_);
  }
  屏幕框(const 屏幕框&) = delete;
  屏幕框& operator=(const 屏幕框&) = delete;

  std::vector<uint32_t> 读() {
    BitBlt(存_, 0, 0, 宽_, 高_, 屏_, 框_.left, 框_.top, SRCCOPY);
    GdiFlush();
    const auto* p = static_cast<const uint32_t*>(位_);
    return {p, p + static_cast<size_t>(宽_) * 高_};
  }
  int 宽() const { return 宽_; }
  int 高() const { return 高_; }
  const RECT& 框() const { return 框_; }

 private:
  RECT 框_;
  int 宽_ = 0, 高_ = 0;
  HDC 屏_ = nullptr;
  HDC 存_ = nullptr;
  HBITMAP 图_ = nullptr;
  HGDIOBJ 旧_ = nullptr;
  void* 位_ = nullptr;
};

RECT 客户区屏幕框(HWND 窗口) {
  RECT 区{};
  GetClientRect(窗口, &区);
  POINT 左上{0, 0};
  ClientToScreen(窗口, &左上);
  return {左上.x, 左上.y, 左上.x + 区.right, 左上.y + 区.bottom};
}

// The screen box in which two reads of 全 differ; empty when none.
RECT 变化框(const 屏幕框& 全, const std::vector<uint32_t>& 前, const std::vector<uint32_t>& 后) {
  int 左 = 全.宽(), 上 = 全.高(), 右 = -1, 下 = -1;
  for (int y = 0; y < 全.高(); ++y)
    for (int x = 0; x < 全.宽(); ++x) {
      const size_t i = static_cast<size_t>(y) * 全.宽() + x;
      if (前[i] == 后[i]) continue;
      左 = std::min(左, x);
      右 = std::max(右, x);
      上 = std::min(上, y);
      下 = std::max(下, y);
    }
  if (右 < 0) return {};
  return {全.框().left + 左, 全.框().top + 上, 全.框().left + 右 + 1, 全.框().top + 下 + 1};
}

// Milliseconds from 始 until the box differs from 前, or -1.
double 等变化(屏幕框& 框, const std::vector<uint32_t>& 前, 钟::time_point 始) {
  while (毫秒自(始) < 时限秒 * 1000)
    if (框.读() != 前) return 毫秒自(始);
  return -1;
}

void 键(WORD 虚键, bool 松开) {
  INPUT 入{};
  入.type = INPUT_KEYBOARD;
  入.ki.wVk = 虚键;
  入.ki.dwFlags = 松开 ? KEYEVENTF_KEYUP : 0;
  SendInput(1, &入, sizeof 入);
}

void 打字(const wchar_t* 文) {
  for (; *文; ++文)
    for (bool 松开 : {false, true}) {
      INPUT 入{};
      入.type = INPUT_KEYBOARD;
      入.ki.wScan = *文;
      入.ki.dwFlags = KEYEVENTF_UNICODE | (松开 ? KEYEVENTF_KEYUP : 0);
      SendInput(1, &入, sizeof 入);
    }
}

struct 统计 {
  std::vector<double> 毫秒;
  int 失败 = 0;
  void 记(double ms) {
    if (ms < 0)
      ++失败;
    else
      毫秒.push_back(ms);
  }
  void 印(const char* 名, double 分辨) {
    std::sort(毫秒.begin(), 毫秒.end());
    if (毫秒.empty()) {
      std::printf("%-20s no result (%d timed out)\n", 名, 失败);
      return;
    }
    std::printf("%-20s median %6.1f ms  min %6.1f  max %6.1f  (%zu trials, %d timed out, poll %.2f ms)\n", 名,
                毫秒[毫秒.size() / 2], 毫秒.front(), 毫秒.back(), 毫秒.size(), 失败, 分辨);
  }
};

std::string 行消息(const char* 文) {
  return std::string("{\"类型\":\"行\",\"任务id\":\"lat\",\"片段\":[{\"文\":\"") + 文 + "\",\"色\":\"#E6E6E6\"}]}\n";
}
const std::string 清空消息 = "{\"类型\":\"清空\",\"任务id\":\"lat\"}\n";

// One poll of the box, in milliseconds: the figures' resolution.
double 一读毫秒(屏幕框& 框) {
  const auto 始 = 钟::now();
  for (int i = 0; i < 20; ++i) 框.读();
  return 毫秒自(始) / 20;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <judgelog.exe> [--rounds N] [--each]\n", argv[0]);
    return 2;
  }
  int 轮 = 15;
  bool 每次 = false;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) 轮 = std::max(1, std::atoi(argv[++i]));
    if (std::strcmp(argv[i], "--each") == 0) 每次 = true;
  }
  judgelog::sim::查看器进程 查看器;
  if (!查看器.启动(std::wstring(argv[1], argv[1] + std::strlen(argv[1])))) {
    std::fprintf(stderr, "the viewer did not start\n");
    return 1;
  }
  const HWND 窗口 = 查看器.窗口();
  WaitForInputIdle(查看器.进程(), 10000);
  judgelog::sim::管道写端 管道;
  for (int i = 0; i < 500 && 管道.试连接(judgelog::管道名) != 0; ++i) Sleep(20);
  if (!管道.已连接() ||
      !管道.写("{\"类型\":\"上下文\",\"任务id\":\"lat\",\"标题\":\"latency\",\"品种\":\"\",\"平台\":\"MT5\"}\n")) {
    std::fprintf(stderr, "cannot write to the viewer's pipe\n");
    return 1;
  }
  SetForegroundWindow(窗口);
  Sleep(1000);

  // Write → title.
  统计 标题;
  for (int r = 0; r < 轮; ++r) {
    Sleep(空闲毫秒);
    const std::string 数 = std::to_string(r + 1);
    const std::wstring 见 = L"已开 " + std::wstring(数.begin(), 数.end()) + L" / lat";
    const auto 始 = 钟::now();
    管道.写("{\"类型\":\"状态\",\"任务id\":\"lat\",\"已开\":" + 数 + ",\"上限\":\"lat\"}\n");
    double ms = -1;
    while (毫秒自(始) < 时限秒 * 1000)
      if (窗口标题(窗口).find(见) != std::wstring::npos) {
        ms = 毫秒自(始);
        break;
      }
    标题.记(ms);
    if (每次) std::printf("  title %d: %.1f ms\n", r + 1, ms);
  }

  // Write → first changed pixel. A first trial finds where the line shows.
  屏幕框 全(客户区屏幕框(窗口));
  管道.写(清空消息);
  Sleep(空闲毫秒);
  std::vector<uint32_t> 前 = 全.读();
  管道.写(行消息("latency probe line 延迟探针"));
  Sleep(空闲毫秒 * 2);
  const RECT 行框 = 变化框(全, 前, 全.读());
  if (行框.right <= 行框.left) {
    std::fprintf(stderr, "a written line changed no pixel\n");
    return 1;
  }
  屏幕框 行区(行框);
  统计 像素;
  for (int r = 0; r < 轮; ++r) {
    管道.写(清空消息);
    Sleep(空闲毫秒);
    前 = 行区.读();
    const auto 始 = 钟::now();
    管道.写(行消息("latency probe line 延迟探针"));
    const double ms = 等变化(行区, 前, 始);
    像素.记(ms);
    if (每次) std::printf("  pixel %d: %.1f ms\n", r + 1, ms);
  }
  const double 行读 = 一读毫秒(行区);

  // Find → selection: two matches, Enter moves between them.
  管道.写(清空消息);
  for (int i = 0; i < 6; ++i) 管道.写(行消息(i == 1 || i == 4 ? "needle here" : "nothing to see"));
  SetForegroundWindow(窗口);
  Sleep(空闲毫秒);
  键(VK_CONTROL, false);
  键('F', false);
  键('F', true);
  键(VK_CONTROL, true);
  Sleep(空闲毫秒);
  打字(L"needle");
  Sleep(空闲毫秒);
  // Two unmeasured Enters: the first selects a match, the second moves to the
  // other; both changes together bound the box.
  前 = 全.读();
  键(VK_RETURN, false);
  键(VK_RETURN, true);
  Sleep(空闲毫秒);
  const std::vector<uint32_t> 中 = 全.读();
  键(VK_RETURN, false);
  键(VK_RETURN, true);
  Sleep(空闲毫秒);
  const std::vector<uint32_t> 后 = 全.读();
  RECT 找框 = 变化框(全, 中, 后);
  const RECT 一框 = 变化框(全, 前, 中);
  UnionRect(&找框, &找框, &一框);
  if (找框.right <= 找框.left) {
    std::fprintf(stderr, "Enter in the find field changed no pixel\n");
    return 1;
  }
  屏幕框 找区(找框);
  统计 查找;
  for (int r = 0; r < 轮; ++r) {
    Sleep(空闲毫秒);
    前 = 找区.读();
    const auto 始 = 钟::now();
    键(VK_RETURN, false);
    键(VK_RETURN, true);
    const double ms = 等变化(找区, 前, 始);
    查找.记(ms);
    if (每次) std::printf("  find %d: %.1f ms\n", r + 1, ms);
  }
  const double 找读 = 一读毫秒(找区);

  标题.印("write -> title", 0);
  像素.印("write -> pixel", 行读);
  查找.印("find -> selection", 找读);
  std::printf("each trial after %u ms idle; pixel boxes %ldx%ld (line) and %ldx%ld (find)\n",
              static_cast<unsigned>(空闲毫秒), 行框.right - 行框.left, 行框.bottom - 行框.top, 找框.right - 找框.left,
              找框.bottom - 找框.top);
  return 0;
}
