#pragma once
// Writing a whole file so that readers see either the old file or the new
// one: the bytes go to a temporary file beside the target, which is then
// renamed over it.
#include <filesystem>
#include <string>
#include <string_view>

namespace judgelog {

// The temporary file used for the target: same folder, so the rename never
// crosses volumes.
std::filesystem::path 临时文件名(const std::filesystem::path& 目标);

// Without long-path support the system takes no path longer than this
// (MAX_PATH less its terminating zero), whatever the folder.
inline constexpr size_t 常规路径上限 = 259;
// The longest target whose temporary file still fits within that, in UTF-16
// units.
size_t 目标路径上限();
// What a user is told about a target path of that many UTF-16 units that is
// too long.
std::string 路径过长说明(size_t 长度);

// Empty on success; otherwise the reason, and the target is untouched and no
// temporary file is left behind. A read-only target is refused before
// anything is written.
std::string 写入并替换(const std::filesystem::path& 目标, std::string_view 内容);

}  // namespace judgelog
