#include "common/substring_find.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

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

TEST(计含串行, 一行多处只算一次) {
  struct 例 {
    const char* 名;
    std::string 文;
    size_t 期望;
  };
  const 例 例们[] = {
      {"无", "a\nb\n", 0},
      {"一行两处", "xx xx\nb\n", 1},
      {"末行无换行", "a\nxx", 1},
      {"每行", "xx\nxx\nxx\n", 3},
  };
  for (const 例& e : 例们) EXPECT_EQ(计含串行(e.文, "xx"), e.期望) << e.名;
}

}  // namespace
}  // namespace judgelog
