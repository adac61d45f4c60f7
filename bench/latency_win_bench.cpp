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
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "app/pipe_server_win.h"
#include "screen_box_win.h"
#include "send_input_win.h"
#include "sim/pipe_client_win.h"
#include "sim/viewer_process_win.h"
#include "trial_stats.h"
#include "viewer_profile_win.h"

namespace {

using namespace judgelog::bench;

constexpr DWORD 空闲毫秒 = 300;
constexpr double 时限秒 = 3;

std::wstring 窗口标题(HWND w) {
  wchar_t 文[512]{};
  GetWindowTextW(w, 文, 512);
  return 文;
}

std::string 行消息(const char* 文) {
  return std::string("{\"类型\":\"行\",\"任务id\":\"lat\",\"片段\":[{\"文\":\"") + 文 + "\",\"色\":\"#E6E6E6\"}]}\n";
}
const std::string 清空消息 = "{\"类型\":\"清空\",\"任务id\":\"lat\"}\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <judgelog.exe> [--rounds N] [--each]\n", argv[0]);
    return 2;
  }
  const judgelog::bench::独立资料 资料;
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
