#include "quote/price_digits.h"

#include <gtest/gtest.h>

#include <ostream>

namespace judgelog {
namespace {

struct 价对案例 {
  const char* 名称;
  friend void PrintTo(const 价对案例& 例, std::ostream* os) { *os << 例.名称; }
  double 买, 卖;
  int 买记录位数, 卖记录位数;
  const char* 买文;
  const char* 卖文;
};

class 买卖价位数 : public ::testing::TestWithParam<价对案例> {};

TEST_P(买卖价位数, 不把差别舍掉) {
  const auto& 例 = GetParam();
  EXPECT_EQ(定买卖价文(例.买, 例.卖, 例.买记录位数, 例.卖记录位数), (买卖价文{例.买文, 例.卖文}));
}

INSTANTIATE_TEST_SUITE_P(
    案例, 买卖价位数,
    ::testing::Values(
        // The magnitude's digits where they already tell the prices apart.
        价对案例{"below_10_four_digits", 1.23456, 1.2347, 0, 0, "1.2346", "1.2347"},
        价对案例{"below_100_three_digits", 12.3456, 12.3467, 0, 0, "12.346", "12.347"},
        价对案例{"from_100_two_digits", 65012.5, 65013.1, 0, 0, "65012.50", "65013.10"},
        价对案例{"equal_prices_stay_at_the_magnitude", 1.5, 1.5, 0, 0, "1.5000", "1.5000"},
        // Pairs that used to look equal.
        价对案例{"below_10_differing_in_the_5th", 1.23451, 1.23454, 0, 0, "1.23451", "1.23454"},
        价对案例{"below_100_differing_in_the_4th", 12.3451, 12.3454, 0, 0, "12.3451", "12.3454"},
        价对案例{"from_100_differing_in_the_3rd", 65012.501, 65012.504, 0, 0, "65012.501", "65012.504"},
        价对案例{"differing_in_the_7th", 0.5000001, 0.5000004, 0, 0, "0.5000001", "0.5000004"},
        价对案例{"rounding_to_the_same_next_width", 9.99996, 9.99997, 0, 0, "9.99996", "9.99997"},
        价对案例{"straddling_10_reads_the_same", 9.99996, 10.00004, 0, 0, "9.99996", "10.00004"},
        价对案例{"rounding_up_to_10_already_tells_apart", 9.99994, 9.99996, 0, 0, "9.9999", "10.0000"},
        // Beyond 8 digits nothing more is added.
        价对案例{"differing_beyond_8_digits", 1.000000001, 1.000000002, 0, 0, "1.00000000", "1.00000000"},
        // The record's own digits are kept, for each side by itself.
        价对案例{"record_writes_6_digits", 1.234567, 1.3, 6, 1, "1.234567", "1.3000"},
        价对案例{"record_digits_beyond_8_held_at_8", 1.123456789, 1.2, 12, 0, "1.12345679", "1.2000"},
        价对案例{"record_with_fewer_digits_keeps_the_magnitude", 65012.5, 65013, 1, 0, "65012.50", "65013.00"},
        // A missing side (0) never forces digits on the other.
        价对案例{"missing_bid", 0, 1.23456, 0, 0, "0.0000", "1.2346"}),
    [](const auto& 例) { return std::string(例.param.名称); });

TEST(记录小数位数, 数点后的数字) {
  struct 例 {
    const char* 文;
    int 位数;
  } 例表[] = {{"65012.50", 2}, {"1", 0}, {"", 0}, {"1.", 0}, {".5", 1}, {"1.23456789012", 8}, {"1.25e-3", 2}};
  for (const 例& e : 例表) EXPECT_EQ(记录小数位数(e.文), e.位数) << e.文;
}

}  // namespace
}  // namespace judgelog
