#include "ui/input/save_dialog_win.h"

#include <commdlg.h>
// The control ids of the dialog, after commdlg.h.
#include <dlgs.h>

#include <cwchar>
#include <vector>

#include "common/file_replace.h"
#include "common/text.h"

namespace judgelog {
namespace {

// Type pairs (shown text, pattern), each ended by a zero, the list by two.
constexpr wchar_t 类型表[] = L"文本 (*.txt)\0*.txt\0可重放会话 (*.jsonl)\0*.jsonl\0";
constexpr const wchar_t* 类型扩展名[] = {L".txt", L".jsonl"};

// Long enough for any path the system accepts with long-path support.
constexpr size_t 路径容量 = 32768;

constexpr wchar_t 原过程属性[] = L"judgelog.保存框原过程";

// The length of the path the dialog would take from its name field: the
// typed text, with the folder in front when it names no drive or share.
size_t 输入路径长(HWND 框) {
  std::vector<wchar_t> 文(路径容量, L'\0');
  HWND 名栏 = GetDlgItem(框, cmb13);
  if (名栏 == nullptr) 名栏 = GetDlgItem(框, edt1);
  if (名栏 == nullptr) return 0;
  GetWindowTextW(名栏, 文.data(), static_cast<int>(文.size()));
  const size_t 长 = std::wcslen(文.data());
  const bool 绝对 = (长 >= 2 && 文[1] == L':') || (长 >= 1 && (文[0] == L'\\' || 文[0] == L'/'));
  if (绝对) return 长;
  std::vector<wchar_t> 夹(路径容量, L'\0');
  SendMessageW(框, CDM_GETFOLDERPATH, static_cast<WPARAM>(夹.size()), reinterpret_cast<LPARAM>(夹.data()));
  return std::wcslen(夹.data()) + 1 + 长;
}

// The dialog itself, ahead of its own handling: a path too long for the
// system is refused with a message before the dialog takes it (some
// implementations of the dialog fail on such a path instead of saying so).
LRESULT CALLBACK 框过程(HWND 框, UINT 消息, WPARAM w, LPARAM l) {
  const auto 原 = reinterpret_cast<WNDPROC>(GetPropW(框, 原过程属性));
  if (消息 == WM_COMMAND && LOWORD(w) == IDOK) {
    if (const size_t 长 = 输入路径长(框); 长 > 目标路径上限()) {
      const 宽串 说明 = 转宽(路径过长说明(长));
      MessageBoxW(框, reinterpret_cast<LPCWSTR>(说明.c_str()), L"保存日志", MB_OK | MB_ICONERROR);
      return 0;
    }
  }
  if (消息 == WM_NCDESTROY) {
    SetWindowLongPtrW(框, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(原));
    RemovePropW(框, 原过程属性);
  }
  return CallWindowProcW(原, 框, 消息, w, l);
}

// The hook's child dialog sits inside the real one; once that is ready, its
// procedure is wrapped.
UINT_PTR CALLBACK 钩子(HWND 子, UINT 消息, WPARAM, LPARAM l) {
  if (消息 == WM_NOTIFY && reinterpret_cast<const NMHDR*>(l)->code == CDN_INITDONE) {
    HWND 框 = GetParent(子);
    const LONG_PTR 原 = GetWindowLongPtrW(框, GWLP_WNDPROC);
    SetPropW(框, 原过程属性, reinterpret_cast<HANDLE>(原));
    SetWindowLongPtrW(框, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(框过程));
  }
  return 0;
}

}  // namespace

std::optional<std::filesystem::path> 另存为对话框(HWND 窗口, const std::string& 建议名) {
  std::vector<wchar_t> 名(路径容量, L'\0');
  const 宽串 建议 = 转宽(建议名);
  if (建议.size() < 名.size()) std::copy(建议.begin(), 建议.end(), 名.begin());

  OPENFILENAMEW 参数{};
  参数.lStructSize = sizeof(参数);
  参数.hwndOwner = 窗口;
  参数.lpstrFilter = 类型表;
  参数.nFilterIndex = 1;
  参数.lpstrFile = 名.data();
  参数.nMaxFile = static_cast<DWORD>(名.size());
  参数.lpstrTitle = L"保存日志";
  参数.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY |
               OFN_ENABLEHOOK | OFN_ENABLESIZING;
  参数.lpfnHook = 钩子;
  if (!GetSaveFileNameW(&参数)) return std::nullopt;

  std::filesystem::path 文件(std::wstring(名.data()));
  if (!文件.has_extension()) {
    const DWORD i = 参数.nFilterIndex == 2 ? 1 : 0;
    文件 += 类型扩展名[i];
  }
  return 文件;
}

}  // namespace judgelog
