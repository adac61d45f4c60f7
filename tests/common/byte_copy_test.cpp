#include "common/byte_copy.h"

#include <gtest/gtest.h>

#include <string>

namespace judgelog {
namespace {

// Every length around the short copies' steps: exactly the n bytes arrive,
// and the bytes after them stay as they were.
TEST(拷字节, 各长度只写其字节) {
  std::string 源;
  for (int i = 0; i < 40; ++i) 源 += static_cast<char>('a' + i % 26);
  for (size_t 长 = 0; 长 <= 34; ++长) {
    std::string 目(40, '#');
    拷字节(目.data(), 源.data(), 长);
    EXPECT_EQ(目.substr(0, 长), 源.substr(0, 长)) << "length " << 长;
    EXPECT_EQ(目.substr(长), std::string(40 - 长, '#')) << "length " << 长;
  }
}

}  // namespace
}  // namespace judgelog
