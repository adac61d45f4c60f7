#include "ui/input/save_dialog_win.h"

#include <commdlg.h>

#include <vector>

#include "common/text.h"

namespace judgelog {
namespace {

// Type pairs (shown text, pattern), each ended by a zero, the list by two.
constexpr wchar_t 类型表[] = L"文本 (*.txt)\0*.txt\0可重放会话 (*.jsonl)\0*.jsonl\0";
constexpr const wchar_t* 类型扩展名[] = {L".txt", L".jsonl"};

// Long enough for any path the system accepts with long-path support.
constexpr size_t 路径容量 = 32768;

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
  参数.Flags = OFN_EXPLORER | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
  if (!GetSaveFileNameW(&参数)) return std::nullopt;

  std::filesystem::path 文件(std::wstring(名.data()));
  if (!文件.has_extension()) {
    const DWORD i = 参数.nFilterIndex == 2 ? 1 : 0;
    文件 += 类型扩展名[i];
  }
  return 文件;
}

}  // namespace judgelog
