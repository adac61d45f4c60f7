#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "common/number_format.h"

namespace judgelog {
namespace {

struct 计数文案例 {
  const char* 名称;
  friend void PrintTo(const 计数文案例& 例, std::ostream* os) { *os << 例.名称; }
  int64_t n;
  const char* 文;
};

class 计数文表 : public ::testing::TestWithParam<计数文案例> {};

TEST_P(计数文表, 缩写) { EXPECT_EQ(计数文(GetParam().n), GetParam().文); }

INSTANTIATE_TEST_SUITE_P(
    案例, 计数文表,
    ::testing::Values(计数文案例{"negative_reads_zero", -5, "0"}, 计数文案例{"zero", 0, "0"},
                      计数文案例{"ring_full", 1000, "1000"}, 计数文案例{"largest_plain", 9999, "9999"},
                      计数文案例{"ten_thousand_without_decimal", 10000, "1万"},
                      计数文案例{"one_decimal", 12345, "1.2万"}, 计数文案例{"rounded_down_never_more", 19999, "1.9万"},
                      计数文案例{"just_below_ten_wan", 99999, "9.9万"}, 计数文案例{"ten_wan_whole", 100000, "10万"},
                      计数文案例{"whole_wan_rounded_down", 123456, "12万"},
                      计数文案例{"largest_wan", 99999999, "9999万"}, 计数文案例{"one_yi", 100000000, "1亿"},
                      计数文案例{"yi_one_decimal", 150000000, "1.5亿"},
                      计数文案例{"int64_max", INT64_MAX, "92233720368亿"}),
    [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
