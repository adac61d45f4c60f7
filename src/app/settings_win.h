#pragma once
// Where the settings file lives and the window frame it remembers.
#include <windows.h>

#include <filesystem>
#include <optional>

#include "ui/layout/window_placement.h"

namespace judgelog {

// %APPDATA%\judgelog\judgelog.ini; empty when the variable is not set.
std::filesystem::path 设置文件路径();

// The window's outer frame as it stands when neither minimised nor
// maximised (the frame it returns to); nothing when it cannot be read.
std::optional<窗口框> 窗口常态框(HWND 窗口);

}  // namespace judgelog
