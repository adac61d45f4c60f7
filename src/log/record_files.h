#pragma once
// The recorder's day files: their names, which of them to delete, and the
// thin seam to the folder that holds them.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/local_time.h"

namespace judgelog {

// Days of record kept besides today's, and the most all day files may hold
// together: a busy day is a few hundred MiB, so two weeks fit in most cases
// and a storm cannot fill the disk.
inline constexpr int64_t 记录保留天数 = 14;
inline constexpr uint64_t 记录总字节上限 = uint64_t{2} << 30;

// "YYYY-MM-DD.jsonl" of a local date.
std::string 日文件名(const 本地时刻& t);

struct 记录文件 {
  std::string 名;
  uint64_t 字节 = 0;
};

// The day files to delete, oldest first: those more than 保留天数 days before
// 今日 (a 日序), then, while all of them together hold more than 总上限, the
// oldest others. The file being written (当前) is never chosen; names that are
// not day files are left alone.
std::vector<std::string> 选出待删(std::vector<记录文件> 文件, int64_t 今日, std::string_view 当前,
                                  int64_t 保留天数 = 记录保留天数, uint64_t 总上限 = 记录总字节上限);

// Where the day files live; a fake in the tests stands for a failing disk.
class 记录盘 {
 public:
  virtual ~记录盘() = default;
  // Appends whole lines to the named file (made when missing) and flushes
  // them. A file whose last line was torn by an earlier failure gets a line
  // feed first, so that the torn line costs only itself. False when not all
  // was written.
  virtual bool 追加(const std::string& 名, std::string_view 字节) = 0;
  virtual std::vector<记录文件> 列出() = 0;
  virtual void 删除(const std::string& 名) = 0;
};

// A folder on disk, made when first written to.
class 目录记录盘 : public 记录盘 {
 public:
  explicit 目录记录盘(std::filesystem::path 目录) : 目录_(std::move(目录)) {}
  ~目录记录盘() override;
  目录记录盘(const 目录记录盘&) = delete;
  目录记录盘& operator=(const 目录记录盘&) = delete;

  bool 追加(const std::string& 名, std::string_view 字节) override;
  std::vector<记录文件> 列出() override;
  void 删除(const std::string& 名) override;

 private:
  void 关();
  std::filesystem::path 目录_;
  std::string 开着名_;
  std::FILE* 文件_ = nullptr;
};

}  // namespace judgelog
