#pragma once
// "打开记录…": a session file picked in the open dialog (starting in the
// recording folder) shown in a top-level window of its own. Each window owns
// its state; several may be open, and closing one leaves the others.
#include <windows.h>

#include <filesystem>

namespace judgelog {

// The dialog, then the window; nothing when the user cancels.
void 打开记录命令(HWND 属主);

// A history window for the file; false when the window cannot be made.
bool 打开历史窗口(const std::filesystem::path& 文件);

}  // namespace judgelog
