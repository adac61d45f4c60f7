#include "sim/live_session.h"

#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "common/number_format.h"
#include "log/inbound_message.h"
#include "log/line_time.h"
#include "sim/engine_messages.h"
#include "sim/json_buffer.h"

namespace judgelog::sim {
namespace {

// The engine's palette for its log (RRGGBB, as the pipe carries colours).
constexpr const char* 开仓色 = "#4ADE80";
constexpr const char* 平仓色 = "#60A5FA";
constexpr const char* 过滤色 = "#FBBF24";
constexpr const char* 错误色 = "#F87171";
constexpr const char* 成功色 = "#4ADE80";
constexpr const char* 正文色 = "#C8C8C8";
constexpr const char* 数字色 = "#E6E6E6";
constexpr const char* 系统色 = "#A78BFA";
constexpr const char* 心跳色 = "#8A8A8A";

// A value that rounds to zero at the shown digits is not negative: no "-0.00" in red.
bool 显示为负(const std::string& 文) {
  return !文.empty() && 文.front() == '-' && 文.find_first_of("123456789") != std::string::npos;
}

const char* 价差色(double v) { return 显示为负(定点文(v, 2)) ? 错误色 : 成功色; }

std::string 方向文(bool A多B空) { return A多B空 ? "A多B空" : "B多A空"; }

double 取整到(double v, int 小数) {
  const double k = std::pow(10.0, 小数);
  return std::round(v * k) / k;
}

}  // namespace

std::string 带号(double v, int 小数) {
  std::string s = 定点文(v, 小数);
  if (显示为负(s)) return s;
  return "+" + (s.front() == '-' ? s.substr(1) : s);
}

const std::vector<任务设定>& 实时会话::任务表() {
  static const std::vector<任务设定> 表 = {
      {"btc-hedge-01",
       "Zelvane BTC 跨所对冲 一号",
       "MT5",
       "51203318",
       "10",
       10,
       6.50,
       0.50,
       {"BTCUSDT", 65000.0, 2, 0.01, 15.0, 8.0, 5.0, 0.010, 3}},
      {"eth-hedge-02",
       "Orvessa ETH 价差套利",
       "MT5",
       "51203318",
       "8",
       8,
       0.90,
       0.10,
       {"ETHUSDT", 3400.0, 2, 0.01, 1.50, 1.10, 0.60, 0.200, 3}},
      {"sol-hedge-03",
       "SOL 跨平台对冲 三号",
       "MT5",
       "60014427",
       "6",
       6,
       0.120,
       0.010,
       {"SOLUSDT", 145.0, 3, 0.001, 0.150, 0.150, 0.080, 5.0, 2}},
  };
  return 表;
}

实时会话::实时会话(选项 o) : 选项_(std::move(o)), 随机_(选项_.种子) {
  for (const auto& t : 任务表()) {
    const auto& q = t.品;
    // The session opens on a wide premium, so the first minute already shows
    // an opening and, as the premium comes back, a closing.
    市场_.push_back({q.基价, q.溢价均值 + 1.5 * q.溢价波动, q.MT5点差, 1, 1.0, 1.0});
    态_.push_back({});
  }
  // The tasks hold positions from earlier in the day, so their contexts carry
  // an opening spread from the start.
  态_[0].持仓 = {{true, 7.12}};
  态_[1].持仓 = {{true, 1.02}, {true, 0.97}};
  for (size_t i = 0; i < 市场_.size(); ++i) {
    auto& m = 市场_[i];
    m.币安买量 = 任务表()[i].品.单量 * (50 + 250 * 均匀());
    m.币安卖量 = 任务表()[i].品.单量 * (50 + 250 * 均匀());
  }
  排上下文();
  排状态();
}

double 实时会话::均匀() { return std::uniform_real_distribution<double>(0.0, 1.0)(随机_); }

void 实时会话::推进到(int64_t 毫秒) {
  if (毫秒 <= 时刻_) return;
  const double dt = std::min(static_cast<double>(毫秒 - 时刻_) / 1000.0, 60.0);
  时刻_ = 毫秒;
  for (size_t i = 0; i < 市场_.size(); ++i) {
    const auto& q = 任务表()[i].品;
    auto& m = 市场_[i];
    // About the daily swing of a crypto pair, per second.
    m.中价 *= std::exp(1.2e-4 * std::sqrt(dt) * 正态_(随机_));
    // The premium of the MT5 leg wanders and returns to its mean within half a minute.
    const double 回复 = 1.0 / 20.0;
    m.溢价 += 回复 * (q.溢价均值 - m.溢价) * dt + q.溢价波动 * std::sqrt(2 * 回复 * dt) * 正态_(随机_);
    m.点差 = std::clamp(m.点差 + 0.05 * q.MT5点差 * std::sqrt(dt) * 正态_(随机_), 0.6 * q.MT5点差, 1.6 * q.MT5点差);
    m.币安档 = 机会(0.8) ? 1 : 1 + static_cast<int>(4 * 均匀());
    // Top-of-book volumes jump about from tick to tick around a hundred orders' worth.
    const double 常量 = std::log(q.单量 * 100);
    for (double* v : {&m.币安买量, &m.币安卖量})
      *v = std::exp(std::log(*v) + 0.3 * (常量 - std::log(*v)) + 0.5 * 正态_(随机_));
  }
}

双腿价 实时会话::价(size_t i) const {
  const auto& q = 任务表()[i].品;
  const auto& m = 市场_[i];
  双腿价 p;
  p.币安买 = 取整到(m.中价 - q.最小变动 * m.币安档 / 2.0, q.价位小数);
  p.币安卖 = 取整到(p.币安买 + q.最小变动 * m.币安档, q.价位小数);
  p.币安买量 = 取整到(m.币安买量, q.量小数);
  p.币安卖量 = 取整到(m.币安卖量, q.量小数);
  const double mt5中 = m.中价 + m.溢价;
  p.MT5买 = 取整到(mt5中 - m.点差 / 2, q.价位小数);
  p.MT5卖 = 取整到(mt5中 + m.点差 / 2, q.价位小数);
  p.MT5买量 = 10;
  p.MT5卖量 = 10;
  return p;
}

std::vector<报价记录> 实时会话::报价(int64_t 墙钟毫秒) const {
  std::vector<报价记录> 出;
  for (size_t i = 0; i < 市场_.size(); ++i) {
    const auto& t = 任务表()[i];
    const auto& q = t.品;
    const 双腿价 p = 价(i);
    auto 记录 = [&](double 买, double 卖, double 买量, double 卖量, bool 毫秒时刻) {
      JSON缓冲 b;
      rapidjson::Writer<JSON缓冲> w(b);
      auto 数 = [&](const char* 键, double v, int 小数) {
        w.Key(键);
        const std::string s = 定点文(v, 小数);
        w.RawValue(s.data(), s.size(), rapidjson::kNumberType);
      };
      w.StartObject();
      w.Key("品种");
      w.String(q.品种.data(), static_cast<rapidjson::SizeType>(q.品种.size()));
      数("买价", 买, q.价位小数);
      数("卖价", 卖, q.价位小数);
      数("买量", 买量, q.量小数);
      数("卖量", 卖量, q.量小数);
      w.Key("更新时间");
      // The exchange feed stamps Unix milliseconds; the MT5 bridge writes the terminal's local time.
      if (毫秒时刻) {
        w.Int64(墙钟毫秒);
      } else {
        const std::string s = 行时间全文(墙钟毫秒);
        w.String(s.data(), static_cast<rapidjson::SizeType>(s.size()));
      }
      w.EndObject();
      return std::string(b.GetString(), b.GetSize());
    };
    const std::string 文档前缀 = "Stravik:" + t.账号 + ":行情:";
    出.push_back({std::string(行情键前缀) + "币安:" + q.品种, 文档前缀 + "币安:" + q.品种,
                  记录(p.币安买, p.币安卖, p.币安买量, p.币安卖量, true)});
    出.push_back({std::string(行情键前缀) + "MT5:" + q.品种, 文档前缀 + "MT5:" + q.品种,
                  记录(p.MT5买, p.MT5卖, p.MT5买量, p.MT5卖量, false)});
  }
  return 出;
}

std::string 实时会话::上下文消息() const {
  const auto& t = 任务表()[当前_];
  const auto& 持 = 态_[当前_].持仓;
  入站消息 m;
  m.LeiXing = "上下文";
  m.RenWuID = t.任务id;
  m.BiaoTi = t.标题;
  m.PinZhong = t.品.品种;
  m.PingTai = t.平台;
  m.ZhangHao = t.账号;
  m.HuanCunURL = 选项_.缓存地址;
  m.HuanCunMi = 选项_.缓存密码;
  if (!持.empty()) {
    m.YouKaiCang = true;
    m.KaiCangJiaCha = 持.back().开仓价差;
    m.FangXiang = 方向文(持.back().A多B空);
  }
  return 编码消息(m);
}

std::string 实时会话::状态消息() const {
  const auto& t = 任务表()[当前_];
  入站消息 m;
  m.LeiXing = "状态";
  m.RenWuID = t.任务id;
  m.YiKai = static_cast<double>(态_[当前_].持仓.size());
  m.ShangXian = t.上限;
  return 编码消息(m);
}

std::vector<std::string> 实时会话::现状消息() const { return {上下文消息(), 状态消息()}; }

void 实时会话::排上下文() { 待发_.push_back(上下文消息()); }
void 实时会话::排状态() { 待发_.push_back(状态消息()); }

void 实时会话::排行(std::vector<片> 片段) {
  入站消息 m;
  m.LeiXing = "行";
  m.RenWuID = 任务表()[当前_].任务id;
  for (auto& p : 片段) m.PianDuan.push_back({std::move(p.文), std::move(p.色)});
  待发_.push_back(编码消息(m));
}

std::string 实时会话::下一条() {
  if (待发_.empty()) 排下一件事();
  std::string s = std::move(待发_.front());
  待发_.pop_front();
  return s;
}

void 实时会话::换任务() {
  当前_ = (当前_ + 1) % 任务表().size();
  本任务条数_ = 0;
  排上下文();
  排状态();
}

void 实时会话::排下一件事() {
  if (本任务条数_ >= 选项_.每任务条数) {
    换任务();
    return;
  }
  const auto& t = 任务表()[当前_];
  auto& 态 = 态_[当前_];
  const 双腿价 p = 价(当前_);
  const size_t 之前 = 待发_.size();
  if (态.冷却 > 0) --态.冷却;

  const double ab = p.A多B空(), ba = p.B多A空();
  const bool 向AB = ab >= ba;
  const double 最好 = 向AB ? ab : ba;
  if (态.风控中) {
    态.风控中 = false;
    排行({{"[风控]", 错误色}, {" MT5 行情恢复，延迟 ", 正文色}, {"46ms", 数字色}, {"，继续交易", 正文色}});
  } else if (态.冷却 == 0 && 最好 >= t.开仓阈值 && static_cast<int>(态.持仓.size()) < t.上限数) {
    排开仓(p, 向AB, 最好);
  } else if (态.冷却 == 0 && !态.持仓.empty() && (态.持仓.back().A多B空 ? ab : ba) <= t.平仓线) {
    排平仓(p);
  } else {
    排例行(p);
  }
  本任务条数_ += static_cast<int>(待发_.size() - 之前);
}

void 实时会话::排开仓(const 双腿价& p, bool A多B空, double 价差) {
  const auto& t = 任务表()[当前_];
  const auto& q = t.品;
  auto& 态 = 态_[当前_];
  const std::string 头 = "[开仓 " + q.品种 + "]";
  态.冷却 = 25;
  const double 选 = 均匀();
  if (选 < 0.22) {
    // The spread is there, but the engine's sample check holds it back.
    const int 有 = 18 + static_cast<int>(30 * 均匀());
    static const char* const 原因[] = {"样本数不足 ", "样本不达标 ", "所需样本 "};
    const char* 因 = 原因[static_cast<int>(均匀() * 3) % 3];
    排行({{头, 开仓色},
          {" " + 方向文(A多B空) + " 价差 ", 正文色},
          {带号(价差, 2), 价差色(价差)},
          {" ≥ 阈值 " + 定点文(t.开仓阈值, 2) + "，但" + 因, 正文色},
          {std::to_string(有) + "/50", 过滤色},
          {"，过滤本轮", 过滤色}});
    return;
  }
  const std::string 量 = 定点文(q.单量, q.量小数);
  const double 买 = A多B空 ? p.币安卖 : p.MT5卖;
  const double 卖 = A多B空 ? p.MT5买 : p.币安买;
  排行({{头, 开仓色},
        {" " + 方向文(A多B空) + " 价差 ", 正文色},
        {带号(价差, 2), 价差色(价差)},
        {" ≥ 阈值 " + 定点文(t.开仓阈值, 2) + "，下单 ", 正文色},
        {(A多B空 ? "币安 买 " : "MT5 买 ") + 量 + " @ " + 定点文(买, q.价位小数), 数字色},
        {" / ", 正文色},
        {(A多B空 ? "MT5 卖 " : "币安 卖 ") + 量 + " @ " + 定点文(卖, q.价位小数), 数字色}});
  if (选 < 0.36) {
    排行({{头, 开仓色}, {" MT5 下单失败：价格已变动 (requote 10004)，", 错误色}, {"撤回币安 " + 量, 正文色}});
    排行({{头, 开仓色}, {" 币安 撤单完毕，本轮放弃，等待下一个机会", 正文色}});
    return;
  }
  if (选 < 0.44) {
    // Checked again just before sending: the spread has gone.
    排行({{头, 开仓色},
          {" 下单前复核：价差已不符合 ", 过滤色},
          {带号(价差 - t.开仓阈值 * 0.3, 2), 数字色},
          {" < " + 定点文(t.开仓阈值, 2) + "，取消", 过滤色}});
    return;
  }
  态.持仓.push_back({A多B空, 取整到(价差, q.价位小数)});
  const double 滑点 = std::round(均匀() * 3) * q.最小变动;
  排行({{头, 开仓色},
        {" 币安 已成交 " + 量 + " @ " + 定点文(买, q.价位小数), 数字色},
        {" | ", 正文色},
        {"MT5 已成交 " + 量 + " @ " + 定点文(卖, q.价位小数), 数字色},
        {"，开仓成功", 成功色},
        {" 滑点 " + 定点文(滑点, q.价位小数) + "，已开 " + std::to_string(态.持仓.size()) + "/" + t.上限, 正文色}});
  排上下文();
  排状态();
}

void 实时会话::排平仓(const 双腿价& p) {
  const auto& t = 任务表()[当前_];
  const auto& q = t.品;
  auto& 态 = 态_[当前_];
  const std::string 头 = "[平仓 " + q.品种 + "]";
  态.冷却 = 8;
  const 持仓单 单 = 态.持仓.back();
  const double 现价差 = 单.A多B空 ? p.A多B空() : p.B多A空();
  const double 平成本 = 单.A多B空 ? p.B多A空() : p.A多B空();
  const std::string 量 = 定点文(q.单量, q.量小数);
  排行({{头, 平仓色},
        {" 价差回归 " + 方向文(单.A多B空) + " ", 正文色},
        {带号(现价差, 2), 价差色(现价差)},
        {" ≤ 平仓线 " + 定点文(t.平仓线, 2) + "，平第 " + std::to_string(态.持仓.size()) + " 单", 正文色}});
  if (机会(0.15)) {
    排行({{头, 平仓色}, {" MT5 平仓失败：市场关闭 (10018)，1s 后重试", 错误色}});
    return;
  }
  态.持仓.pop_back();
  const double 盈亏 = (单.开仓价差 + 平成本) * q.单量;
  排行({{头, 平仓色},
        {" 币安 卖 " + 量 + " @ " + 定点文(p.币安买, q.价位小数) + " | MT5 买 " + 量 + " @ " +
             定点文(p.MT5卖, q.价位小数),
         数字色},
        {"，对冲完成 平仓成功", 平仓色},
        {"，盈亏 ", 正文色},
        {带号(盈亏, 2) + " USDT", 价差色(盈亏)}});
  if (态.持仓.empty()) 排上下文();
  排状态();
}

void 实时会话::排例行(const 双腿价& p) {
  const auto& t = 任务表()[当前_];
  const auto& q = t.品;
  auto& 态 = 态_[当前_];
  const double ab = p.A多B空(), ba = p.B多A空();
  const double 选 = 均匀();
  if (选 < 0.42) {
    // The spread may be there while the engine still holds back.
    std::string 结论 = "，未到阈值 " + 定点文(t.开仓阈值, 2) + "，继续观察";
    if (std::max(ab, ba) >= t.开仓阈值)
      结论 = static_cast<int>(态.持仓.size()) >= t.上限数
                 ? "，已开 " + std::to_string(态.持仓.size()) + "/" + t.上限 + " 到上限，不再开仓"
                 : "，过阈值 " + 定点文(t.开仓阈值, 2) + "，冷却中";
    排行({{"[开仓 " + q.品种 + "]", 开仓色},
          {" A多B空 ", 正文色},
          {带号(ab, 2), 价差色(ab)},
          {" | B多A空 ", 正文色},
          {带号(ba, 2), 价差色(ba)},
          {结论, 正文色}});
  } else if (选 < 0.52 && !态.持仓.empty()) {
    const auto& 单 = 态.持仓.back();
    const double 现 = 单.A多B空 ? ab : ba;
    排行({{"[平仓 " + q.品种 + "]", 平仓色},
          {" 持仓 " + std::to_string(态.持仓.size()) + " 单 " + 方向文(单.A多B空) + " ", 正文色},
          {带号(现, 2), 价差色(现)},
          {" > 平仓线 " + 定点文(t.平仓线, 2) + "，继续持有", 正文色}});
  } else if (选 < 0.64) {
    const int 有 = 5 + static_cast<int>(40 * 均匀());
    if (机会(0.5))
      排行({{"[过滤 " + q.品种 + "]", 过滤色}, {" 样本不足 " + std::to_string(有) + "/50，暂不判断", 过滤色}});
    else
      排行({{"[过滤 " + q.品种 + "]", 过滤色},
            {" 样本率 " + std::to_string(40 + 有) + "% 不达标 (需 90%)，本轮跳过", 过滤色}});
  } else if (选 < 0.70) {
    排行({{"[开仓 " + q.品种 + "]", 开仓色},
          {" 价差不符合要求：B多A空 ", 过滤色},
          {带号(ba, 2), 价差色(ba)},
          {" < 阈值 " + 定点文(t.开仓阈值, 2), 过滤色}});
  } else if (选 < 0.86) {
    const int 币安延迟 = 8 + static_cast<int>(20 * 均匀());
    const int mt5延迟 = 30 + static_cast<int>(60 * 均匀());
    排行({{"心跳 币安 " + 定点文(p.币安买, q.价位小数) + "/" + 定点文(p.币安卖, q.价位小数) + " · MT5 " +
               定点文(p.MT5买, q.价位小数) + "/" + 定点文(p.MT5卖, q.价位小数) + " · 延迟 " + std::to_string(币安延迟) +
               "ms/" + std::to_string(mt5延迟) + "ms",
           心跳色}});
  } else if (选 < 0.93) {
    态.风控中 = true;
    排行({{"[风控]", 错误色}, {" MT5 行情断开 " + 定点文(1 + 3 * 均匀(), 1) + "s，暂停下单", 错误色}});
  } else if (选 < 0.97) {
    排行({{"[系统]", 系统色}, {" 币安 WebSocket 无响应 5.0s，重新订阅 " + q.品种 + "@bookTicker", 错误色}});
  } else {
    排行({{"[系统]", 系统色},
          {" 账户权益 ", 正文色},
          {定点文(25000 + 4000 * 均匀(), 2) + " USDT", 数字色},
          {"，保证金率 ", 正文色},
          {定点文(300 + 200 * 均匀(), 1) + "%", 数字色}});
  }
}

}  // namespace judgelog::sim
