#pragma once
// Drives the real judgelog.exe for end-to-end tests: starts it, finds its
// window, writes to its pipe as the engine would, reads title and pixels,
// sends real input.
#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/pipe_client_win.h"
#include "sim/viewer_process_win.h"

namespace judgelog::e2e {

// Path of the judgelog.exe built beside the tests.
std::wstring 查看器路径();

class 查看器 {
 public:
  // Starts the viewer and waits (up to 15 s) for its window; null on failure.
  static std::unique_ptr<查看器> 启动();
  // Ends the process if it still runs (when 进程_ goes).
  查看器(const 查看器&) = delete;
  查看器& operator=(const 查看器&) = delete;

  HWND 窗口() const { return 进程_.窗口(); }
  DWORD 进程号() const { return 进程_.进程号(); }
  std::wstring 标题() const;
  // Polls until the title equals the text; false after the time limit.
  bool 等待标题(const std::wstring& 期望, int 毫秒 = 5000) const;
  // The viewer's memory as the system counts it, in bytes (zeros on failure).
  struct 内存用量 {
    size_t 私有 = 0;    // private committed bytes
    size_t 工作集 = 0;  // resident bytes
    size_t 峰值工作集 = 0;
  };
  内存用量 内存() const;
  // The exit code, or -1 if the process still runs after the time limit.
  int 等待退出(int 毫秒);
  void 结束() { 进程_.结束(); }

 private:
  查看器() = default;
  sim::查看器进程 进程_;
};

// Finds a top-level window of the viewer's class (of any process by default).
using sim::找查看器窗口;

// A client of the viewer's pipe.
class 管道客户 {
 public:
  // Connects, retrying until the time limit; null when no pipe instance accepts.
  static std::unique_ptr<管道客户> 连接(int 毫秒 = 5000);
  // Tries once: null when the pipe is busy or absent.
  static std::unique_ptr<管道客户> 试连接();
  ~管道客户();
  管道客户(const 管道客户&) = delete;
  管道客户& operator=(const 管道客户&) = delete;

  bool 写(std::string_view 字节);
  bool 写行(std::string_view json) { return 写(std::string(json) + "\n"); }
  void 关闭();

 private:
  管道客户() = default;
  sim::管道写端 管道_;
};

// UTF-8 -> UTF-16 for expectations written as UTF-8 literals.
std::wstring 宽(std::string_view utf8);

// Captures the window's client area from the screen as 0x00RRGGBB words, row
// by row from the top, down to the screen's right and bottom edges; empty on
// failure. The window is brought to the front.
struct 截图 {
  int 宽 = 0;
  int 高 = 0;
  std::vector<uint32_t> 像素;
  uint32_t at(int x, int y) const { return 像素[static_cast<size_t>(y) * 宽 + x]; }
};
截图 截取客户区(HWND 窗口);
// Saves a capture as a 24-bit BMP (for looking at it by hand).
bool 存BMP(const 截图& 图, const std::wstring& 路径);

// Real input through SendInput, in client coordinates of the window.
void 按键(WORD 虚键, bool 带Ctrl = false, bool 带Shift = false);
// Types the text as Unicode input packets (no key codes), as an input method does.
void 打字(std::wstring_view 文);
void 左键拖动(HWND 窗口, POINT 起, POINT 止);
void 左键单击(HWND 窗口, POINT 点);
void 右键单击(HWND 窗口, POINT 点);
void 滚轮(HWND 窗口, POINT 点, int 增量);

// Right-clicks the client point, then picks the k-th item (from 1, separators
// not counted) of the menu that opens with the keyboard; false when no menu
// opened or it stayed open.
bool 选菜单项(HWND 窗口, POINT 点, int k);

// The settings file of every viewer these tests start: the test program
// points APPDATA (which the viewers inherit) at a folder of its own and
// removes the file before each test, so no test starts with another's choices
// and the prefix's own profile is never touched.
std::filesystem::path 测试设置文件();

// The folder LOCALAPPDATA names for every viewer these tests start, where
// their day's record goes: the test program points it at a folder of its own
// and empties it before each test, so each test starts without a record.
std::filesystem::path 测试本地数据目录();

// Points LOCALAPPDATA, which viewers started from now on inherit, at another
// folder while it lives.
class 本地数据改到 {
 public:
  explicit 本地数据改到(const std::wstring& 目录);
  ~本地数据改到();
  本地数据改到(const 本地数据改到&) = delete;
  本地数据改到& operator=(const 本地数据改到&) = delete;

 private:
  std::wstring 原_;
};

// Lets the viewer process pending messages: waits the given time.
void 等待(int 毫秒);

// Asks 条件 every 20 ms until it holds (true) or the time is up (false).
bool 等到(const std::function<bool()>& 条件, int 毫秒 = 3000);

// Clipboard text, or nullopt-like empty with ok=false when there is none.
bool 读剪贴板(std::wstring& 文);
void 设剪贴板(const std::wstring& 文);

// Ctrl+C (after Ctrl+A when 全选) in the focused window, and the text that
// reached the clipboard; empty when none did within the time limit.
std::wstring 复制文(bool 全选, int 毫秒 = 3000);
// Copied rows, split at "\r\n".
std::vector<std::wstring> 分行(const std::wstring& 文);

// A button face as a window draws it: the box filled with 底色, the text
// centred on one line in the font and colour (COLORREFs), read back as
// 0x00RRGGBB words like a capture.
截图 画按钮面(HFONT 字体, int 宽, int 高, std::wstring_view 文, COLORREF 字色, COLORREF 底色);
// True when the capture holds the image at (x, y), pixel for pixel.
bool 含图(const 截图& 图, int x, int y, const 截图& 片);

}  // namespace judgelog::e2e
