#include "common/byte_find.h"

#include <gtest/gtest.h>

#include <string>

namespace judgelog {
namespace {

struct 找字节案例 {
  const char* 名称;
  std::string 字节;
  char c;
  size_t 位;
};
class 找字节表 : public ::testing::TestWithParam<找字节案例> {};
TEST_P(找字节表, 得首个位置) { EXPECT_EQ(找字节(GetParam().字节, GetParam().c), GetParam().位); }
INSTANTIATE_TEST_SUITE_P(
    案例, 找字节表,
    ::testing::Values(找字节案例{"empty", "", '\n', std::string::npos},
                      找字节案例{"absent_over_blocks", std::string(40, 'a'), '\n', std::string::npos},
                      找字节案例{"first_of_several", std::string(20, 'a') + "\n\n" + std::string(20, '\n'), '\n', 20},
                      找字节案例{"zero_byte", std::string("ab\0c", 4), '\0', 2},
                      找字节案例{"high_byte_not_its_low_twin", "\x7F\x7F\xFF", '\xFF', 2},
                      找字节案例{"utf8_continuation_not_newline", "开仓\n", '\n', 6}),
    [](const auto& 例) { return std::string(例.param.名称); });

// Every length and position around the 16-byte steps, against the library's find.
TEST(找字节, 各长度各位置同标准库) {
  for (size_t 长 = 0; 长 <= 50; ++长) {
    for (size_t 位 = 0; 位 <= 长; ++位) {
      std::string s(长, 'x');
      if (位 < 长) s[位] = '\n';
      EXPECT_EQ(找字节(s, '\n'), s.find('\n')) << "length " << 长 << ", position " << 位;
    }
  }
}

}  // namespace
}  // namespace judgelog
