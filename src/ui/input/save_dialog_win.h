#pragma once
// The standard Save As dialog for "保存日志…", with the two file types.
#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

namespace judgelog {

// The chosen file, or nothing when the user cancels. A name typed without an
// extension gets the one of the type chosen in the dialog. The dialog opens
// in the folder when it is given (a folder that is gone leaves the choice to
// the dialog).
std::optional<std::filesystem::path> 另存为对话框(HWND 窗口, const std::string& 建议名,
                                                  const std::filesystem::path& 起始目录);

}  // namespace judgelog
