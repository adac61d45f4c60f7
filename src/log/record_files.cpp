#include "log/record_files.h"

#include <algorithm>
#include <system_error>

namespace judgelog {
namespace {

constexpr std::string_view 日文件后缀 = ".jsonl";

bool 取日文件日序(std::string_view 名, int64_t& 日) {
  if (名.size() != 10 + 日文件后缀.size() || !名.ends_with(日文件后缀)) return false;
  return 解析日期文(名.substr(0, 10), 日);
}

std::FILE* 打开追加(const std::filesystem::path& p) {
#ifdef _WIN32
  return _wfopen(p.c_str(), L"ab+");
#else
  return std::fopen(p.c_str(), "ab+");
#endif
}

}  // namespace

std::string 日文件名(const 本地时刻& t) { return 日期文(t) + std::string(日文件后缀); }

std::vector<std::string> 选出待删(std::vector<记录文件> 文件, int64_t 今日, std::string_view 当前, int64_t 保留天数,
                                  uint64_t 总上限) {
  struct 日文件 {
    int64_t 日;
    const 记录文件* 件;
  };
  std::vector<日文件> 日们;
  uint64_t 总 = 0;
  for (const 记录文件& f : 文件) {
    int64_t 日 = 0;
    if (!取日文件日序(f.名, 日)) continue;
    日们.push_back({日, &f});
    总 += f.字节;
  }
  std::sort(日们.begin(), 日们.end(), [](const 日文件& a, const 日文件& b) { return a.日 < b.日; });
  std::vector<std::string> 删;
  for (const 日文件& d : 日们) {
    if (d.件->名 == 当前) continue;
    if (今日 - d.日 > 保留天数 || 总 > 总上限) {
      删.push_back(d.件->名);
      总 -= d.件->字节;
    }
  }
  return 删;
}

目录记录盘::~目录记录盘() { 关(); }

void 目录记录盘::关() {
  if (文件_ != nullptr) std::fclose(文件_);
  文件_ = nullptr;
  开着名_.clear();
}

bool 目录记录盘::追加(const std::string& 名, std::string_view 字节) {
  if (文件_ == nullptr || 开着名_ != 名) {
    关();
    std::error_code 误;
    std::filesystem::create_directories(目录_, 误);
    文件_ = 打开追加(目录_ / 名);
    if (文件_ == nullptr) return false;
    开着名_ = 名;
    // A torn last line (a crash, a full disk) is ended here, so the next
    // record starts a line of its own.
    const bool 断尾 = std::fseek(文件_, -1, SEEK_END) == 0 && std::fgetc(文件_) != '\n';
    // A read and a write on one stream need a seek between them.
    std::fseek(文件_, 0, SEEK_END);
    if (断尾 && std::fputc('\n', 文件_) == EOF) {
      关();
      return false;
    }
  }
  const bool 好 = std::fwrite(字节.data(), 1, 字节.size(), 文件_) == 字节.size() && std::fflush(文件_) == 0;
  // After a failure the file is opened afresh next time, which ends the torn line.
  if (!好) 关();
  return 好;
}

std::vector<记录文件> 目录记录盘::列出() {
  std::vector<记录文件> 出;
  std::error_code 误;
  for (std::filesystem::directory_iterator it(目录_, 误), 尾; !误 && it != 尾; it.increment(误)) {
    std::error_code 误2;
    if (!it->is_regular_file(误2)) continue;
    const uint64_t 字节 = it->file_size(误2);
    if (误2) continue;
    const std::u8string 名8 = it->path().filename().u8string();
    出.push_back({std::string(名8.begin(), 名8.end()), 字节});
  }
  return 出;
}

void 目录记录盘::删除(const std::string& 名) {
  if (名 == 开着名_) 关();
  std::error_code 误;
  std::filesystem::remove(目录_ / 名, 误);
}

}  // namespace judgelog
