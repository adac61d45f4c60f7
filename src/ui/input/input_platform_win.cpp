#include "ui/input/input_platform_win.h"

#include "common/text.h"
#include "ui/input/clipboard_win.h"
#include "ui/input/find_field_win.h"
#include "ui/input/history_window_win.h"
#include "ui/input/save_dialog_win.h"

namespace judgelog {
namespace {

// A popup menu, destroyed however the operation that made it ends.
class 弹出菜单 {
 public:
  弹出菜单() : h_(CreatePopupMenu()) {}
  ~弹出菜单() {
    if (h_ != nullptr) DestroyMenu(h_);
  }
  弹出菜单(const 弹出菜单&) = delete;
  弹出菜单& operator=(const 弹出菜单&) = delete;
  HMENU get() const { return h_; }

 private:
  HMENU h_;
};

// Appends the items, a submenu for an item with items of its own (the menu
// destroys its submenus with itself).
void 填菜单(HMENU 菜单, const std::vector<菜单项>& 项) {
  for (const 菜单项& i : 项) {
    if (i.分隔) {
      AppendMenuW(菜单, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    if (含零字节(i.文)) continue;  // cannot be shown; none of the fixed texts has one
    const 宽串 文 = 转宽(i.文);
    const auto 文指针 = reinterpret_cast<LPCWSTR>(文.c_str());
    if (!i.子.empty()) {
      HMENU 子 = CreatePopupMenu();
      if (子 == nullptr) continue;
      填菜单(子, i.子);
      if (!AppendMenuW(菜单, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(子), 文指针)) DestroyMenu(子);
      continue;
    }
    AppendMenuW(菜单, MF_STRING | (i.勾 ? MF_CHECKED : 0u), static_cast<UINT_PTR>(i.命令), 文指针);
  }
}

}  // namespace

void Win32输入平台::取焦点并捕获() {
  SetFocus(窗口_);
  SetCapture(窗口_);
}

void Win32输入平台::释放捕获() { ReleaseCapture(); }

bool Win32输入平台::复制到剪贴板(const 复制稿& 稿) { return judgelog::复制到剪贴板(窗口_, 稿); }

int32_t Win32输入平台::弹菜单(const std::vector<菜单项>& 项) {
  弹出菜单 菜单;
  if (菜单.get() == nullptr) return 0;
  填菜单(菜单.get(), 项);
  POINT 点{};
  GetCursorPos(&点);
  SetForegroundWindow(窗口_);
  // Modal: returns once the user picked an item (its id) or dismissed the menu (0).
  return static_cast<int32_t>(
      TrackPopupMenu(菜单.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, 点.x, 点.y, 0, 窗口_, nullptr));
}

void Win32输入平台::显示查找框(bool 显示) { judgelog::显示查找框(查找_, 窗口_, 显示); }

本地时刻 Win32输入平台::本地现在() {
  SYSTEMTIME t{};
  GetLocalTime(&t);
  return {t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond};
}

std::optional<std::filesystem::path> Win32输入平台::选保存文件(const std::string& 建议名,
                                                               const std::filesystem::path& 起始目录) {
  return 另存为对话框(窗口_, 建议名, 起始目录);
}

void Win32输入平台::报错(const std::string& 文) {
  const 宽串 正文 = 转宽(文);
  MessageBoxW(窗口_, reinterpret_cast<LPCWSTR>(正文.c_str()), L"保存日志", MB_OK | MB_ICONERROR);
}

void Win32输入平台::设置顶(bool 置顶) {
  SetWindowPos(窗口_, 置顶 ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32输入平台::打开记录() { 打开记录命令(窗口_); }

}  // namespace judgelog
