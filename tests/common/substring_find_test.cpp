#include "common/substring_find.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "common/text.h"

namespace judgelog {
namespace {

TEST(找串, 与标准库的查找一致) {
  // Small alphabets make many near matches; lengths cross the 16-byte blocks.
  std::mt19937 r(5);
  for (int 轮 = 0; 轮 < 3000; ++轮) {
    std::string 文(r() % 80, 'a');
    for (char& c : 文) c = static_cast<char>('a' + r() % 3);
    std::string 词(1 + r() % 5, 'a');
    for (char& c : 词) c = static_cast<char>('a' + r() % 3);
    const size_t 起 = r() % (文.size() + 2);
    EXPECT_EQ(找串(文, 词, 起), 文.find(词, 起)) << 文 << " / " << 词 << " @" << 起;
  }
}

TEST(找串, 边界) {
  struct 例 {
    const char* 名;
    std::string 文, 词;
    size_t 起, 期望;
  };
  const 例 例们[] = {
      {"空词在起点", "abc", "", 1, 1},
      {"起点越界", "abc", "a", 4, std::string_view::npos},
      {"词比文长", "ab", "abc", 0, std::string_view::npos},
      {"在末尾", std::string(40, 'x') + "对冲完成", "对冲完成", 0, 40},
      {"含零字节", std::string("a\0b\0c", 5), std::string("\0c", 2), 0, 3},
  };
  for (const 例& e : 例们) EXPECT_EQ(找串(e.文, e.词, e.起), e.期望) << e.名;
}

// The plain reading: every position compared byte by byte, folded when case
// does not count.
size_t 朴素找(std::string_view 文, std::string_view 词, bool 折, size_t 起, size_t 止, bool 反) {
  const auto 在 = [&](size_t i) {
    for (size_t k = 0; k < 词.size(); ++k)
      if ((折 ? ASCII小写(文[i + k]) : 文[i + k]) != (折 ? ASCII小写(词[k]) : 词[k])) return false;
    return true;
  };
  if (词.size() > 止 || 起 > 止 - 词.size()) return std::string_view::npos;
  if (!反) {
    for (size_t i = 起; i + 词.size() <= 止; ++i)
      if (在(i)) return i;
  } else {
    for (size_t i = 止 - 词.size() + 1; i-- > 起;)
      if (在(i)) return i;
  }
  return std::string_view::npos;
}

TEST(串查找器, 两个方向两种比较都与朴素查找一致) {
  // Letters in both cases, bytes 0x20 apart that are no letters, UTF-8 lead
  // and continuation bytes; texts up to past three 64-byte rounds.
  const std::string 字母 = std::string("aAbB@`[{") + "\xE5\xC5\xA5\x85";
  std::mt19937 r(7);
  for (int 轮 = 0; 轮 < 6000; ++轮) {
    std::string 文(r() % 220, 'a');
    for (char& c : 文) c = 字母[r() % 字母.size()];
    std::string 词(1 + r() % 4, 'a');
    for (char& c : 词) c = 字母[r() % 字母.size()];
    const bool 折 = 轮 % 2 == 1;
    const 串查找器 查(词, 折 ? 字母比较::不分大小写 : 字母比较::区分大小写);
    const size_t 起 = r() % (文.size() + 1);
    EXPECT_EQ(查.找(文, 起), 朴素找(文, 词, 折, 起, 文.size(), false)) << 折 << " " << 文 << " / " << 词 << " @" << 起;
    const size_t 止 = r() % (文.size() + 1);
    EXPECT_EQ(查.反找(文, 止), 朴素找(文, 词, 折, 0, 止, true)) << 折 << " " << 文 << " / " << 词 << " ..." << 止;
  }
}

TEST(串查找器, 不分大小写只折ASCII字母) {
  struct 例 {
    const char* 名;
    std::string 文, 词;
    size_t 前向, 反向;  // first and last match
  };
  const std::string 长 = std::string(70, '.');
  const 例 例们[] = {
      {"大小写混排", "xx WebSocket yy websocket", "WEBsocket", 3, 16},
      {"非字母差0x20不算", "@[^ `{~", "`{~", 4, 4},
      {"非ASCII原样", "\xC3\xA9t\xC3\xA9", "\xC3\x89T", std::string_view::npos, std::string_view::npos},
      {"中文原样", "对冲完成 对冲", "对冲", 0, 13},
      {"跨过64字节的块", 长 + "Kx" + 长 + "kX" + 长, "KX", 70, 142},
      {"无匹配", 长 + 长, "z", std::string_view::npos, std::string_view::npos},
  };
  for (const 例& e : 例们) {
    const 串查找器 查(e.词, 字母比较::不分大小写);
    EXPECT_EQ(查.找(e.文), e.前向) << e.名;
    EXPECT_EQ(查.反找(e.文, e.文.size()), e.反向) << e.名;
  }
}

TEST(串查找器, 反找的边界) {
  struct 例 {
    const char* 名;
    std::string 文, 词;
    size_t 止, 期望;
  };
  const 例 例们[] = {
      {"空词在止", "abc", "", 2, 2},
      {"止越界按全长", "abcab", "ab", 99, 3},
      {"只算止之前结束的", "abcab", "ab", 4, 0},
      {"词比止长", "abc", "abc", 2, std::string_view::npos},
      {"在开头", std::string("ab") + std::string(100, 'x'), "ab", 102, 0},
  };
  for (const 例& e : 例们) EXPECT_EQ(串查找器(e.词).反找(e.文, e.止), e.期望) << e.名;
}

TEST(计含串行, 一行多处只算一次) {
  struct 例 {
    const char* 名;
    std::string 文;
    size_t 期望;
  };
  const 例 例们[] = {
      {"无", "a\nb\n", 0},
      {"一行两处", "xx xX\nb\n", 1},
      {"末行无换行", "a\nXx", 1},
      {"每行", "xx\nXX\nxx\n", 3},
  };
  for (const 例& e : 例们) {
    EXPECT_EQ(计含串行(e.文, 串查找器("xx", 字母比较::不分大小写)), e.期望) << e.名;
  }
  EXPECT_EQ(计含串行("xx\nXX\nxx\n", 串查找器("xx")), 2u);
}

}  // namespace
}  // namespace judgelog
