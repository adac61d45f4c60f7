#include "common/parse_integer.h"

#include <gtest/gtest.h>

#include <string>

namespace judgelog {
namespace {

struct 整数案例 {
  const char* 名称;
  std::string_view 文本;
  bool 成;
  int64_t 值 = 0;
};

class 读整数表 : public ::testing::TestWithParam<整数案例> {};

TEST_P(读整数表, 整段或不成) {
  const auto& 例 = GetParam();
  int64_t v = 0;
  EXPECT_EQ(读整数(例.文本, v), 例.成);
  if (例.成) {
    EXPECT_EQ(v, 例.值);
  }
}

INSTANTIATE_TEST_SUITE_P(
    案例, 读整数表,
    ::testing::Values(
        整数案例{"plain", "42", true, 42}, 整数案例{"minus", "-7", true, -7}, 整数案例{"plus", "+7", true, 7},
        整数案例{"zero", "0", true, 0}, 整数案例{"leading_zeros", "007", true, 7},
        整数案例{"max", "9223372036854775807", true, INT64_MAX},
        整数案例{"min", "-9223372036854775808", true, INT64_MIN}, 整数案例{"past_max", "9223372036854775808", false},
        整数案例{"empty", "", false}, 整数案例{"sign_only", "+", false}, 整数案例{"two_plus", "++1", false},
        整数案例{"two_minus", "--1", false}, 整数案例{"plus_then_minus", "+-1", false},
        整数案例{"plus_then_minus_zero", "+-0", false}, 整数案例{"minus_then_plus", "-+1", false},
        整数案例{"minus_zero", "-0", true, 0}, 整数案例{"plus_min", "+-9223372036854775808", false},
        整数案例{"minus_only", "-", false}, 整数案例{"space_before", " 1", false}, 整数案例{"space_after", "1 ", false},
        整数案例{"trailing_letter", "3x", false}, 整数案例{"fraction", "1.5", false}, 整数案例{"hex", "0x10", false}),
    [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
