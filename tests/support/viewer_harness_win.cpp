#include "support/viewer_harness_win.h"

#include <gtest/gtest.h>
#include <psapi.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

#include "common/product_texts.h"
#include "common/text.h"
#include "support/top_down_dib_win.h"

namespace judgelog::e2e {
namespace {

std::wstring 转W(const std::u16string& s) { return std::wstring(s.begin(), s.end()); }

std::wstring Unix转Windows路径(std::string p) {
  // Wine maps the Unix root to drive Z:.
  for (auto& c : p)
    if (c == '/') c = '\\';
  return L"Z:" + 宽(p);
}

void 发输入(INPUT* 输入, UINT 数) { SendInput(数, 输入, sizeof(INPUT)); }

POINT 屏幕点(HWND 窗口, POINT 点) {
  ClientToScreen(窗口, &点);
  return 点;
}

void 移鼠标(POINT 屏) {
  // Absolute coordinates are normalised to 0..65535 over the primary screen.
  const int 宽度 = GetSystemMetrics(SM_CXSCREEN);
  const int 高度 = GetSystemMetrics(SM_CYSCREEN);
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dx = static_cast<LONG>((屏.x * 65535LL + 宽度 / 2) / (宽度 - 1));
  in.mi.dy = static_cast<LONG>((屏.y * 65535LL + 高度 / 2) / (高度 - 1));
  in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
  发输入(&in, 1);
}

void 鼠标键(DWORD 标志, DWORD 数据 = 0) {
  INPUT in{};
  in.type = INPUT_MOUSE;
  in.mi.dwFlags = 标志;
  in.mi.mouseData = 数据;
  发输入(&in, 1);
}

// The open popup menu's window, if any (menus of every process are top-level).
HWND 弹出菜单() {
  HWND w = FindWindowW(L"#32768", nullptr);
  return w != nullptr && IsWindowVisible(w) ? w : nullptr;
}

bool 等菜单(bool 开着) {
  for (int i = 0; i < 100; ++i) {
    if ((弹出菜单() != nullptr) == 开着) return true;
    Sleep(20);
  }
  return false;
}

std::filesystem::path 临时下(const wchar_t* 名) {
  wchar_t 临时[MAX_PATH + 1]{};
  GetTempPathW(MAX_PATH + 1, 临时);
  return std::filesystem::path(临时) / 名;
}

std::filesystem::path 测试应用数据目录() { return 临时下(L"judgelog-e2e-appdata"); }

class 设置隔离 : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    std::error_code 码;
    std::filesystem::remove(测试设置文件(), 码);
    std::filesystem::remove_all(测试本地数据目录() / L"judgelog", 码);
  }
};

// Before main, so every viewer any test starts inherits it.
[[maybe_unused]] const bool 设置已隔离 = [] {
  std::error_code 码;
  std::filesystem::create_directories(测试应用数据目录(), 码);
  std::filesystem::create_directories(测试本地数据目录(), 码);
  SetEnvironmentVariableW(L"APPDATA", 测试应用数据目录().c_str());
  SetEnvironmentVariableW(L"LOCALAPPDATA", 测试本地数据目录().c_str());
  ::testing::UnitTest::GetInstance()->listeners().Append(new 设置隔离);
  return true;
}();

}  // namespace

std::filesystem::path 测试设置文件() { return 测试应用数据目录() / L"judgelog" / L"judgelog.ini"; }

std::filesystem::path 测试本地数据目录() { return 临时下(L"judgelog-e2e-localappdata"); }

本地数据改到::本地数据改到(const std::wstring& 目录) {
  wchar_t 原[MAX_PATH + 1]{};
  if (GetEnvironmentVariableW(L"LOCALAPPDATA", 原, MAX_PATH + 1) <= MAX_PATH) 原_ = 原;
  SetEnvironmentVariableW(L"LOCALAPPDATA", 目录.c_str());
}

本地数据改到::~本地数据改到() { SetEnvironmentVariableW(L"LOCALAPPDATA", 原_.empty() ? nullptr : 原_.c_str()); }

bool 选菜单项(HWND 窗口, POINT 点, int k) {
  右键单击(窗口, 点);
  if (!等菜单(true)) return false;
  for (int i = 0; i < k; ++i) 按键(VK_DOWN);
  按键(VK_RETURN);
  return 等菜单(false);
}

std::wstring 宽(std::string_view utf8) { return 转W(转宽(utf8)); }

std::wstring 查看器路径() { return Unix转Windows路径(std::string(JUDGELOG_BINARY_DIR) + "/bin/judgelog.exe"); }

std::unique_ptr<查看器> 查看器::启动() {
  std::unique_ptr<查看器> v(new 查看器());
  if (!v->进程_.启动(查看器路径())) return nullptr;
  // Let the pipe thread create its first instance.
  等待(200);
  return v;
}

查看器::内存用量 查看器::内存() const {
  PROCESS_MEMORY_COUNTERS 计{};
  计.cb = sizeof 计;
  if (!GetProcessMemoryInfo(进程_.进程(), &计, sizeof 计)) return {};
  // PagefileUsage is the commit charge; Wine leaves PrivateUsage at 0.
  return {计.PagefileUsage, 计.WorkingSetSize, 计.PeakWorkingSetSize};
}

std::wstring 查看器::标题() const {
  wchar_t 文[1024]{};
  // WM_GETTEXT through a timeout, so a hung viewer cannot hang the test.
  DWORD_PTR 长 = 0;
  if (!SendMessageTimeoutW(窗口(), WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(文), SMTO_ABORTIFHUNG, 2000, &长))
    return L"";
  return std::wstring(文);
}

bool 查看器::等待标题(const std::wstring& 期望, int 毫秒) const {
  const auto 止 = std::chrono::steady_clock::now() + std::chrono::milliseconds(毫秒);
  while (std::chrono::steady_clock::now() < 止) {
    if (标题() == 期望) return true;
    Sleep(20);
  }
  return 标题() == 期望;
}

int 查看器::等待退出(int 毫秒) {
  if (WaitForSingleObject(进程_.进程(), static_cast<DWORD>(毫秒)) != WAIT_OBJECT_0) return -1;
  DWORD 码 = 0;
  GetExitCodeProcess(进程_.进程(), &码);
  return static_cast<int>(码);
}

std::unique_ptr<管道客户> 管道客户::试连接() {
  std::unique_ptr<管道客户> c(new 管道客户());
  if (c->管道_.试连接() != 0) return nullptr;
  return c;
}

std::unique_ptr<管道客户> 管道客户::连接(int 毫秒) {
  const auto 止 = std::chrono::steady_clock::now() + std::chrono::milliseconds(毫秒);
  for (;;) {
    if (auto c = 试连接()) return c;
    if (std::chrono::steady_clock::now() >= 止) return nullptr;
    Sleep(20);
  }
}

管道客户::~管道客户() { 关闭(); }

bool 管道客户::写(std::string_view 字节) { return 管道_.写(字节); }

void 管道客户::关闭() {
  if (管道_.已连接()) 管道_.冲刷();
  管道_.关闭();
}

截图 截取客户区(HWND 窗口) {
  截图 图;
  RECT 区{};
  if (!GetClientRect(窗口, &区)) return 图;
  SetForegroundWindow(窗口);
  POINT 原点{0, 0};
  ClientToScreen(窗口, &原点);
  // Only what is on the screen: a window larger than the screen (1080 pixels
  // high at 144 DPI on a 1080-pixel screen) is captured down to its edge.
  const int w = std::min<int>(区.right, GetSystemMetrics(SM_CXSCREEN) - 原点.x);
  const int h = std::min<int>(区.bottom, GetSystemMetrics(SM_CYSCREEN) - 原点.y);
  if (w <= 0 || h <= 0) return 图;
  HDC 屏 = GetDC(nullptr);
  HDC 内存 = CreateCompatibleDC(屏);
  BITMAPINFO 信息 = test::顶行在前DIB(w, h);
  void* 位 = nullptr;
  HBITMAP 图位 = CreateDIBSection(屏, &信息, DIB_RGB_COLORS, &位, nullptr, 0);
  if (图位 != nullptr) {
    HGDIOBJ 旧 = SelectObject(内存, 图位);
    BitBlt(内存, 0, 0, w, h, 屏, 原点.x, 原点.y, SRCCOPY);
    GdiFlush();
    图.宽 = w;
    图.高 = h;
    const auto* p = static_cast<const uint32_t*>(位);
    图.像素.assign(p, p + static_cast<size_t>(w) * h);
    for (auto& v : 图.像素) v &= 0x00FFFFFF;
    SelectObject(内存, 旧);
    DeleteObject(图位);
  }
  DeleteDC(内存);
  ReleaseDC(nullptr, 屏);
  return 图;
}

bool 存BMP(const 截图& 图, const std::wstring& 路径) {
  FILE* f = _wfopen(路径.c_str(), L"wb");
  if (f == nullptr) return false;
  const int 行字节 = (图.宽 * 3 + 3) & ~3;
  BITMAPFILEHEADER 文件头{};
  BITMAPINFOHEADER 信息头{};
  文件头.bfType = 0x4D42;
  文件头.bfOffBits = sizeof(文件头) + sizeof(信息头);
  文件头.bfSize = 文件头.bfOffBits + 行字节 * 图.高;
  信息头.biSize = sizeof(信息头);
  信息头.biWidth = 图.宽;
  信息头.biHeight = -图.高;
  信息头.biPlanes = 1;
  信息头.biBitCount = 24;
  fwrite(&文件头, sizeof(文件头), 1, f);
  fwrite(&信息头, sizeof(信息头), 1, f);
  std::vector<unsigned char> 行(static_cast<size_t>(行字节), 0);
  for (int y = 0; y < 图.高; ++y) {
    for (int x = 0; x < 图.宽; ++x) {
      const uint32_t v = 图.at(x, y);
      行[x * 3 + 0] = v & 0xFF;
      行[x * 3 + 1] = (v >> 8) & 0xFF;
      行[x * 3 + 2] = (v >> 16) & 0xFF;
    }
    fwrite(行.data(), 1, 行.size(), f);
  }
  fclose(f);
  return true;
}

void 按键(WORD 虚键, bool 带Ctrl, bool 带Shift) {
  INPUT in[6]{};
  int n = 0;
  auto 键 = [&](WORD vk, bool 抬起) {
    in[n].type = INPUT_KEYBOARD;
    in[n].ki.wVk = vk;
    in[n].ki.dwFlags = 抬起 ? KEYEVENTF_KEYUP : 0;
    ++n;
  };
  if (带Ctrl) 键(VK_CONTROL, false);
  if (带Shift) 键(VK_SHIFT, false);
  键(虚键, false);
  键(虚键, true);
  if (带Shift) 键(VK_SHIFT, true);
  if (带Ctrl) 键(VK_CONTROL, true);
  发输入(in, static_cast<UINT>(n));
  等待(100);
}

void 打字(std::wstring_view 文) {
  // Each unit as a packet of text, as an input method delivers it.
  for (wchar_t c : 文) {
    INPUT in[2]{};
    for (int i = 0; i < 2; ++i) {
      in[i].type = INPUT_KEYBOARD;
      in[i].ki.wScan = static_cast<WORD>(c);
      in[i].ki.dwFlags = KEYEVENTF_UNICODE | (i == 1 ? KEYEVENTF_KEYUP : 0);
    }
    发输入(in, 2);
  }
  等待(100);
}

namespace {

// Brings the window to the front and puts the cursor on a client point.
void 指向(HWND 窗口, POINT 点) {
  SetForegroundWindow(窗口);
  移鼠标(屏幕点(窗口, 点));
  等待(30);
}

void 单击(HWND 窗口, POINT 点, DWORD 按下, DWORD 抬起, int 之后毫秒) {
  指向(窗口, 点);
  鼠标键(按下);
  等待(30);
  鼠标键(抬起);
  等待(之后毫秒);
}

}  // namespace

void 左键单击(HWND 窗口, POINT 点) { 单击(窗口, 点, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 100); }

void 左键拖动(HWND 窗口, POINT 起, POINT 止) {
  指向(窗口, 起);
  鼠标键(MOUSEEVENTF_LEFTDOWN);
  等待(30);
  for (int i = 1; i <= 5; ++i) {
    POINT p{起.x + (止.x - 起.x) * i / 5, 起.y + (止.y - 起.y) * i / 5};
    移鼠标(屏幕点(窗口, p));
    等待(20);
  }
  鼠标键(MOUSEEVENTF_LEFTUP);
  等待(100);
}

void 右键单击(HWND 窗口, POINT 点) { 单击(窗口, 点, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 200); }

void 滚轮(HWND 窗口, POINT 点, int 增量) {
  指向(窗口, 点);
  鼠标键(MOUSEEVENTF_WHEEL, static_cast<DWORD>(增量));
  等待(100);
}

void 等待(int 毫秒) { std::this_thread::sleep_for(std::chrono::milliseconds(毫秒)); }

bool 等到(const std::function<bool()>& 条件, int 毫秒) {
  const auto 止 = std::chrono::steady_clock::now() + std::chrono::milliseconds(毫秒);
  for (;;) {
    if (条件()) return true;
    if (std::chrono::steady_clock::now() >= 止) return false;
    等待(20);
  }
}

bool 读剪贴板(std::wstring& 文) {
  文.clear();
  for (int i = 0; i < 10 && !OpenClipboard(nullptr); ++i) Sleep(20);
  HANDLE h = GetClipboardData(CF_UNICODETEXT);
  bool 有 = false;
  if (h != nullptr) {
    if (const auto* p = static_cast<const wchar_t*>(GlobalLock(h))) {
      文 = p;
      有 = true;
      GlobalUnlock(h);
    }
  }
  CloseClipboard();
  return 有;
}

void 设剪贴板(const std::wstring& 文) {
  for (int i = 0; i < 10 && !OpenClipboard(nullptr); ++i) Sleep(20);
  EmptyClipboard();
  const size_t 字节 = (文.size() + 1) * sizeof(wchar_t);
  HGLOBAL m = GlobalAlloc(GMEM_MOVEABLE, 字节);
  if (m != nullptr) {
    std::memcpy(GlobalLock(m), 文.c_str(), 字节);
    GlobalUnlock(m);
    if (SetClipboardData(CF_UNICODETEXT, m) == nullptr) GlobalFree(m);
  }
  CloseClipboard();
}

std::wstring 复制文(bool 全选, int 毫秒) {
  const std::wstring 哨兵 = L"剪贴板原有内容";
  设剪贴板(哨兵);
  if (全选) 按键('A', true);
  按键('C', true);
  std::wstring 文;
  if (!等到([&] { return 读剪贴板(文) && 文 != 哨兵; }, 毫秒)) return L"";
  return 文;
}

std::vector<std::wstring> 分行(const std::wstring& 文) {
  std::vector<std::wstring> 出;
  size_t 起 = 0;
  for (size_t k; (k = 文.find(L"\r\n", 起)) != std::wstring::npos; 起 = k + 2) 出.push_back(文.substr(起, k - 起));
  出.push_back(文.substr(起));
  return 出;
}

截图 画按钮面(HFONT 字体, int 宽, int 高, std::wstring_view 文, COLORREF 字色, COLORREF 底色) {
  截图 图;
  HDC 屏 = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(屏);
  HBITMAP 位图 = CreateCompatibleBitmap(屏, 宽, 高);
  if (dc != nullptr && 位图 != nullptr) {
    HGDIOBJ 旧图 = SelectObject(dc, 位图);
    HGDIOBJ 旧字 = SelectObject(dc, 字体);
    SetBkMode(dc, TRANSPARENT);
    RECT 框{0, 0, 宽, 高};
    SetDCBrushColor(dc, 底色);
    FillRect(dc, &框, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    SetTextColor(dc, 字色);
    DrawTextW(dc, 文.data(), static_cast<int>(文.size()), &框,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    SelectObject(dc, 旧字);
    SelectObject(dc, 旧图);
    BITMAPINFO 信息 = test::顶行在前DIB(宽, 高);
    图.像素.resize(static_cast<size_t>(宽) * 高);
    if (GetDIBits(dc, 位图, 0, static_cast<UINT>(高), 图.像素.data(), &信息, DIB_RGB_COLORS) == 高) {
      图.宽 = 宽;
      图.高 = 高;
      for (auto& v : 图.像素) v &= 0x00FFFFFF;
    } else {
      图.像素.clear();
    }
  }
  if (位图 != nullptr) DeleteObject(位图);
  if (dc != nullptr) DeleteDC(dc);
  ReleaseDC(nullptr, 屏);
  return 图;
}

bool 含图(const 截图& 图, int x, int y, const 截图& 片) {
  if (片.宽 == 0 || x < 0 || y < 0 || x + 片.宽 > 图.宽 || y + 片.高 > 图.高) return false;
  for (int j = 0; j < 片.高; ++j)
    for (int i = 0; i < 片.宽; ++i)
      if (图.at(x + i, y + j) != 片.at(i, j)) return false;
  return true;
}

}  // namespace judgelog::e2e
