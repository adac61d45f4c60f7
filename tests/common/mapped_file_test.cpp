// The POSIX mapping; the Windows one is tested in mapped_file_win_test.cpp.
#ifndef _WIN32
#include "mapped_file_cases.h"

namespace judgelog {
namespace {

TEST(映射文件, 空文件_追加后新映射见新字节_旧映射不变_无此文件) {
  test::映射文件的各种情形(std::filesystem::temp_directory_path());
}

TEST(映射文件, 内存视图) { EXPECT_EQ(内存视图("abc")->字节(), "abc"); }

}  // namespace
}  // namespace judgelog
#endif
