// The advance-width cache: which units it sums, that each unit is measured
// once, and the runs it refuses so that the caller measures them whole.
#include "ui/paint/advance_width_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace judgelog {
namespace {

struct 可叠加例 {
  const char* 名;
  char16_t 码;
  bool 期望;
};

TEST(字宽缓存, 可叠加表) {
  const 可叠加例 例[] = {
      {"ASCII letter", u'A', true},
      {"space", u' ', true},
      {"tilde, last ASCII", u'~', true},
      {"tab", u'\t', false},
      {"DEL", 0x7F, false},
      {"C1 control", 0x85, false},
      {"soft hyphen", 0xAD, false},
      {"Latin-1 letter", 0xE9, true},
      {"combining acute", 0x0301, false},
      {"Greek", 0x03B1, true},
      {"Cyrillic combining", 0x0483, false},
      {"Hebrew", 0x05D0, false},
      {"Arabic", 0x0627, false},
      {"Devanagari", 0x0915, false},
      {"Thai", 0x0E01, false},
      {"zero-width joiner", 0x200D, false},
      {"right-to-left mark", 0x200F, false},
      {"bidi embedding", 0x202A, false},
      {"word joiner", 0x2060, false},
      {"em dash", 0x2014, true},
      {"ellipsis", 0x2026, true},
      {"greater or equal", 0x2265, true},
      {"combining enclosing circle", 0x20DD, false},
      {"check mark", 0x2713, true},
      {"sun symbol", 0x2600, true},
      {"ideographic comma", 0x3001, true},
      {"ideographic tone mark", 0x302A, false},
      {"combining kana voiced mark", 0x3099, false},
      {"hiragana", 0x3042, true},
      {"CJK ideograph", 0x5F00, true},
      {"last CJK ideograph", 0x9FFF, true},
      {"Hangul syllable", 0xAC00, true},
      {"high surrogate", 0xD83D, false},
      {"low surrogate", 0xDE00, false},
      {"private use", 0xE000, false},
      {"variation selector", 0xFE0F, false},
      {"byte order mark", 0xFEFF, false},
      {"full-width comma", 0xFF0C, true},
      {"full-width colon", 0xFF1A, true},
      {"replacement character", 0xFFFD, false},
  };
  for (const auto& e : 例) EXPECT_EQ(字宽缓存::可叠加(e.码), e.期望) << e.名;
}

// Widths by unit, counting how often each is asked for.
struct 假测 {
  std::map<char16_t, int32_t> 宽;
  std::map<char16_t, int> 次;
  int32_t operator()(char16_t u) {
    ++次[u];
    auto it = 宽.find(u);
    return it == 宽.end() ? 5 : it->second;
  }
};

std::vector<int32_t> 前缀(字宽缓存& c, const std::u16string& s, 假测& 测, bool* 成) {
  std::vector<int32_t> out(s.size() + 1, -7);
  *成 = c.前缀宽(s.data(), s.size(), out.data(), [&](char16_t u) { return 测(u); });
  return out;
}

TEST(字宽缓存, 前缀宽是逐字之和且每字只测一次) {
  字宽缓存 c;
  假测 测{{{u'a', 7}, {u'开', 14}, {u'，', 14}}, {}};
  bool 成 = false;
  EXPECT_EQ(前缀(c, u"a开，a", 测, &成), (std::vector<int32_t>{0, 7, 21, 35, 42}));
  EXPECT_TRUE(成);
  EXPECT_EQ(前缀(c, u"开a开", 测, &成), (std::vector<int32_t>{0, 14, 21, 35}));
  EXPECT_TRUE(成);
  EXPECT_EQ(测.次, (std::map<char16_t, int>{{u'a', 1}, {u'开', 1}, {u'，', 1}}));
}

TEST(字宽缓存, 空串只有零) {
  字宽缓存 c;
  假测 测;
  bool 成 = false;
  EXPECT_EQ(前缀(c, u"", 测, &成), (std::vector<int32_t>{0}));
  EXPECT_TRUE(成);
}

struct 拒绝例 {
  const char* 名;
  std::u16string 文;
  std::map<char16_t, int32_t> 宽;
};

TEST(字宽缓存, 拒绝的串交给调用者整串测量) {
  const 拒绝例 例[] = {
      {"combining mark", u"e\u0301", {}},
      {"emoji surrogate pair", u"a\U0001F600", {}},
      {"tab", u"a\tb", {}},
      {"zero-width joiner", u"x\u200Dy", {}},
      {"failed measuring", u"ab", {{u'b', -1}}},
      {"width beyond an entry", u"ab", {{u'b', 40000}}},
  };
  for (const auto& e : 例) {
    字宽缓存 c;
    假测 测{e.宽, {}};
    bool 成 = true;
    前缀(c, e.文, 测, &成);
    EXPECT_FALSE(成) << e.名;
    // What was refused is remembered: no unit is measured a second time.
    std::map<char16_t, int> 首次 = 测.次;
    前缀(c, e.文, 测, &成);
    EXPECT_FALSE(成) << e.名;
    EXPECT_EQ(测.次, 首次) << e.名;
    for (char16_t u : e.文) {
      if (字宽缓存::可叠加(u)) continue;
      EXPECT_EQ(测.次.count(u), 0u) << e.名 << ": a non-additive unit was measured";
    }
  }
}

TEST(字宽缓存, 和超出int32时拒绝) {
  字宽缓存 c;
  假测 测{{{u'W', 30000}}, {}};
  const std::u16string s(80000, u'W');  // 2.4e9 pixels
  std::vector<int32_t> out(s.size() + 1);
  EXPECT_FALSE(c.前缀宽(s.data(), s.size(), out.data(), [&](char16_t u) { return 测(u); }));
}

TEST(字宽缓存, 清空后重新测量) {
  字宽缓存 c;
  假测 测{{{u'a', 7}}, {}};
  bool 成 = false;
  前缀(c, u"a", 测, &成);
  c.清空();
  测.宽[u'a'] = 9;
  EXPECT_EQ(前缀(c, u"aa", 测, &成), (std::vector<int32_t>{0, 9, 18}));
  EXPECT_EQ(测.次[u'a'], 2);
}

// The lock-free reading: only what was learnt is summed; nothing is measured.
TEST(字宽缓存, 只查缓存时未测过的字不算) {
  字宽缓存 c;
  假测 测{{{u'a', 7}, {u'开', 14}}, {}};
  bool 成 = false;
  前缀(c, u"a开\u0301", 测, &成);  // learns a and 开, refuses the mark
  struct 例 {
    const char* 名;
    std::u16string 文;
    bool 成;
    std::vector<int32_t> 宽;
  };
  const 例 例们[] = {
      {"all learnt", u"开a", true, {0, 14, 21}},
      {"empty", u"", true, {0}},
      {"never measured", u"ab", false, {}},
      {"refused unit", u"a\u0301", false, {}},
  };
  for (const auto& e : 例们) {
    std::vector<int32_t> out(e.文.size() + 1, -7);
    EXPECT_EQ(c.查前缀宽(e.文.data(), e.文.size(), out.data()), e.成) << e.名;
    if (e.成) {
      EXPECT_EQ(out, e.宽) << e.名;
    }
  }
  EXPECT_EQ(测.次.count(u'b'), 0u);
}

// Readers on other threads while the writer learns and clears: every sum a
// reader accepts is one font's or the other's, per unit (run under the
// thread sanitizer, this also shows the reading needs no lock).
TEST(字宽缓存, 读者与学字和清空同时进行) {
  字宽缓存 c;
  std::atomic<bool> 停{false};
  std::atomic<int> 坏{0};
  const std::u16string 文 = u"ab开";
  std::vector<std::thread> 读者;
  for (int t = 0; t < 3; ++t)
    读者.emplace_back([&] {
      int32_t out[4];
      while (!停.load()) {
        if (!c.查前缀宽(文.data(), 文.size(), out)) continue;
        for (int i = 0; i < 3; ++i) {
          const int32_t w = out[i + 1] - out[i];
          if (w != 5 + i && w != 50 + i) 坏.fetch_add(1);
        }
      }
    });
  for (int 轮 = 0; 轮 < 2000; ++轮) {
    const int32_t 基 = 轮 % 2 == 0 ? 5 : 50;
    int32_t out[4];
    c.前缀宽(文.data(), 文.size(), out, [&](char16_t u) { return 基 + static_cast<int32_t>(文.find(u)); });
    c.清空();
  }
  停.store(true);
  for (auto& t : 读者) t.join();
  EXPECT_EQ(坏.load(), 0);
}

}  // namespace
}  // namespace judgelog
