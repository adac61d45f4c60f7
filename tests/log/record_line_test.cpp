#include "log/record_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "log/line_limits.h"
#include "log/line_time.h"
#include "log/message_encoder.h"

namespace judgelog {
namespace {

constexpr int64_t 读时 = 1772704800123;

入站消息 行消息(std::string 任务, std::vector<std::string> 文们, int64_t 时间 = 无行时间) {
  入站消息 m;
  m.LeiXing = "行";
  m.RenWuID = std::move(任务);
  m.ShiJian = 时间;
  for (std::string& t : 文们) m.PianDuan.push_back({std::move(t), "#FF0000"});
  return m;
}

入站消息 类型消息(std::string 类型, std::string 任务) {
  入站消息 m;
  m.LeiXing = std::move(类型);
  m.RenWuID = std::move(任务);
  return m;
}

// The record line made ahead and filled in by the writer must be, byte for
// byte, the message encoded whole with its read time and category: the
// index reads the time and category from the line's start.
TEST(记录行, 先备后填等于整条编码) {
  入站消息 上下文 = 类型消息("上下文", "T\"1\\");
  上下文.HuanCunURL = "10.0.0.5:6390";
  上下文.HuanCunMi = "s3cretPW";
  入站消息 状态 = 类型消息("状态", "T1");
  状态.YiKai = 3;
  状态.ShangXian = "10";
  struct 案 {
    const char* 名;
    入站消息 m;
  };
  const std::vector<案> 案们 = {
      {"read time", 行消息("T1", {"[开仓 BTC] ", "下单成功"})},
      {"own time", 行消息("T1", {"x"}, 1772733600250)},
      {"escaped task and text", 行消息("a\"b\\c\n", {"q\"uote\\ \t"})},
      // Control bytes deep in a long text, where a sixteen-byte scan looks.
      {"control bytes", 行消息("T1", {"0123456789abcdef colour \x1b[31m red \x1f\x1a end"})},
      {"no segments", 行消息("T1", {})},
      {"context", 上下文},
      {"status", 状态},
      {"clear", 类型消息("清空", "T9")},
  };
  for (const 案& c : 案们) {
    SCOPED_TRACE(c.名);
    const std::string 文 = 编码消息(c.m);
    消息解码器 解码器;
    ASSERT_TRUE(解码器.解码(文));
    记录批 批;
    ASSERT_TRUE(备记录(批, 解码器, 读时));
    ASSERT_EQ(批.条.size(), 1u);
    const 记录批::条目& e = 批.条[0];
    EXPECT_EQ(e.毫秒, 读时);
    const std::string_view 行 = 批.文(e);
    const std::string 任务 = 串内文(c.m.RenWuID);
    EXPECT_EQ(行.substr(e.任务起, e.任务长), 任务);
    std::string 出;
    写记录行(出, 行, e, 任务, 37);
    入站消息 期 = 解码器.消息();
    期.HuanCunMi.clear();  // the cache password never reaches the disk
    const bool 是行 = c.m.LeiXing == "行";
    EXPECT_EQ(出, 编码消息(期, 是行 ? 记录附注{读时, 37} : 记录附注{}) + "\n");
    // And the viewer reads the record line back as the message it was.
    消息解码器 回读;
    ASSERT_TRUE(回读.解码(std::string_view(出).substr(0, 出.size() - 1))) << 出;
    EXPECT_EQ(回读.消息().RenWuID, c.m.RenWuID);
    ASSERT_EQ(回读.消息().PianDuan.size(), c.m.PianDuan.size());
    for (size_t k = 0; k < c.m.PianDuan.size(); ++k) EXPECT_EQ(回读.消息().PianDuan[k].Wen, c.m.PianDuan[k].Wen);
  }
}

// A line without a task is filed under the current one: the writer's task
// takes the place of the empty one, quotes and escapes as the line needs.
TEST(记录行, 无任务的行填入当前任务) {
  消息解码器 解码器;
  ASSERT_TRUE(解码器.解码(编码消息(行消息("", {"继续"}))));
  记录批 批;
  ASSERT_TRUE(备记录(批, 解码器, 读时));
  std::string 出;
  写记录行(出, 批.文(批.条[0]), 批.条[0], 串内文("当前\"任务"), 1);
  EXPECT_EQ(出, 编码消息(行消息("当前\"任务", {"继续"}), {读时, 1}) + "\n");
}

// What the text says of the category: given by the caller, or read from the
// whole joined text when the caller's was cut short; types the record does
// not keep are left out.
TEST(记录行, 文类型与不记的类型) {
  消息解码器 解码器;
  const std::string 长文(每行字节上限, 'x');
  ASSERT_TRUE(解码器.解码(编码消息(行消息("T1", {长文, "[开仓] 下单成功"}))));
  记录批 批;
  ASSERT_TRUE(备记录(批, 解码器, 读时));
  EXPECT_EQ(批.条[0].文.附加, 看文类型(长文 + "[开仓] 下单成功").附加);
  const 文类型 给{类_平仓, 0};
  ASSERT_TRUE(备记录(批, 解码器, 读时, &给));
  EXPECT_EQ(批.条[1].文.自类型, 类_平仓);
  for (const char* 类型 : {"关闭", "未知"}) {
    ASSERT_TRUE(解码器.解码(编码消息(类型消息(类型, "T1"))));
    EXPECT_FALSE(备记录(批, 解码器, 读时)) << 类型;
  }
  EXPECT_EQ(批.条.size(), 2u);
}

}  // namespace
}  // namespace judgelog
