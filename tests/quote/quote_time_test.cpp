#include "quote/quote_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "quote/leg_quotes.h"

namespace judgelog {
namespace {

using std::chrono::microseconds;
using std::chrono::seconds;

// The expectation goes through the platform's own local-time conversion.
// Where it refuses the year (the Windows C runtime converts only 1970 to
// 3000), the zone's rules of the same day 400·k years nearer stand for it:
// the calendar repeats exactly every 400 years (146,097 days).
时刻 本地(int 年, int 月, int 日, int 时, int 分, int 秒, int64_t 微秒 = 0) {
  for (int 移 : {0, 400, -400, 800, -800, 1200, 1600, 2000, -2400, -4000, -7200}) {
    std::tm tm{};
    tm.tm_year = 年 + 移 - 1900;
    tm.tm_mon = 月 - 1;
    tm.tm_mday = 日;
    tm.tm_hour = 时;
    tm.tm_min = 分;
    tm.tm_sec = 秒;
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    if (t != static_cast<std::time_t>(-1))
      return 时刻{seconds{t} - seconds{int64_t{移} / 400 * 146097 * 86400}} + microseconds{微秒};
  }
  ADD_FAILURE() << "no year the platform converts for " << 年;
  return {};
}

时刻 纪元秒(int64_t s, int64_t 微秒 = 0) { return 时刻{seconds{s}} + microseconds{微秒}; }

struct 时刻案例 {
  const char* 名称;
  const char* 文本;
  std::optional<时刻> (*期望)();  // computed when run, under the zone in force
};

#define 时(...) []() -> std::optional<时刻> { return __VA_ARGS__; }

const 时刻案例 时刻案例表[] = {
    {"layout1_point_three_digits", "2024-03-05 06:07:08.123", 时(本地(2024, 3, 5, 6, 7, 8, 123000))},
    {"layout1_comma_three_digits", "2024-03-05 06:07:08,123", 时(本地(2024, 3, 5, 6, 7, 8, 123000))},
    {"layout2_no_fraction", "2024-03-05 06:07:08", 时(本地(2024, 3, 5, 6, 7, 8))},
    {"layout2_one_digit_fraction", "2024-03-05 06:07:08.5", 时(本地(2024, 3, 5, 6, 7, 8, 500000))},
    {"layout2_long_fraction", "2024-03-05 06:07:08,123456789", 时(本地(2024, 3, 5, 6, 7, 8, 123456))},
    {"layout2_one_digit_hour", "2024-03-05 6:07:08", 时(本地(2024, 3, 5, 6, 7, 8))},
    {"layout3_utc", "2024-03-05T06:07:08Z", 时(纪元秒(1709618828))},
    {"layout3_plus_offset", "2024-03-05T06:07:08+08:00", 时(纪元秒(1709590028))},
    {"layout3_minus_offset", "2024-03-05T06:07:08-05:30", 时(纪元秒(1709638628))},
    {"layout3_fraction", "2024-03-05T06:07:08.25Z", 时(纪元秒(1709618828, 250000))},
    {"layout4_local", "2024-03-05T06:07:08", 时(本地(2024, 3, 5, 6, 7, 8))},
    {"layout4_fraction", "2024-03-05T06:07:08.007", 时(本地(2024, 3, 5, 6, 7, 8, 7000))},
    {"layout5_slashes", "2024/03/05 06:07:08", 时(本地(2024, 3, 5, 6, 7, 8))},
    {"layout5_fraction", "2024/03/05 06:07:08.9", 时(本地(2024, 3, 5, 6, 7, 8, 900000))},
    {"year_1_placeholder", "0001-01-01 00:00:00.000", 时(本地(1, 1, 1, 0, 0, 0))},
    {"year_1969", "1969-07-20 20:17:40", 时(本地(1969, 7, 20, 20, 17, 40))},
    {"last_second_of_1969", "1969-12-31 23:59:59", 时(本地(1969, 12, 31, 23, 59, 59))},
    {"year_3001", "3001-01-01T00:00:00", 时(本地(3001, 1, 1, 0, 0, 0))},
    {"year_9999_last_second", "9999/12/31 23:59:59.999999", 时(本地(9999, 12, 31, 23, 59, 59, 999999))},
    {"year_1_utc", "0001-01-01T00:00:00Z", 时(纪元秒(-62135596800))},
    {"year_9999_offset", "9999-12-31T23:59:59+08:00", 时(纪元秒(253402271999))},
    {"summer_date", "2024-07-15 12:00:00", 时(本地(2024, 7, 15, 12, 0, 0))},
    {"surrounding_space_trimmed", "  2024-03-05 06:07:08 \t", 时(本地(2024, 3, 5, 6, 7, 8))},
    {"ten_digits_seconds", "1709618828", 时(纪元秒(1709618828))},
    {"thirteen_digits_milliseconds", "1709618828123", 时(纪元秒(1709618828, 123000))},
    {"ten_to_the_twelve_is_seconds", "1000000000000", 时(纪元秒(1000000000000))},
    {"just_above_ten_to_the_twelve_is_ms", "1000000000001", 时(纪元秒(1000000000, 1000))},
    {"zero_is_the_epoch", "0", 时(纪元秒(0))},
    {"negative_seconds", "-5", 时(纪元秒(-5))},
    {"plus_sign", "+1709618828", 时(纪元秒(1709618828))},
    {"milliseconds_beyond_range", "9223372036854775807", 时(std::nullopt)},
    {"seconds_beyond_range", "-9223372036854775807", 时(std::nullopt)},
    {"empty", "", 时(std::nullopt)},
    {"spaces_only", "   ", 时(std::nullopt)},
    {"number_with_fraction", "1709618828.5", 时(std::nullopt)},
    {"layout1_two_digit_fraction_via_layout2", "2024-03-05 06:07:08.12", 时(本地(2024, 3, 5, 6, 7, 8, 120000))},
    {"trailing_point", "2024-03-05 06:07:08.", 时(std::nullopt)},
    {"day_out_of_month", "2024-02-30 06:07:08", 时(std::nullopt)},
    {"leap_day", "2024-02-29 06:07:08", 时(本地(2024, 2, 29, 6, 7, 8))},
    {"hour_24", "2024-03-05 24:00:00", 时(std::nullopt)},
    {"second_60", "2024-03-05 06:07:60", 时(std::nullopt)},
    {"one_digit_minute", "2024-03-05 06:7:08", 时(std::nullopt)},
    {"slashes_with_t", "2024/03/05T06:07:08", 时(std::nullopt)},
    {"offset_without_colon", "2024-03-05T06:07:08+0800", 时(std::nullopt)},
    {"lower_case_z", "2024-03-05T06:07:08z", 时(std::nullopt)},
    {"garbage", "soon", 时(std::nullopt)},
};

void 逐案核对(const char* 时区) {
  for (const auto& 例 : 时刻案例表) {
    SCOPED_TRACE(std::string(例.名称) + " in " + 时区);
    const std::optional<时刻> 得 = 解析报价时刻文本(例.文本);
    const std::optional<时刻> 望 = 例.期望();
    ASSERT_EQ(得.has_value(), 望.has_value());
    if (望) {
      EXPECT_EQ(得->time_since_epoch().count(), 望->time_since_epoch().count());
    }
  }
}

TEST(解析报价时刻, 本机时区下各案例) { 逐案核对("the machine's zone"); }

#ifndef _WIN32
// Natively the cases run again under zones other than the machine's: the
// layouts without an offset must follow the zone in force.
class 时区切换 {
 public:
  explicit 时区切换(const char* tz) {
    if (const char* 旧 = std::getenv("TZ")) 旧_ = 旧, 有旧_ = true;
    ::setenv("TZ", tz, 1);
    ::tzset();
  }
  ~时区切换() {
    if (有旧_) {
      ::setenv("TZ", 旧_.c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::string 旧_;
  bool 有旧_ = false;
};

TEST(解析报价时刻, 非UTC时区下各案例) {
  for (const char* tz : {"Asia/Shanghai", "America/New_York", "UTC"}) {
    时区切换 切(tz);
    逐案核对(tz);
  }
}

TEST(解析报价时刻, 上海时区下本地布局早于同字面的UTC八小时) {
  时区切换 切("Asia/Shanghai");
  EXPECT_EQ(解析报价时刻文本("2024-03-05 06:07:08"), 纪元秒(1709590028));
}
#endif

struct JSON时刻案例 {
  const char* 名称;
  const char* json;  // the member's value as JSON text; null: member absent
  std::optional<时刻> 期望;
};

class JSON报价时刻表 : public ::testing::TestWithParam<JSON时刻案例> {};

TEST_P(JSON报价时刻表, 按值的种类) {
  const auto& 例 = GetParam();
  rapidjson::Document d;
  if (例.json) d.Parse<rapidjson::kParseFullPrecisionFlag>(例.json, std::strlen(例.json));
  ASSERT_FALSE(d.HasParseError());
  EXPECT_EQ(解析报价时刻(例.json ? &d : nullptr), 例.期望);
}

INSTANTIATE_TEST_SUITE_P(
    案例, JSON报价时刻表,
    ::testing::Values(JSON时刻案例{"integer_seconds", "1709618828", 纪元秒(1709618828)},
                      JSON时刻案例{"integer_milliseconds", "1709618828123", 纪元秒(1709618828, 123000)},
                      JSON时刻案例{"number_with_fraction_is_none", "1709618828.5", std::nullopt},
                      JSON时刻案例{"text_seconds", "\"1709618828\"", 纪元秒(1709618828)},
                      JSON时刻案例{"rfc3339_text", "\"2024-03-05T06:07:08Z\"", 纪元秒(1709618828)},
                      JSON时刻案例{"null", "null", std::nullopt}, JSON时刻案例{"boolean", "true", std::nullopt},
                      JSON时刻案例{"object", "{}", std::nullopt}, JSON时刻案例{"absent", nullptr, std::nullopt}),
    [](const auto& 例) { return std::string(例.param.名称); });

}  // namespace
}  // namespace judgelog
