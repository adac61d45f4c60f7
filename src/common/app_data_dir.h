#pragma once
// Where the viewer keeps what it writes on its own: the user's local
// application data folder (Windows only; the native build has no program).
#include <filesystem>

namespace judgelog {

// %LOCALAPPDATA%\judgelog\sessions; the working folder's "sessions" when the
// variable is missing.
std::filesystem::path 记录目录();

}  // namespace judgelog
