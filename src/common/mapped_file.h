#pragma once
// A whole file mapped read-only into memory, shared by the readers that use
// it: a view taken stays valid while they hold it, even after the file grew
// and was mapped anew.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace judgelog {

class 映射视图 {
 public:
  virtual ~映射视图() = default;
  // The file's bytes as they were when it was mapped.
  virtual std::string_view 字节() const = 0;
};

// Maps the file as it is now (an empty file gives an empty view); null with
// the reason in 错误 when it cannot. POSIX natively, the Windows file mapping
// in mapped_file_win.cpp.
std::shared_ptr<const 映射视图> 映射文件(const std::filesystem::path& 路径, std::string* 错误);

// Bytes held in memory as a view (tests, small files).
std::shared_ptr<const 映射视图> 内存视图(std::string 字节);

}  // namespace judgelog
