// Scrolling, the follow flag and the scroll bar values.
#include "support/input_fixture.h"
#include "ui/input/scrolling.h"

namespace judgelog::test {
namespace {

TEST(可视行数, 按客户区高) {
  struct 例 {
    int32_t 高;
    int64_t R;
  } 例们[] = {{-5, 1}, {0, 1}, {84, 1}, {85, 1}, {105, 1}, {106, 2}, {127, 3}, {274, 10}};
  for (const auto& e : 例们) EXPECT_EQ(布局{}.可视行数(e.高), e.R) << "高 " << e.高;
}

TEST(滚轮目标, 每格三行且不足一格按一格) {
  struct 例 {
    int16_t d;
    int64_t 期望;
  } 例们[] = {
      {120, 47}, {-240, 56}, {60, 47}, {-60, 53}, {360, 41}, {0, 47}, {-1, 53}, {119, 47}, {-32768, 50 + 3 * 273}};
  for (const auto& e : 例们) EXPECT_EQ(滚轮目标(50, e.d), e.期望) << "增量 " << e.d;
}

TEST(滚动条目标, 每个命令) {
  // Top 50, 10 rows, bottom 90.
  struct 例 {
    const char* 名;
    uint16_t 命令;
    int16_t 拇指;
    std::optional<int64_t> 期望;
  } 例们[] = {
      {"上一行", 滚_上行, 0, 49},
      {"下一行", 滚_下行, 0, 51},
      {"上一页", 滚_上页, 0, 40},
      {"下一页", 滚_下页, 0, 60},
      {"拇指定位", 滚_拇指定位, 40, 40},
      {"拇指拖动", 滚_拇指拖动, 40, 40},
      {"顶", 滚_顶, 0, 0},
      {"底", 滚_底, 0, 90},
      {"结束滚动不动", 8, 0, std::nullopt},
      {"未知命令不动", 99, 0, std::nullopt},
  };
  for (const auto& e : 例们) EXPECT_EQ(滚动条目标(e.命令, e.拇指, 50, 10, 90), e.期望) << e.名;
}

class 滚动 : public 交互夹具 {
 protected:
  void SetUp() override {
    设高(高度(10));
    放编号行(100);  // bottom position 90
  }
};

TEST_F(滚动, 滚动到钳位并定贴底) {
  struct 例 {
    const char* 名;
    int64_t 目标;
    int64_t 顶;
    bool 贴底;
  } 例们[] = {
      {"越过底部", 95, 90, true}, {"底部之上一行", 89, 89, false}, {"负数", -5, 0, false}, {"正好底部", 90, 90, true}};
  for (const auto& e : 例们) {
    滚动到(环境.滚动(), e.目标);
    EXPECT_EQ(顶(), e.顶) << e.名;
    EXPECT_EQ(贴底(), e.贴底) << e.名;
  }
  EXPECT_EQ(效果.滚动条数, 4);
  EXPECT_EQ(效果.重绘数, 4);
}

TEST_F(滚动, 滚轮从当前顶端移动) {
  设顶(50, false);
  处理滚轮(环境.滚动(), 120);
  EXPECT_EQ(顶(), 47);
  处理滚轮(环境.滚动(), -240);
  EXPECT_EQ(顶(), 53);
  处理滚轮(环境.滚动(), 360);
  EXPECT_EQ(顶(), 44);
}

TEST_F(滚动, 滚动条命令) {
  设顶(50, false);
  处理滚动条(环境.滚动(), 滚_拇指拖动, 40);
  EXPECT_EQ(顶(), 40);
  处理滚动条(环境.滚动(), 滚_拇指拖动, 400);
  EXPECT_EQ(顶(), 90);
  EXPECT_TRUE(贴底());
  处理滚动条(环境.滚动(), 滚_上页, 0);
  EXPECT_EQ(顶(), 80);
  EXPECT_FALSE(贴底());
  const int 重绘前 = 效果.重绘数;
  处理滚动条(环境.滚动(), 8 /* SB_ENDSCROLL */, 0);
  EXPECT_EQ(顶(), 80);
  EXPECT_EQ(效果.重绘数, 重绘前);
}

TEST_F(滚动, 滚动键) {
  struct 例 {
    const char* 名;
    uint32_t 键;
    int64_t 顶;
  } 例们[] = {{"上页", 键_上页, 40}, {"下页", 键_下页, 60}, {"尾", 键_尾, 90},
              {"首", 键_首, 0},      {"上", 键_上, 49},     {"下", 键_下, 51}};
  for (const auto& e : 例们) {
    设顶(50, false);
    EXPECT_TRUE(按键滚动(环境.滚动(), e.键)) << e.名;
    EXPECT_EQ(顶(), e.顶) << e.名;
  }
  EXPECT_FALSE(按键滚动(环境.滚动(), 0x25));  // Left arrow
  EXPECT_FALSE(按键滚动(环境.滚动(), 0x27));  // Right arrow
}

TEST_F(滚动, 恢复贴底与当前顶) {
  设顶(12, false);
  EXPECT_EQ(当前顶(环境.滚动()), 12);
  恢复贴底(环境.滚动());
  EXPECT_EQ(顶(), 90);
  EXPECT_TRUE(贴底());
}

TEST_F(滚动, 滚动条值) {
  设顶(37, false);
  EXPECT_EQ(取滚动条值(应用.日志, 应用.区), (滚动条值{99, 10, 37}));
  放行({});
  设顶(0, true);
  EXPECT_EQ(取滚动条值(应用.日志, 应用.区), (滚动条值{0, 10, 0}));
}

TEST_F(滚动, 空显示时每个命令都停在0且贴底) {
  放行({});
  for (uint16_t c = 0; c <= 7; ++c) {
    处理滚动条(环境.滚动(), c, 40);
    EXPECT_EQ(顶(), 0) << c;
    EXPECT_TRUE(贴底()) << c;
  }
  处理滚轮(环境.滚动(), -120);
  EXPECT_EQ(顶(), 0);
  EXPECT_TRUE(贴底());
}

TEST_F(滚动, 改变尺寸) {
  struct 例 {
    const char* 名;
    int64_t 顶;
    bool 贴底;
    int32_t 新高;
    int64_t 期望顶;
    bool 期望贴底;
  } 例们[] = {
      // A view that ends at the bottom follows the lines that arrive next.
      {"跟随时保持最新行在底", 90, true, 高度(20), 80, true},
      {"跟随时缩小", 90, true, 高度(5), 95, true},
      {"不跟随时保持顶端", 30, false, 高度(20), 30, false},
      {"不跟随时放大到恰好底部则跟随", 85, false, 高度(15), 85, true},
      {"不跟随但超出底部时降到底部并跟随", 88, false, 高度(20), 80, true},
      {"全部放得下时回到0并跟随", 50, false, 高度(200), 0, true},
      {"缩小时不跟随的视图不动", 85, false, 高度(5), 85, false},
      {"最小化", 50, false, 0, 50, false},
  };
  for (const auto& e : 例们) {
    设高(高度(10));
    设顶(e.顶, e.贴底);
    const int 重绘前 = 效果.重绘数, 滚动条前 = 效果.滚动条数;
    处理尺寸(环境.滚动(), 900, e.新高);
    EXPECT_EQ(应用.区.宽.load(), 900) << e.名;
    EXPECT_EQ(应用.区.高.load(), e.新高) << e.名;
    EXPECT_EQ(顶(), e.期望顶) << e.名;
    EXPECT_EQ(贴底(), e.期望贴底) << e.名;
    EXPECT_EQ(效果.重绘数, 重绘前) << e.名;
    EXPECT_EQ(效果.滚动条数, 滚动条前 + 1) << e.名;
  }
}

}  // namespace
}  // namespace judgelog::test
