#include <windows.h>

#include "common/mapped_file.h"

namespace judgelog {
namespace {

class Win映射 final : public 映射视图 {
 public:
  Win映射(const void* 基, size_t 长) : 基_(基), 长_(长) {}
  ~Win映射() override {
    if (基_ != nullptr) UnmapViewOfFile(基_);
  }
  Win映射(const Win映射&) = delete;
  Win映射& operator=(const Win映射&) = delete;
  std::string_view 字节() const override { return {static_cast<const char*>(基_), 长_}; }

 private:
  const void* 基_;
  size_t 长_;
};

std::string 误文(DWORD 码) { return "系统错误 " + std::to_string(码); }

}  // namespace

std::shared_ptr<const 映射视图> 映射文件(const std::filesystem::path& 路径, std::string* 错误) {
  // Others may go on appending (the recorder) or even delete it meanwhile.
  HANDLE 文件 = CreateFileW(路径.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (文件 == INVALID_HANDLE_VALUE) {
    if (错误 != nullptr) *错误 = 误文(GetLastError());
    return nullptr;
  }
  LARGE_INTEGER 大小{};
  if (!GetFileSizeEx(文件, &大小)) {
    if (错误 != nullptr) *错误 = 误文(GetLastError());
    CloseHandle(文件);
    return nullptr;
  }
  const auto 长 = static_cast<size_t>(大小.QuadPart);
  if (长 == 0) {
    CloseHandle(文件);
    return std::make_shared<Win映射>(nullptr, 0);
  }
  // The mapping is of the size now, so bytes appended later stay outside it.
  HANDLE 映射 = CreateFileMappingW(文件, nullptr, PAGE_READONLY, 大小.HighPart, 大小.LowPart, nullptr);
  CloseHandle(文件);
  if (映射 == nullptr) {
    if (错误 != nullptr) *错误 = 误文(GetLastError());
    return nullptr;
  }
  const void* 基 = MapViewOfFile(映射, FILE_MAP_READ, 0, 0, 长);
  // The view keeps the mapping alive by itself.
  CloseHandle(映射);
  if (基 == nullptr) {
    if (错误 != nullptr) *错误 = 误文(GetLastError());
    return nullptr;
  }
  return std::make_shared<Win映射>(基, 长);
}

}  // namespace judgelog
