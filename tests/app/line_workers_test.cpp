// Lines made ready on worker threads and stored by the pipe thread in read
// order give exactly what the single-threaded batch gives: the same stored
// lines, types and order, the same effects of the other messages between
// them, the same day's record, no line lost or doubled, however the stream
// is cut into reads. Also meant for ThreadSanitizer (preset native-tsan).
#include "app/line_workers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/intake_snapshot.h"
#include "app/line_framer.h"
#include "app/message_router.h"
#include "log/message_encoder.h"
#include "support/intake_fixture.h"

namespace judgelog {
namespace {

using test::上下文消息;
using test::测试应用;
using test::状态消息;
using test::行消息;

// A test application that records the day: the record's lines without their
// read times, which differ from run to run.
struct 录应用 {
  测试应用 a;
  test::收集盘 盘;
  会话记录器 记{盘, a.应用.选项.记录到磁盘.值};
  录应用() { a.应用.记录 = &记; }
  std::vector<std::string> 记录() {
    记.写一轮();
    std::vector<std::string> r;
    std::istringstream in(盘.全);
    for (std::string l; std::getline(in, l);) {
      入站消息 m;
      if (!解码消息(l, m)) {
        r.push_back("? " + l);
        continue;
      }
      m.ShiJian = INT64_MIN;
      r.push_back(编码消息(m));
    }
    return r;
  }
};

// How a stream is cut into reads, and how often the pipe goes idle between
// them (the pipe thread then stores everything before it waits).
struct 切法 {
  const char* 名;
  size_t 最短, 最长;  // bytes per read, drawn evenly
  int 歇每;           // idle after about one read in this many; 0: only at the end
};

const 切法 切法表[] = {
    {"one_byte_reads", 1, 1, 5000},
    {"short_reads_cutting_utf8_and_lines", 1, 300, 40},
    {"medium_reads", 500, 5000, 8},
    {"full_64k_reads", 64 * 1024, 64 * 1024, 0},
    // As the pipe's reads: each is cut into several chunks while it is framed.
    {"full_256k_reads", 256 * 1024, 256 * 1024, 0},
    {"mixed_reads_idle_after_each", 1, 70 * 1024, 1},
};

// The pipe thread's work through the workers, as the pipe server drives it.
void 经工人(录应用& r, const std::string& 流, const 切法& 切, size_t 工人数, uint32_t 种子) {
  std::mt19937 随(种子);
  并行消息批 批(r.a.应用, 工人数);
  行分帧器 帧([&](std::string_view l) { 批.收(l); });
  for (size_t 起 = 0; 起 < 流.size();) {
    const size_t n = std::min(流.size() - 起, std::uniform_int_distribution<size_t>(切.最短, 切.最长)(随));
    帧.喂入(流.data() + 起, n);
    起 += n;
    批.读完();
    // Quiet: everything stored, or, as the pipe thread does, one step at a time.
    if (切.歇每 > 0 && 随() % 切.歇每 == 0) {
      if (随() % 2) {
        批.齐();
      } else {
        批.歇一步();
      }
    }
  }
  批.齐();
}

// The single-threaded batch, one read at a time.
void 经单线程(录应用& r, const std::string& 流, const 切法& 切, uint32_t 种子) {
  std::mt19937 随(种子);
  行分帧器 帧([&](std::string_view l) { r.a.批.处理(r.a.应用, l); });
  for (size_t 起 = 0; 起 < 流.size();) {
    const size_t n = std::min(流.size() - 起, std::uniform_int_distribution<size_t>(切.最短, 切.最长)(随));
    帧.喂入(流.data() + 起, n);
    起 += n;
    r.a.批.提交(r.a.应用);
  }
}

// Random messages of every kind: lines of several tasks whose texts make the
// types inherit, task switches, clears, status messages, undecodable and
// blank lines, CJK and four-byte characters cut anywhere by the reads.
std::string 随机流(uint32_t 种子, int 条数, int 任务数) {
  std::mt19937 随(种子);
  const char* 文们[] = {
      "[开仓 BTCUSDT] 下单成功", "平仓成功", "价差不符合 样本 48/50", "失败 😀 重试", "成功 过滤", "[平仓] 已平仓",
      "普通的一行 ≥ 阈值",       "l"};
  auto 任务 = [&] { return 随() % 3 == 0 ? std::string() : "T" + std::to_string(随() % 任务数); };
  std::string s = 随() % 2 ? "\xEF\xBB\xBF" : "";
  for (int i = 0; i < 条数; ++i) {
    const uint32_t k = 随() % 100;
    if (k < 70) {
      std::vector<std::string> 段;
      for (uint32_t n = 1 + 随() % 4; n > 0; --n) 段.push_back(std::string(文们[随() % 8]) + std::to_string(i));
      s += 行消息(段, 随() % 4 == 0 ? 任务() : "");
    } else if (k < 78) {
      s += 上下文消息(任务(), "标题" + std::to_string(i));
    } else if (k < 82) {
      s += R"({"类型":"清空"})";
    } else if (k < 88) {
      // Statuses come in runs, some another task's, some with no text.
      for (uint32_t n = 1 + 随() % 4; n > 0; --n) {
        const bool 无文 = 随() % 5 == 0;
        s += 状态消息(无文 ? "-1" : std::to_string(随() % 9), 无文 ? "" : "9", 随() % 3 == 0 ? 任务() : "");
        if (n > 1) s += "\n";
      }
    } else if (k < 93) {
      s += std::string(R"({"类型":"行","片段":[{"文":"断)", 1 + 随() % 20);  // cut: undecodable
    } else if (k < 96) {
      s += "   \t";
    } else {
      s += R"({"类型":"未知"})";
    }
    s += 随() % 10 == 0 ? "\r\n" : "\n";
  }
  return s;
}

std::string 读文件(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

struct 流例 {
  std::string 名;
  std::string 流;
};

std::vector<流例> 流例表() {
  std::vector<流例> v;
  const std::filesystem::path 根 = JUDGELOG_SOURCE_DIR;
  for (const auto& e : std::filesystem::directory_iterator(根 / "tools/samples"))
    v.push_back({e.path().filename().string(), 读文件(e.path())});
  v.push_back({"random_mix", 随机流(1, 3000, 3)});
  v.push_back({"random_many_tasks", 随机流(2, 3000, 40)});
  return v;
}

TEST(并行消息批, 与单线程批所得相同) {
  for (const 流例& 例 : 流例表()) {
    for (const 切法& 切 : 切法表) {
      for (const size_t 工人数 : {1u, 3u}) {
        SCOPED_TRACE(例.名 + " / " + 切.名 + " / workers " + std::to_string(工人数));
        录应用 单, 并;
        经单线程(单, 例.流, 切, 7);
        经工人(并, 例.流, 切, 工人数, 7);
        EXPECT_EQ(test::照(并.a), test::照(单.a));
        const std::vector<std::string> 单录 = 单.记录();
        EXPECT_FALSE(单录.empty());
        EXPECT_EQ(并.记录(), 单录);
      }
    }
  }
}

// A full ring lets lines go while workers make later ones ready: every line
// is stored once, in order, and lines held elsewhere stay as they were.
TEST(并行消息批, 满环时不丢不重) {
  测试应用 a;
  {
    并行消息批 批(a.应用, 3);
    批.收(行消息("held"));
    批.齐();
    const 行指针 拿着 = a.日志()->取行(0);
    for (int i = 0; i < 5000; ++i) {
      批.收(行消息(std::to_string(i)));
      if (i % 97 == 0) 批.读完();
    }
    批.齐();
    EXPECT_EQ(test::行文(*拿着), "held");
  }
  auto s = a.日志();
  EXPECT_EQ(s->活.下次序, 5001);
  for (int64_t i = 0; i < s->活.环数; ++i)
    EXPECT_EQ(test::行文(*s->取行(i)), std::to_string(5000 - s->活.环数 + i)) << i;
}

// The lines the ring lets go wait to be filled again, but a chunk of many
// lines keeps no more of them than the single-threaded batch would.
TEST(并行消息批, 挤出的行至多留批上限条) {
  测试应用 a;
  并行消息批 批(a.应用, 2);
  for (int i = 0; i < 环容量; ++i) 批.收(行消息("old"));
  批.齐();
  std::vector<std::weak_ptr<const 日志行>> 旧;
  for (int64_t i = 0; i < 环容量; ++i) 旧.push_back(a.日志()->取行(i));
  // Well over 批上限 lines, yet few enough bytes for a single chunk.
  constexpr int 新行数 = 600;
  static_assert(新行数 > static_cast<int>(批上限));
  ASSERT_LT(新行数 * (行消息("new").size() + 1), 块上限);
  for (int i = 0; i < 新行数; ++i) 批.收(行消息("new"));
  批.齐();
  // The oldest 新行数 were let go; the rest are still in the ring.
  size_t 还在 = 0;
  for (int i = 0; i < 新行数; ++i) 还在 += !旧[i].expired();
  EXPECT_LE(还在, 批上限);
}

TEST(并行消息批, 存后回调见到已存的行) {
  测试应用 a;
  std::vector<int64_t> 见到;
  并行消息批 批(a.应用, 2, [&] { 见到.push_back(a.日志()->活.下次序); });
  批.收(行消息("a"));
  批.收(行消息("b"));
  批.齐();
  ASSERT_FALSE(见到.empty());
  EXPECT_EQ(见到.back(), 2);
  批.读完();  // a read that completed no chunk still tells
  EXPECT_EQ(见到.back(), 2);
  EXPECT_GE(见到.size(), 2u);
}

TEST(并行消息批, 暂停时只计数) {
  测试应用 a;
  a.应用.暂停.暂停 = 1;
  {
    并行消息批 批(a.应用, 3);
    for (int i = 0; i < 7; ++i) 批.收(行消息("x"));
    批.齐();
  }
  EXPECT_EQ(a.应用.暂停.忽略数, 7);
  EXPECT_EQ(a.日志()->活.环数, 0);
}

TEST(并行消息批, 工人数目留一个处理器给管道线程) {
  const struct {
    const char* 名;
    unsigned 处理器;
    size_t 工人;
  } 例表[] = {{"unknown", 0, 1}, {"one", 1, 1}, {"two", 2, 1}, {"four", 4, 3}, {"many", 64, 3}};
  for (const auto& 例 : 例表) EXPECT_EQ(工人数目(例.处理器), 例.工人) << 例.名;
}

}  // namespace
}  // namespace judgelog
