#include "mapped_file_cases.h"

namespace judgelog {
namespace {

TEST(映射文件, 空文件_追加后新映射见新字节_旧映射不变_无此文件) {
  test::映射文件的各种情形(std::filesystem::temp_directory_path());
}

}  // namespace
}  // namespace judgelog
