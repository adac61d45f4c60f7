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

// Empty on success; otherwise the reason, and the target is untouched and no
// temporary file is left behind.
std::string 写入并替换(const std::filesystem::path& 目标, std::string_view 内容);

}  // namespace judgelog
