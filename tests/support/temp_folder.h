#pragma once
// A fresh, empty folder in the temporary directory named after the running
// test, so tests that CTest runs side by side never share one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace judgelog::test {

inline std::filesystem::path 测试临时夹(const std::string& 前缀) {
  const auto* 信息 = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string 名 = 前缀 + "-" + 信息->test_suite_name() + "." + 信息->name();
  for (char& c : 名)
    if (c == '/' || c == '\\') c = '_';  // parameterised names carry slashes
  const auto 夹 = std::filesystem::temp_directory_path() /
                  std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(名.c_str())));
  std::filesystem::remove_all(夹);
  std::filesystem::create_directories(夹);
  return 夹;
}

}  // namespace judgelog::test
