#include "ui/input/clipboard_win.h"

#include <cstring>
#include <string>

#include "common/text.h"

namespace judgelog {
namespace {

constexpr int 打开次数 = 3;
constexpr DWORD 重试间隔毫秒 = 20;

// The clipboard, closed when this goes out of scope.
class 已开剪贴板 {
 public:
  已开剪贴板() = default;
  ~已开剪贴板() { CloseClipboard(); }
  已开剪贴板(const 已开剪贴板&) = delete;
  已开剪贴板& operator=(const 已开剪贴板&) = delete;
};

// Global memory, freed unless handed to the clipboard.
class 全局内存 {
 public:
  explicit 全局内存(SIZE_T 字节) : h_(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, 字节)) {}
  ~全局内存() {
    if (h_ != nullptr) GlobalFree(h_);
  }
  全局内存(const 全局内存&) = delete;
  全局内存& operator=(const 全局内存&) = delete;

  explicit operator bool() const { return h_ != nullptr; }
  // Copies the bytes in; false when the memory cannot be locked.
  bool 填(const void* 数据, size_t 字节) {
    void* p = GlobalLock(h_);
    if (p == nullptr) return false;
    std::memcpy(p, 数据, 字节);
    GlobalUnlock(h_);
    return true;
  }
  // Hands the memory to the clipboard, which owns it once this succeeds.
  bool 交给剪贴板(UINT 格式) {
    if (SetClipboardData(格式, h_) == nullptr) return false;
    h_ = nullptr;
    return true;
  }

 private:
  HGLOBAL h_;
};

bool 放入(UINT 格式, const void* 数据, size_t 字节) {
  全局内存 内存(字节);
  return 内存 && 内存.填(数据, 字节) && 内存.交给剪贴板(格式);
}

bool 打开剪贴板(HWND 窗口) {
  for (int i = 0; i < 打开次数; ++i) {
    if (OpenClipboard(窗口)) return true;
    Sleep(重试间隔毫秒);
  }
  return false;
}

}  // namespace

bool 复制到剪贴板(HWND 窗口, const 复制稿& 稿) {
  const std::string 文 = 稿文本(稿);
  if (文.empty() || 含零字节(文)) return false;
  const 宽串 宽 = 转宽(文);  // c_str() supplies the closing zero unit
  const size_t m = 宽.size() + 1;
  if (m <= 1) return false;

  if (!打开剪贴板(窗口)) return false;
  已开剪贴板 开;
  EmptyClipboard();
  if (!放入(CF_UNICODETEXT, 宽.c_str(), m * sizeof(char16_t))) return false;

  // The coloured form is extra: the text above stays whatever becomes of it.
  if (const UINT html = RegisterClipboardFormatW(L"HTML Format"); html != 0) {
    const std::string 文档 = 拼HTML剪贴板(稿);
    放入(html, 文档.c_str(), 文档.size() + 1);
  }
  return true;
}

}  // namespace judgelog
