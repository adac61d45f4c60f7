// Measured run under Wine: the time of one full WM_PAINT of a 960 × 720
// viewer window (off-screen buffer, quote bar, toolbar, 30 rows of the
// reference line, one BitBlt), through BeginPaint and EndPaint as the window
// procedure does it. Prints the median and the spread over the runs.
// Run: wine paint_win_bench.exe Z:\path\to\judgelog\bench\reference-line.json
#include <rapidjson/document.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_context.h"
#include "common/window_messenger_win.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/paint_win.h"

using namespace judgelog;

namespace {

constexpr int 行数 = 30;
constexpr int 次数 = 300;

// GDI measuring on the measuring context, as the viewer does it.
class GDI测量 : public 文本测量器 {
 public:
  explicit GDI测量(HDC dc) : dc_(dc) {}
  bool 可用() const override { return dc_ != nullptr; }
  int32_t 测宽(const char16_t* s, size_t n) override {
    SIZE 尺{};
    GetTextExtentPoint32W(dc_, reinterpret_cast<const wchar_t*>(s), static_cast<int>(n), &尺);
    return 尺.cx;
  }
  void 测前缀宽(const char16_t* s, size_t n, int32_t* out) override {
    for (size_t i = 0; i <= n; ++i) out[i] = i == 0 ? 0 : 测宽(s, i);
  }

 private:
  HDC dc_;
};

应用上下文* g应用 = nullptr;
const 绘图资源* g资源 = nullptr;

LRESULT CALLBACK 过程(HWND 窗口, UINT 消息, WPARAM w, LPARAM l) {
  if (消息 == WM_PAINT) {
    PAINTSTRUCT ps{};
    HDC dc = BeginPaint(窗口, &ps);
    绘制窗口(g应用->绘制(), g应用->区, g应用->测量器, *g资源, dc);
    EndPaint(窗口, &ps);
    return 0;
  }
  if (消息 == WM_ERASEBKGND) return 1;
  return DefWindowProcW(窗口, 消息, w, l);
}

// The pieces ("文", "色") of the reference line at 路径.
std::vector<std::pair<std::string, std::string>> 读参考片段(const char* 路径) {
  std::ifstream f(路径, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  const std::string 文 = ss.str();
  rapidjson::Document d;
  d.Parse(文.data(), 文.size());
  std::vector<std::pair<std::string, std::string>> 片段;
  if (d.HasParseError() || !d.IsObject() || !d.HasMember("片段") || !d["片段"].IsArray()) return 片段;
  for (const auto& p : d["片段"].GetArray()) 片段.emplace_back(p["文"].GetString(), p["色"].GetString());
  return 片段;
}

}  // namespace

// Argument: the reference line, e.g. Z:\path\to\judgelog\bench\reference-line.json
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: paint_win_bench REFERENCE-LINE.json\n");
    return 2;
  }
  static 绘图资源 资源;
  if (!初始化绘图(资源, 96)) return 1;
  static Win32信使 信使;
  static GDI测量 测量(资源.测量);
  static 应用上下文 应用(信使, &测量);
  g应用 = &应用;
  g资源 = &资源;

  const auto 片段 = 读参考片段(argv[1]);
  if (片段.empty()) {
    std::fprintf(stderr, "reference line not found\n");
    return 1;
  }
  行构建器 构;
  for (const auto& [文, 色] : 片段) 构.加片段(文, 色);
  构.量(&测量);
  for (int i = 0; i < 200; ++i) {
    日志行 行 = 构.造行();
    行.类型 = 类_开仓 | 类_开仓成功;
    应用.日志.访问()->压入行(std::move(行));
  }
  应用.日志.访问()->滚到(200 - 行数, 行数);
  行情快照 快照;
  快照.品种 = "BTCUSDT";
  快照.币安 = {"币安", 65012.5, 65013.1, 1.234, 2500.25, {}, true};
  快照.MT5 = {"MT5", 65020.1, 65020.6, 0, 0, {}, true};
  快照.B多A空价差 = 7.0;
  快照.A多B空价差 = -7.6;
  快照.有价差 = true;
  快照.有价 = true;
  应用.行情.置行情(快照);
  应用.行情.设任务开仓("多", true, 6.5);

  WNDCLASSEXW 类{};
  类.cbSize = sizeof(类);
  类.lpfnWndProc = 过程;
  类.hInstance = GetModuleHandleW(nullptr);
  类.lpszClassName = L"paint_win_bench";
  RegisterClassExW(&类);
  HWND 窗口 = CreateWindowExW(0, 类.lpszClassName, L"paint bench", WS_OVERLAPPEDWINDOW | WS_VSCROLL, 0, 0, 960, 720,
                              nullptr, nullptr, 类.hInstance, nullptr);
  if (窗口 == nullptr) return 1;
  ShowWindow(窗口, SW_SHOW);
  RECT 区{};
  GetClientRect(窗口, &区);
  应用.区.宽.store(区.right);
  应用.区.高.store(std::max<LONG>(区.bottom, 64 + 21 * 行数));
  UpdateWindow(窗口);

  std::vector<double> 微秒;
  for (int i = 0; i < 次数; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    RedrawWindow(窗口, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const auto t1 = std::chrono::steady_clock::now();
    微秒.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
  }
  std::sort(微秒.begin(), 微秒.end());
  std::printf("full WM_PAINT, client %ldx%ld, %d rows, %d runs: median %.0f us, p10 %.0f us, p90 %.0f us\n", 区.right,
              区.bottom, 行数, 次数, 微秒[微秒.size() / 2], 微秒[微秒.size() / 10], 微秒[微秒.size() * 9 / 10]);
  DestroyWindow(窗口);
  return 0;
}
