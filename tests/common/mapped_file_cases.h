#pragma once
// The mapping's cases, shared by the POSIX test and the Windows test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/mapped_file.h"

namespace judgelog::test {

inline void 映射文件的各种情形(const std::filesystem::path& 目录) {
  const auto 文件 = 目录 / "judgelog_mapped_file_test.jsonl";
  { std::ofstream(文件, std::ios::binary) << ""; }
  std::string 误;
  auto 空 = 映射文件(文件, &误);
  ASSERT_NE(空, nullptr) << 误;
  EXPECT_TRUE(空->字节().empty());

  // Written on by another while mapped: the old view keeps its bytes, a new
  // mapping has them all.
  std::ofstream 写(文件, std::ios::binary | std::ios::app);
  写 << "第一行\n" << std::flush;
  auto 前 = 映射文件(文件, &误);
  ASSERT_NE(前, nullptr) << 误;
  写 << "第二行\n" << std::flush;
  auto 后 = 映射文件(文件, &误);
  ASSERT_NE(后, nullptr) << 误;
  EXPECT_EQ(前->字节(), "第一行\n");
  EXPECT_EQ(后->字节(), "第一行\n第二行\n");
  写.close();
  前.reset();
  后.reset();
  空.reset();
  std::filesystem::remove(文件);

  误.clear();
  EXPECT_EQ(映射文件(目录 / "no-such-file.jsonl", &误), nullptr);
  EXPECT_FALSE(误.empty());
}

}  // namespace judgelog::test
