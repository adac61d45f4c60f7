// Measured run under Wine: the history window of the real viewer on large
// session files, timed as the trader sees it, on the screen.
//   history_win_bench <judgelog.exe> <session.jsonl>... [--rounds N] [--opens N]
// Session files come from session_file_gen; give them as Windows paths
// (Z:\tmp\...). The bench first reads each file whole (its size, its lines,
// a text to find), so the file is warm. Then, in one run of one viewer:
// - open → first screen: Enter in the open dialog of "打开记录…" (Ctrl+O in
//   the live window) until the first row of the new window shows text; shown
//   → first screen: the same from the moment the window is visible; open →
//   indexed: until the progress text ("已读 N %") has gone. Median of `opens`
//   (default 3) opens, the window closed between them.
// - a key → repainted: PageDown at the top, PageDown and PageUp in the middle
//   (reached by dragging the scroll box), PageUp at the end, the wheel in the
//   middle, End from the top and Home from the end; `rounds` (default 25)
//   presses each, 60 ms idle before each.
// - filter change → repainted: a click on "ERR" then on "全部", and the task
//   list moved from all tasks to the first and back; `rounds`/5 (at least 3)
//   of each.
// - find → selection: Enter in the find field, from the top, for the longest
//   text of the file's last lines (its first match is printed: on the last
//   line, the search crosses the whole file).
// A figure is the time from the input until the first pixel of the first two
// rows changes; the poll of that box is printed as its resolution.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "log/category_filters.h"
#include "screen_box_win.h"
#include "send_input_win.h"
#include "sim/viewer_process_win.h"
#include "trial_stats.h"
#include "ui/layout/layout.h"
#include "ui/layout/toolbar_layout.h"
#include "ui/paint/surface.h"

namespace {

using namespace judgelog;
using namespace judgelog::bench;

constexpr wchar_t 历史类名[] = L"judgelog.历史";
constexpr DWORD 空闲毫秒 = 60;
// Filtering and a whole-file find may take seconds on the largest files.
constexpr double 慢时限毫秒 = 30000;
constexpr double 索引时限毫秒 = 300000;

std::wstring 宽of(const char* s) {
  const int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
  std::wstring w(static_cast<size_t>(std::max(n, 1)), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s, -1, w.data(), n);
  w.resize(w.size() - 1);
  return w;
}

// What the bench knows of a file from reading it whole: its size, its lines,
// and a text to find: the longest plain piece among the 行 lines of its last
// 256 KiB (a heartbeat's prices: rare), with the line of its first match.
struct 文件概况 {
  uint64_t 字节 = 0;
  uint64_t 行数 = 0;
  std::string 找文;
  uint64_t 找文首行 = 0;  // from 1; 0 when not found
  uint64_t 找文次数 = 0;
  bool 成 = false;
};

std::string 尾部最长片段(HANDLE f, uint64_t 长) {
  constexpr uint64_t 尾长 = 256 << 10;
  std::string 尾(static_cast<size_t>(std::min(长, 尾长)), '\0');
  LARGE_INTEGER 位{};
  位.QuadPart = static_cast<LONGLONG>(长 - 尾.size());
  DWORD 读到 = 0;
  if (!SetFilePointerEx(f, 位, nullptr, FILE_BEGIN) ||
      !ReadFile(f, 尾.data(), static_cast<DWORD>(尾.size()), &读到, nullptr))
    return {};
  尾.resize(读到);
  std::string 最长;
  for (size_t 行首 = 尾.find('\n'); 行首 != std::string::npos && 行首 + 1 < 尾.size();) {
    const size_t 行尾 = std::min(尾.find('\n', 行首 + 1), 尾.size());
    const std::string_view 行(尾.data() + 行首 + 1, 行尾 - 行首 - 1);
    行首 = 行尾 < 尾.size() ? 行尾 : std::string::npos;
    if (行.find("\"类型\":\"行\"") == std::string_view::npos) continue;
    for (size_t i = 0; (i = 行.find("\"文\":\"", i)) != std::string_view::npos;) {
      i += 7;
      const size_t j = 行.find('"', i);
      if (j == std::string_view::npos) break;
      const std::string_view 文 = 行.substr(i, j - i);
      if (文.find('\\') == std::string_view::npos && 文.size() >= 最长.size()) 最长 = 文;
      i = j;
    }
  }
  return 最长;
}

文件概况 读概况(const std::wstring& 路径) {
  文件概况 况;
  HANDLE f = CreateFileW(路径.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 况;
  LARGE_INTEGER 长{};
  GetFileSizeEx(f, &长);
  况.找文 = 尾部最长片段(f, static_cast<uint64_t>(长.QuadPart));
  SetFilePointerEx(f, LARGE_INTEGER{}, nullptr, FILE_BEGIN);
  // The chunk keeps the last bytes of the one before, so a match across the
  // cut is seen; matches are counted where they start.
  const size_t 叠 = 况.找文.empty() ? 0 : 况.找文.size() - 1;
  std::vector<char> 缓(叠 + (size_t{8} << 20));
  size_t 留 = 0;
  DWORD 读到 = 0;
  bool 末断 = false;
  while (ReadFile(f, 缓.data() + 留, static_cast<DWORD>(缓.size() - 留), &读到, nullptr) && 读到 > 0) {
    况.字节 += 读到;
    const std::string_view 块(缓.data(), 留 + 读到);
    const std::string_view 新 = 块.substr(留);
    if (!况.找文.empty())
      for (size_t i = 0; (i = 块.find(况.找文, i)) != std::string_view::npos; ++i) {
        if (况.找文次数++ > 0) continue;
        // Lines before the match: those counted so far, give or take the
        // line feeds between the cut and the match.
        const auto 间 = [&](size_t a, size_t b) {
          return static_cast<int64_t>(std::count(块.begin() + a, 块.begin() + b, '\n'));
        };
        const int64_t 差 = i >= 留 ? 间(留, i) : -间(i, 留);
        况.找文首行 = static_cast<uint64_t>(static_cast<int64_t>(况.行数) + 1 + 差);
      }
    况.行数 += static_cast<uint64_t>(std::count(新.begin(), 新.end(), '\n'));
    末断 = 新.back() != '\n';
    留 = std::min(叠, 块.size());
    std::memmove(缓.data(), 块.data() + 块.size() - 留, 留);
  }
  CloseHandle(f);
  if (末断) ++况.行数;
  况.成 = true;
  return 况;
}

// The row shows text on the window's own background (so not whatever stood
// on the screen there before the window's first paint). The background's
// three bytes are equal, so its screen word is the same.
bool 有行字(屏幕框& 行) {
  const std::vector<uint32_t> 像 = 行.读();
  if ((像[0] & 0xFFFFFF) != 背景色) return false;
  return std::any_of(像.begin(), 像.end(), [&](uint32_t v) { return (v & 0xFFFFFF) != 背景色; });
}

HWND 可见历史窗口() {
  for (HWND w = nullptr; (w = FindWindowExW(nullptr, w, 历史类名, nullptr)) != nullptr;)
    if (IsWindowVisible(w)) return w;
  return nullptr;
}

HWND 等窗口(const wchar_t* 类, double 时限毫秒) {
  const auto 始 = 钟::now();
  while (毫秒自(始) < 时限毫秒) {
    const HWND w = FindWindowW(类, nullptr);
    if (w != nullptr && IsWindowVisible(w)) return w;
    Sleep(5);
  }
  return nullptr;
}

// A history window as the bench watches it: its layout at its DPI, the box of
// its first two rows and the box where its progress text stands.
struct 历史窗 {
  HWND 窗口 = nullptr;
  布局 L{};
  RECT 客户{};

  RECT 首行框(int 行数) const { return 客户框(窗口, {0, L.首行顶, 客户.right, L.行顶(行数)}); }
  RECT 状态框() const {
    RECT 任务框{};
    const HWND 框 = FindWindowExW(窗口, nullptr, L"COMBOBOX", nullptr);
    GetWindowRect(框, &任务框);
    POINT 右{任务框.right, 0};
    ScreenToClient(窗口, &右);
    return 客户框(窗口, {右.x + L.行情条左距, 0, 客户.right, L.行情条高 - L.线宽});
  }
  POINT 屏点(int x, int y) const {
    POINT p{x, y};
    ClientToScreen(窗口, &p);
    return p;
  }
};

struct 开结果 {
  HWND 窗口 = nullptr;
  double 首屏 = -1;
  double 现窗后首屏 = -1;  // from the window showing
  double 读完 = -1;
};

// Ctrl+O in the live window, the path typed into the open dialog; timed from
// its Enter until the first row shows and until the progress text goes.
开结果 打开一次(HWND 主窗, const std::wstring& 路径) {
  开结果 果;
  SetForegroundWindow(主窗);
  RECT 区{};
  GetClientRect(主窗, &区);
  POINT 中{300, 区.bottom / 2};
  ClientToScreen(主窗, &中);
  单击(中);
  Sleep(200);
  按('O', true);
  const HWND 框 = 等窗口(L"#32770", 5000);
  if (框 == nullptr) {
    std::fprintf(stderr, "the open dialog did not show\n");
    return 果;
  }
  Sleep(300);
  打字(路径.c_str());
  Sleep(300);
  const auto 始 = 钟::now();
  按(VK_RETURN);
  HWND w = nullptr;
  while ((w = 可见历史窗口()) == nullptr && 毫秒自(始) < 5000) Sleep(1);
  if (w == nullptr) {
    std::fprintf(stderr, "no history window\n");
    return 果;
  }
  果.窗口 = w;
  const double 现窗 = 毫秒自(始);
  历史窗 窗{w, 按DPI布局(GetDpiForWindow(w)), {}};
  GetClientRect(w, &窗.客户);
  屏幕框 行(窗.首行框(1));
  while (毫秒自(始) < 5000)
    if (有行字(行)) {
      果.首屏 = 毫秒自(始);
      果.现窗后首屏 = 果.首屏 - 现窗;
      break;
    }
  屏幕框 状态(窗.状态框());
  while (毫秒自(始) < 索引时限毫秒) {
    if (状态.一色()) {
      果.读完 = 毫秒自(始);
      break;
    }
    Sleep(2);
  }
  return 果;
}

void 关(HWND w) {
  PostMessageW(w, WM_CLOSE, 0, 0);
  for (int i = 0; i < 250 && IsWindow(w); ++i) Sleep(20);
}

// Presses the key `轮` times, each timed until the rows change.
void 测键(屏幕框& 行, WORD 虚键, int 轮, 统计& 统, bool 带Ctrl = false) {
  for (int r = 0; r < 轮; ++r) {
    Sleep(空闲毫秒);
    const std::vector<uint32_t> 前 = 行.读();
    const auto 始 = 钟::now();
    按(虚键, 带Ctrl);
    统.记(等变化(行, 前, 始));
  }
}

// Drags the scroll box from the top of the bar to its middle.
void 拖到中间(const 历史窗& 窗) {
  const int 条宽 = GetSystemMetrics(SM_CXVSCROLL);
  const int 箭高 = GetSystemMetrics(SM_CYVSCROLL);
  const POINT 起 = 窗.屏点(窗.客户.right + 条宽 / 2, 箭高 + 4);
  const POINT 止 = 窗.屏点(窗.客户.right + 条宽 / 2, 窗.客户.bottom / 2);
  鼠标(起);
  Sleep(50);
  鼠标(起, MOUSEEVENTF_LEFTDOWN);
  Sleep(50);
  for (int k = 1; k <= 10; ++k) {
    鼠标({起.x, 起.y + (止.y - 起.y) * k / 10});
    Sleep(30);
  }
  鼠标(止, MOUSEEVENTF_LEFTUP);
  Sleep(300);
}

void 量一文件(HWND 主窗, const std::wstring& 路径, int 轮, int 开次) {
  const auto 读始 = 钟::now();
  const 文件概况 况 = 读概况(路径);
  if (!况.成) {
    std::fprintf(stderr, "cannot read %ls\n", 路径.c_str());
    return;
  }
  std::printf("\n%ls: %.1f MiB, %llu lines (read by the bench in %.1f s; the file is warm)\n", 路径.c_str(),
              static_cast<double>(况.字节) / (1 << 20), static_cast<unsigned long long>(况.行数), 毫秒自(读始) / 1000);

  统计 首屏, 现窗后首屏, 读完;
  HWND w = nullptr;
  for (int k = 0; k < 开次; ++k) {
    if (w != nullptr) 关(w);
    const 开结果 果 = 打开一次(主窗, 路径);
    if (果.窗口 == nullptr) return;
    w = 果.窗口;
    首屏.记(果.首屏);
    现窗后首屏.记(果.现窗后首屏);
    读完.记(果.读完);
  }
  历史窗 窗{w, 按DPI布局(GetDpiForWindow(w)), {}};
  GetClientRect(w, &窗.客户);
  SetForegroundWindow(w);
  Sleep(300);

  屏幕框 行(窗.首行框(2));
  const double 分辨 = 一读毫秒(行);
  统计 下始, 下中, 上中, 上末, 轮中, 到末, 到首;
  按(VK_HOME);
  测键(行, VK_NEXT, 轮, 下始);
  拖到中间(窗);
  测键(行, VK_NEXT, 轮, 下中);
  测键(行, VK_PRIOR, 轮, 上中);
  const POINT 中点 = 窗.屏点(窗.客户.right / 2, 窗.客户.bottom / 2);
  鼠标(中点);
  for (int r = 0; r < 轮; ++r) {
    Sleep(空闲毫秒);
    const std::vector<uint32_t> 前 = 行.读();
    const auto 始 = 钟::now();
    鼠标(中点, MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA));
    轮中.记(等变化(行, 前, 始));
  }
  按(VK_END);
  测键(行, VK_PRIOR, 轮, 上末);
  for (int r = 0; r < 轮; ++r) {
    测键(行, VK_END, 1, 到末);
    测键(行, VK_HOME, 1, 到首);
  }

  // Filters: the category buttons as laid out for this width, then the task list.
  const int 慢轮 = std::max(3, 轮 / 5);
  const 工具栏布局 钮 = 排工具栏(窗.L, 窗.客户.right, 0);
  const auto 钮心 = [&](int64_t 值) {
    for (size_t i = 0; i < 钮.筛选钮数; ++i)
      if (类别筛选表[i].值 == 值) {
        const 矩形& r = 钮.筛选钮[i];
        return 窗.屏点((r.左 + r.右) / 2, (r.上 + r.下) / 2);
      }
    return 窗.屏点(0, 0);
  };
  统计 筛错, 筛全, 任务一, 任务全;
  for (int r = 0; r < 慢轮; ++r)
    for (auto [值, 统] : {std::pair<int64_t, 统计*>{类_ERR, &筛错}, {全部类别, &筛全}}) {
      Sleep(空闲毫秒 * 5);
      const std::vector<uint32_t> 前 = 行.读();
      const auto 始 = 钟::now();
      单击(钮心(值));
      统->记(等变化(行, 前, 始, 慢时限毫秒));
    }
  RECT 任务框{};
  GetWindowRect(FindWindowExW(w, nullptr, L"COMBOBOX", nullptr), &任务框);
  const POINT 任务点{(任务框.left + 任务框.right) / 2, (任务框.top + 任务框.bottom) / 2};
  for (int r = 0; r < 慢轮; ++r)
    for (auto [虚键, 统] : {std::pair<WORD, 统计*>{VK_DOWN, &任务一}, {VK_UP, &任务全}}) {
      // A click opens the list and Escape closes it: the closed list keeps
      // the focus, and an arrow key picks the next task.
      单击(任务点);
      Sleep(200);
      按(VK_ESCAPE);
      Sleep(空闲毫秒 * 5);
      const std::vector<uint32_t> 前 = 行.读();
      const auto 始 = 钟::now();
      按(虚键);
      统->记(等变化(行, 前, 始, 慢时限毫秒));
    }

  // Find from the top for the last line's text.
  统计 找;
  const std::wstring 词 = 宽of(况.找文.c_str());
  SetForegroundWindow(w);
  for (int r = 0; r < 慢轮 && !词.empty(); ++r) {
    按(VK_ESCAPE);  // no selection: the search starts at the top
    Sleep(100);
    按(VK_HOME);
    Sleep(100);
    按('F', true);
    Sleep(200);
    if (r == 0) 打字(词.c_str());
    Sleep(空闲毫秒 * 5);
    const std::vector<uint32_t> 前 = 行.读();
    const auto 始 = 钟::now();
    按(VK_RETURN);
    找.记(等变化(行, 前, 始, 慢时限毫秒));
    Sleep(200);
    按(VK_ESCAPE);  // the field closes, the window has the keys again
    Sleep(200);
  }
  关(w);

  首屏.印("open -> first screen", 0);
  现窗后首屏.印("shown -> first screen", 0);
  读完.印("open -> indexed", 0);
  下始.印("PageDown at top", 分辨);
  下中.印("PageDown in middle", 分辨);
  上中.印("PageUp in middle", 分辨);
  轮中.印("wheel in middle", 分辨);
  上末.印("PageUp at end", 分辨);
  到末.印("End from top", 分辨);
  到首.印("Home from end", 分辨);
  筛错.印("filter -> ERR", 分辨);
  筛全.印("filter -> all", 分辨);
  任务一.印("task -> one", 分辨);
  任务全.印("task -> all", 分辨);
  找.印("find whole file", 分辨);
  std::printf("find text: \"%s\", %llu matches, the first on line %llu\n", 况.找文.c_str(),
              static_cast<unsigned long long>(况.找文次数), static_cast<unsigned long long>(况.找文首行));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s <judgelog.exe> <session.jsonl>... [--rounds N] [--opens N]\n", argv[0]);
    return 2;
  }
  int 轮 = 25, 开次 = 3;
  std::vector<std::wstring> 文件;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
      轮 = std::max(1, std::atoi(argv[++i]));
    } else if (std::strcmp(argv[i], "--opens") == 0 && i + 1 < argc) {
      开次 = std::max(1, std::atoi(argv[++i]));
    } else {
      文件.push_back(宽of(argv[i]));
    }
  }
  judgelog::sim::查看器进程 查看器;
  if (!查看器.启动(宽of(argv[1]))) {
    std::fprintf(stderr, "the viewer did not start\n");
    return 1;
  }
  WaitForInputIdle(查看器.进程(), 10000);
  Sleep(1000);
  for (const std::wstring& f : 文件) 量一文件(查看器.窗口(), f, 轮, 开次);
  return 0;
}
