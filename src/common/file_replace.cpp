#include "common/file_replace.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace judgelog {
namespace {

constexpr char8_t 临时后缀[] = u8".保存中.tmp";  // UTF-8 whatever the system code page

std::string 路径文(const std::filesystem::path& p) {
  const std::u8string s = p.u8string();
  return std::string(s.begin(), s.end());
}

std::string 系统原因(int 错号) { return std::generic_category().message(错号); }

std::string 无法创建原因(const std::filesystem::path& 目标, const std::filesystem::path& 临时, int 错号) {
  const size_t 长 = 目标.u16string().size();
  if (长 > 目标路径上限()) return 路径过长说明(长);
  return "无法创建临时文件 " + 路径文(临时) + "：" + 系统原因(错号);
}

// A target that exists but may not be written; the rename would replace it
// on some systems and refuse it on others, so it is refused here first.
bool 只读(const std::filesystem::path& 目标) {
  std::error_code 码;
  const std::filesystem::file_status 态 = std::filesystem::status(目标, 码);
  if (码 || !std::filesystem::is_regular_file(态)) return false;
  return (态.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

}  // namespace

std::filesystem::path 临时文件名(const std::filesystem::path& 目标) {
  std::filesystem::path p = 目标;
  p += 临时后缀;
  return p;
}

size_t 目标路径上限() {
  static const size_t 后缀长 = std::filesystem::path(临时后缀).u16string().size();
  return 常规路径上限 - 后缀长;
}

std::string 路径过长说明(size_t 长度) {
  return "路径过长：" + std::to_string(长度) + " 个字符，最多 " + std::to_string(目标路径上限()) +
         " 个。请选一个较短的路径。";
}

std::string 写入并替换(const std::filesystem::path& 目标, std::string_view 内容) {
  if (目标.empty() || !目标.has_filename()) return "文件名为空";
  if (只读(目标)) return "文件只读，未保存：" + 路径文(目标);
  const std::filesystem::path 临时 = 临时文件名(目标);
  std::error_code 码;
  {
    std::ofstream 出(临时, std::ios::binary | std::ios::trunc);
    if (!出) return 无法创建原因(目标, 临时, errno);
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
