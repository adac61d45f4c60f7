#pragma once
// A live engine session made up on the spot: a small market for each
// instrument on both legs, and an engine that works a few hedging tasks in
// turn and writes its decisions, context and status as the real one does.
// Deterministic for a given seed and sequence of calls, so tests can follow it.
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/number_format.h"

namespace judgelog::sim {

struct 品种设定 {
  std::string 品种;  // as both legs' keys and records name it
  double 基价;       // Binance mid at the start
  int 价位小数;      // digits of a price on both legs
  double 最小变动;   // Binance tick
  double MT5点差;    // the broker's ask minus bid, around which it moves
  double 溢价均值;   // MT5 mid minus Binance mid: where it returns to
  double 溢价波动;   // and how far it strays
  double 单量;       // order size of one opening, in the base asset
  int 量小数;
};

struct 任务设定 {
  std::string 任务id;
  std::string 标题;
  std::string 平台;
  std::string 账号;
  std::string 上限;  // free text, as the engine's configuration has it
  int 上限数;
  double 开仓阈值;
  double 平仓线;
  品种设定 品;
};

// Both legs of one instrument at one moment.
struct 双腿价 {
  double 币安买 = 0, 币安卖 = 0, 币安买量 = 0, 币安卖量 = 0;
  double MT5买 = 0, MT5卖 = 0, MT5买量 = 0, MT5卖量 = 0;
  // As the viewer computes them: buy one leg at its ask, sell the other at its bid.
  double A多B空() const { return MT5买 - 币安卖; }
  double B多A空() const { return 币安买 - MT5卖; }
};

// One quote record for the cache: its key as a plain string, the key it has
// as a JSON document (the second key pattern), and the record's JSON text.
struct 报价记录 {
  std::string 键;
  std::string 文档键;
  std::string 值;
};

inline constexpr std::string_view 行情键前缀 = "Stravik:行情:";

// Fixed-point text with the given digits (no exponent) and a sign.
std::string 带号(double v, int 小数);

class 实时会话 {
 public:
  struct 选项 {
    uint64_t 种子 = 1;
    std::string 缓存地址;  // put into context messages; empty leaves the viewer's default
    std::string 缓存密码;  // likewise
    int 每任务条数 = 150;  // messages the engine writes before it moves to the next task
  };
  explicit 实时会话(选项 o);

  static const std::vector<任务设定>& 任务表();

  // Moves every market on to 毫秒 since the session began (never backwards).
  void 推进到(int64_t 毫秒);
  // The session's next pipe message: one JSON line without the line feed.
  std::string 下一条();
  // What a viewer that (re)connects needs before the next message: the
  // current task's context and status.
  std::vector<std::string> 现状消息() const;
  // Both legs' records of every task's instrument, stamped 墙钟毫秒 (Unix ms).
  std::vector<报价记录> 报价(int64_t 墙钟毫秒) const;

  size_t 当前任务下标() const { return 当前_; }
  双腿价 价(size_t 任务下标) const;
  int 已开(size_t 任务下标) const { return static_cast<int>(态_[任务下标].持仓.size()); }

 private:
  struct 片 {
    std::string 文;
    std::string 色;
  };
  struct 市场 {
    double 中价;
    double 溢价;
    double 点差;
    int 币安档;  // Binance spread in ticks
    double 币安买量, 币安卖量;
  };
  struct 持仓单 {
    bool A多B空;
    double 开仓价差;
  };
  struct 任务态 {
    std::vector<持仓单> 持仓;
    int 冷却 = 0;  // messages to wait before the next order
    bool 风控中 = false;
  };

  void 排下一件事();
  void 排开仓(const 双腿价& p, bool A多B空, double 价差);
  void 排平仓(const 双腿价& p);
  void 排例行(const 双腿价& p);
  void 排行(std::vector<片> 片段);
  void 排状态();
  void 排上下文();
  void 换任务();
  std::string 上下文消息() const;
  std::string 状态消息() const;
  double 均匀();
  bool 机会(double p) { return 均匀() < p; }

  选项 选项_;
  std::mt19937_64 随机_;
  std::normal_distribution<double> 正态_{0.0, 1.0};
  std::vector<市场> 市场_;
  std::vector<任务态> 态_;
  size_t 当前_ = 0;
  int 本任务条数_ = 0;
  int64_t 时刻_ = 0;
  std::deque<std::string> 待发_;
};

}  // namespace judgelog::sim
