// Line times: the engine's "时间" (a local date-time text or Unix
// milliseconds), the fallback to the read time for anything else, and the
// texts the time column, copies and saved sessions show.
#include "log/line_time.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "app/handlers.h"
#include "log/inbound_message.h"
#include "log/message_encoder.h"
#include "support/intake_fixture.h"

namespace judgelog {
namespace {

// The expectation through the platform's own local-time conversion, so the
// cases hold in any zone.
int64_t 本地毫秒(int 年, int 月, int 日, int 时, int 分, int 秒, int 毫) {
  std::tm tm{};
  tm.tm_year = 年 - 1900, tm.tm_mon = 月 - 1, tm.tm_mday = 日;
  tm.tm_hour = 时, tm.tm_min = 分, tm.tm_sec = 秒, tm.tm_isdst = -1;
  return static_cast<int64_t>(std::mktime(&tm)) * 1000 + 毫;
}

TEST(行时间, 文本与数两种写法及坏值) {
  struct 例 {
    const char* 名;
    std::string 值;  // the JSON value of "时间"
    int64_t 期望;    // 无行时间: the line keeps its read time
  };
  const std::vector<例> 例表 = {
      {"local text", R"("2026-12-17 09:30:15.123")", 本地毫秒(2026, 12, 17, 9, 30, 15, 123)},
      {"text with spaces around", R"("  2026-01-02 23:59:59.999 ")", 本地毫秒(2026, 1, 2, 23, 59, 59, 999)},
      {"leap day", R"("2028-02-29 00:00:00.000")", 本地毫秒(2028, 2, 29, 0, 0, 0, 0)},
      {"Unix milliseconds", "1765963815123", 1765963815123},
      {"milliseconds with an exponent", "1.765963815123e12", 1765963815123},
      {"zero is the epoch", "0", 0},
      {"no milliseconds", R"("2026-12-17 09:30:15")", 无行时间},
      {"two digits of milliseconds", R"("2026-12-17 09:30:15.12")", 无行时间},
      {"ISO T separator", R"("2026-12-17T09:30:15.123")", 无行时间},
      {"month 13", R"("2026-13-17 09:30:15.123")", 无行时间},
      {"February 30", R"("2026-02-30 09:30:15.123")", 无行时间},
      {"hour 24", R"("2026-12-17 24:00:00.000")", 无行时间},
      {"second 60", R"("2026-12-17 09:30:60.000")", 无行时间},
      {"before the epoch", R"("1969-12-31 23:59:59.999")", 无行时间},
      {"a word", R"("yesterday")", 无行时间},
      {"empty text", R"("")", 无行时间},
      {"negative milliseconds", "-1", 无行时间},
      {"a fraction of a millisecond", "1765963815123.5", 无行时间},
      {"past year 9999", "253402300800000", 无行时间},
      {"beyond a double", "1e400", 无行时间},
      {"true", "true", 无行时间},
      {"null", "null", 无行时间},
      {"an object", R"({"秒":1})", 无行时间},
      {"an array", "[1,2]", 无行时间},
  };
  for (const 例& e : 例表) {
    SCOPED_TRACE(e.名);
    入站消息 m;
    const std::string 行 = R"({"类型":"行","时间":)" + e.值 + R"(,"片段":[{"文":"x","色":"#FFFFFF"}]})";
    ASSERT_TRUE(解码消息(行, m)) << "a bad time never costs the line";
    EXPECT_EQ(m.ShiJian, e.期望);
    ASSERT_EQ(m.PianDuan.size(), 1u);
    EXPECT_EQ(行时刻(m, 42), e.期望 == 无行时间 ? 42 : e.期望);
  }
}

TEST(行时间, 键不计大小写且只在消息上算数) {
  入站消息 m;
  ASSERT_TRUE(解码消息(R"({"类型":"行","片段":[{"文":"x","时间":"2026-12-17 09:30:15.123"}]})", m));
  EXPECT_EQ(m.ShiJian, 无行时间) << "a segment's 时间 is an unknown key";
  ASSERT_TRUE(解码消息(R"({"时间":5,"时间":"bad"})", m));
  EXPECT_EQ(m.ShiJian, 无行时间) << "a key given twice takes its later value";
  消息解码器 d;
  ASSERT_TRUE(d.解码(R"({"类型":"行","时间":7})"));
  ASSERT_TRUE(d.解码(R"({"类型":"行"})"));
  EXPECT_EQ(d.记录().ShiJian, 无行时间) << "a reused decoder forgets the last line's time";
}

TEST(行时间, 列文与全文按本地时间且全文读回原值) {
  const int64_t ms = 本地毫秒(2026, 3, 4, 5, 6, 7, 89);
  EXPECT_EQ(时间列文(ms), "05:06:07.089");
  EXPECT_EQ(时间列前缀(ms), "05:06:07.089 ");
  EXPECT_EQ(行时间全文(ms), "2026-03-04 05:06:07.089");
  for (const int64_t t : {int64_t{0}, int64_t{1765963815123}, 本地毫秒(2026, 12, 31, 23, 59, 59, 999)})
    EXPECT_EQ(解析行时间文(行时间全文(t)), t) << t;
}

TEST(行时间, 行路径取消息的时间否则取读到的时刻) {
  test::测试应用 a;
  a.送(R"({"类型":"行","时间":"2026-12-17 09:30:15.123","片段":[{"文":"甲","色":"#FFFFFF"}]})");
  const int64_t 前 = 现在毫秒();
  a.送(test::行消息("乙"));
  a.送(R"({"类型":"行","时间":"坏","片段":[{"文":"丙","色":"#FFFFFF"}]})");
  const int64_t 后 = 现在毫秒();
  auto 态 = a.日志();
  ASSERT_EQ(态->活.环数, 3);
  EXPECT_EQ(态->取行(0)->时间, 本地毫秒(2026, 12, 17, 9, 30, 15, 123));
  for (int k = 1; k < 3; ++k) {
    EXPECT_GE(态->取行(k)->时间, 前) << k;
    EXPECT_LE(态->取行(k)->时间, 后) << k;
  }
}

TEST(行时间, 编码的行消息带时间且解码回原值) {
  入站消息 m;
  m.LeiXing = "行";
  m.ShiJian = 1765963815123;
  m.PianDuan = {{"x", "#FFFFFF"}};
  入站消息 回;
  ASSERT_TRUE(解码消息(编码消息(m), 回));
  EXPECT_EQ(回.ShiJian, m.ShiJian);
  EXPECT_EQ(编码消息(m, {42, -1}), 编码消息(m)) << "the day record writes the line's own time";
  m.ShiJian = 无行时间;
  EXPECT_EQ(编码消息(m).find("时间"), std::string::npos) << "no time, no member";
  ASSERT_TRUE(解码消息(编码消息(m, {1765963815123, -1}), 回));
  EXPECT_EQ(回.ShiJian, 1765963815123) << "else the moment it was read";
}

}  // namespace
}  // namespace judgelog
