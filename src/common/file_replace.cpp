#include "common/file_replace.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace judgelog {
namespace {

std::string 路径文(const std::filesystem::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

std::string 系统原因(int 错号) { return std::generic_category().message(错号); }

}  // namespace

std::filesystem::path 临时文件名(const std::filesystem::path& 目标) {
  std::filesystem::path p = 目标;
  p += u8".保存中.tmp";  // UTF-8 whatever the system code page
  return p;
}

std::string 写入并替换(const std::filesystem::path& 目标, std::string_view 内容) {
  if (目标.empty() || !目标.has_filename()) return "文件名为空";
  const std::filesystem::path 临时 = 临时文件名(目标);
  std::error_code 码;
  {
    std::ofstream 出(临时, std::ios::binary | std::ios::trunc);
    if (!出) return "无法创建临时文件 " + 路径文(临时) + "：" + 系统原因(errno);
    出.write(内容.data(), static_cast<std::streamsize>(内容.size()));
    出.close();  // closing flushes: a full disk shows here
    if (!出) {
      const int 错号 = errno;
      std::filesystem::remove(临时, 码);
      return "写入临时文件失败 " + 路径文(临时) + "：" + 系统原因(错号);
    }
  }
  std::filesystem::rename(临时, 目标, 码);
  if (码) {
    std::error_code 忽略;
    std::filesystem::remove(临时, 忽略);
    return "无法写入 " + 路径文(目标) + "：" + 码.message();
  }
  return {};
}

}  // namespace judgelog
