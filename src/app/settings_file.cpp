#include "app/settings_file.h"

#include <fstream>
#include <system_error>

#include "common/file_replace.h"

namespace judgelog {

设置 设置存档::载入() {
  if (文件_.empty()) return {};
  std::ifstream 入(文件_, std::ios::binary);
  if (!入) return {};
  std::string 文(设置文件上限 + 1, '\0');
  入.read(文.data(), static_cast<std::streamsize>(文.size()));
  文.resize(static_cast<size_t>(入.gcount()));
  if (文.size() > 设置文件上限) {
    // The line the limit cuts is unfinished: it ends at the last complete one.
    const size_t 尾 = 文.rfind('\n', 设置文件上限 - 1);
    文.resize(尾 == std::string::npos ? 0 : 尾 + 1);
  }
  已写_ = 文;
  设置 值 = 读设置(文);
  其他项_ = 值.其他项;
  return 值;
}

std::string 设置存档::存(设置 值) {
  if (文件_.empty()) return "不知设置文件放在哪里";
  值.其他项 = 其他项_;
  std::string 文 = 写设置(值);
  if (文 == 已写_) return {};
  std::error_code 码;
  std::filesystem::create_directories(文件_.parent_path(), 码);
  std::string 错 = 写入并替换(文件_, 文);
  if (错.empty()) 已写_ = std::move(文);
  return 错;
}

}  // namespace judgelog
