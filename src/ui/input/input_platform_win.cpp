#include "ui/input/input_platform_win.h"

#include "common/text.h"
#include "ui/input/clipboard_win.h"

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
  for (const 菜单项& i : 项) {
    if (i.分隔) {
      AppendMenuW(菜单.get(), MF_SEPARATOR, 0, nullptr);
      continue;
    }
    if (含零字节(i.文)) continue;  // cannot be shown; none of the fixed texts has one
    const 宽串 文 = 转宽(i.文);
    AppendMenuW(菜单.get(), MF_STRING | (i.勾 ? MF_CHECKED : 0u), static_cast<UINT_PTR>(i.命令),
                reinterpret_cast<LPCWSTR>(文.c_str()));
  }
  POINT 点{};
  GetCursorPos(&点);
  SetForegroundWindow(窗口_);
  // Modal: returns once the user picked an item (its id) or dismissed the menu (0).
  return static_cast<int32_t>(
      TrackPopupMenu(菜单.get(), TPM_RETURNCMD | TPM_RIGHTBUTTON, 点.x, 点.y, 0, 窗口_, nullptr));
}

}  // namespace judgelog
