// POSIX side of the file mapping; the Windows side is mapped_file_win.cpp.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/mapped_file.h"

namespace judgelog {
namespace {

class Posix映射 final : public 映射视图 {
 public:
  Posix映射(void* 基, size_t 长) : 基_(基), 长_(长) {}
  ~Posix映射() override {
    if (长_ > 0) munmap(基_, 长_);
  }
  Posix映射(const Posix映射&) = delete;
  Posix映射& operator=(const Posix映射&) = delete;
  std::string_view 字节() const override { return {static_cast<const char*>(基_), 长_}; }

 private:
  void* 基_;
  size_t 长_;
};

}  // namespace

std::shared_ptr<const 映射视图> 映射文件(const std::filesystem::path& 路径, std::string* 错误) {
  const int fd = open(路径.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (错误 != nullptr) *错误 = std::strerror(errno);
    return nullptr;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0) {
    if (错误 != nullptr) *错误 = std::strerror(errno);
    close(fd);
    return nullptr;
  }
  const auto 长 = static_cast<size_t>(st.st_size);
  void* 基 = nullptr;
  if (长 > 0) {
    基 = mmap(nullptr, 长, PROT_READ, MAP_SHARED, fd, 0);
    if (基 == MAP_FAILED) {
      if (错误 != nullptr) *错误 = std::strerror(errno);
      close(fd);
      return nullptr;
    }
    // Read front to back: ask for read-ahead.
    madvise(基, 长, MADV_SEQUENTIAL);
  }
  close(fd);
  return std::make_shared<Posix映射>(基, 长);
}

}  // namespace judgelog
#endif
