#include "ui/input/history_view.h"

#include <algorithm>
#include <array>

#include "common/text.h"
#include "log/log_line.h"
#include "log/message_encoder.h"
#include "ui/input/scrolling.h"

namespace judgelog {
namespace {

// Rows kept decoded: a few screens, so scrolling back and forth decodes little.
constexpr size_t 缓存行数 = 512;

constexpr std::string_view 时间键 = R"("时间":")";
// "YYYY-MM-DD " before the clock, "HH:MM:SS.mmm" the clock.
constexpr size_t 日期长 = 11;
constexpr size_t 时刻长 = 12;
// The member is written right after the task id, so it is near the start.
constexpr size_t 时间键搜索长 = 512;

}  // namespace

std::string_view 行时刻(std::string_view 行字节) {
  const size_t k = 行字节.substr(0, 时间键搜索长).find(时间键);
  if (k == std::string_view::npos) return {};
  const std::string_view 值 = 行字节.substr(k + 时间键.size());
  if (值.size() < 日期长 + 时刻长 || 值.substr(0, 日期长 + 时刻长).find('"') != std::string_view::npos) return {};
  return 值.substr(日期长, 时刻长);
}

int32_t 顶到刻度(uint64_t 顶, uint64_t 最大顶) {
  if (最大顶 <= static_cast<uint64_t>(滚动条刻度上限)) return static_cast<int32_t>(std::min(顶, 最大顶));
  const long double 比 = static_cast<long double>(std::min(顶, 最大顶)) / static_cast<long double>(最大顶);
  return static_cast<int32_t>(比 * 滚动条刻度上限);
}

uint64_t 刻度到顶(int32_t 刻度, uint64_t 最大顶) {
  if (刻度 <= 0) return 0;
  if (最大顶 <= static_cast<uint64_t>(滚动条刻度上限)) return std::min<uint64_t>(static_cast<uint64_t>(刻度), 最大顶);
  if (刻度 >= 滚动条刻度上限) return 最大顶;
  const long double 比 = static_cast<long double>(刻度) / 滚动条刻度上限;
  return std::min<uint64_t>(static_cast<uint64_t>(比 * static_cast<long double>(最大顶)), 最大顶);
}

namespace {

// Each move with the key and the scroll-bar command that ask for it.
struct 移动码 {
  uint32_t 键;
  uint16_t 滚动条命令;
  历史移动 动;
};
constexpr 移动码 移动表[] = {
    {键_上, 滚_上行, 历史移动::上一行},   {键_下, 滚_下行, 历史移动::下一行}, {键_上页, 滚_上页, 历史移动::上一页},
    {键_下页, 滚_下页, 历史移动::下一页}, {键_首, 滚_顶, 历史移动::到顶},     {键_尾, 滚_底, 历史移动::到底},
};

}  // namespace

std::optional<历史移动> 按键移动(uint32_t 虚键) {
  for (const 移动码& m : 移动表)
    if (m.键 == 虚键) return m.动;
  return std::nullopt;
}

std::optional<历史移动> 滚动条移动(uint16_t 命令) {
  for (const 移动码& m : 移动表)
    if (m.滚动条命令 == 命令) return m.动;
  return std::nullopt;
}

历史视图::历史视图(const 会话索引& 索引) : 索引_(索引) {}

bool 历史视图::追上(int64_t 可视) {
  const size_t n = 索引_.行数();
  if (n <= 已看_) return false;
  // Only growth after the whole file was read is followed: while it is first
  // read, the view stays where the user put it.
  const bool 跟随 = 已看_ > 0 && 索引_.读完() && 在底(可视);
  const size_t 原数 = 筛行_.size();
  索引_.筛出(筛_, 已看_, n, 筛行_);
  计入(已看_, n);
  已看_ = n;
  if (跟随) 设顶(static_cast<int64_t>(最大顶(可视)), 可视);
  return 筛行_.size() != 原数;
}

void 历史视图::计入(size_t 起, size_t 止) {
  for (size_t i = 起; i < 止; ++i) {
    const 会话索引::行元 m = 索引_.元(i);
    if (筛_.任务 >= 0 && m.任务 != static_cast<uint16_t>(筛_.任务)) continue;
    ++计数_[7];
    for (int b = 0; b < 类别数; ++b)
      if ((m.类 >> b) & 1) ++计数_[b];
  }
}

uint64_t 历史视图::类计数(uint8_t 类位) const {
  if (类位 == 0) return 计数_[7];
  for (int b = 0; b < 类别数; ++b)
    if (类位 == (1u << b)) return 计数_[b];
  return 0;
}

void 历史视图::设筛选(const 会话筛选& 筛) {
  const bool 换任务 = 筛.任务 != 筛_.任务;
  筛_ = 筛;
  筛行_.clear();
  索引_.筛出(筛_, 0, 已看_, 筛行_);
  if (换任务) {
    std::fill(std::begin(计数_), std::end(计数_), 0);
    计入(0, 已看_);
    缓存_.clear();  // the task id in front of each row comes and goes
  }
  顶_ = 0;
  有选_ = false;
}

uint64_t 历史视图::最大顶(int64_t 可视) const {
  const uint64_t v = static_cast<uint64_t>(std::max<int64_t>(可视, 1));
  return 筛行_.size() > v ? 筛行_.size() - v : 0;
}

void 历史视图::设顶(int64_t 顶, int64_t 可视) {
  顶_ = std::min<uint64_t>(static_cast<uint64_t>(std::max<int64_t>(顶, 0)), 最大顶(可视));
}

void 历史视图::移动(历史移动 动, int64_t 可视) {
  const int64_t 顶 = static_cast<int64_t>(顶_);
  const int64_t 页 = std::max<int64_t>(可视, 1);
  switch (动) {
    case 历史移动::上一行:
      return 设顶(顶 - 1, 可视);
    case 历史移动::下一行:
      return 设顶(顶 + 1, 可视);
    case 历史移动::上一页:
      return 设顶(顶 - 页, 可视);
    case 历史移动::下一页:
      return 设顶(顶 + 页, 可视);
    case 历史移动::到顶:
      return 设顶(0, 可视);
    case 历史移动::到底:
      return 设顶(INT64_MAX, 可视);
  }
}

void 历史视图::显示到(uint64_t 位, int64_t 可视) {
  const uint64_t v = static_cast<uint64_t>(std::max<int64_t>(可视, 1));
  if (位 < 顶_) {
    设顶(static_cast<int64_t>(位), 可视);
  } else if (位 >= 顶_ + v) {
    设顶(static_cast<int64_t>(位 - v + 1), 可视);
  }
}

const 历史行& 历史视图::行(uint64_t 位) {
  const size_t 号 = 筛行_[位];
  if (const auto it = 缓存_.find(号); it != 缓存_.end()) return it->second;
  if (缓存_.size() >= 缓存行数) 缓存_.clear();
  历史行 r;
  r.行号 = 号;
  r.类 = 索引_.元(号).类;
  const auto 视 = 索引_.视图();
  const std::string_view 字节 = 视 ? 索引_.行字节(*视, 号) : std::string_view{};
  const std::string_view 时 = 行时刻(字节);
  if (!时.empty()) r.片段.push_back({转宽(std::string(时) + " "), 历史时间色});
  if (筛_.任务 < 0) {
    const uint16_t 任务 = 索引_.元(号).任务;
    if (任务 >= 任务id_.size()) {
      任务id_.clear();
      for (const 会话任务信息& t : 索引_.任务表()) 任务id_.push_back(t.任务id);
    }
    if (任务 < 任务id_.size()) r.片段.push_back({转宽(任务id_[任务] + " "), 历史时间色});
  }
  size_t 余 = 历史行单位上限;
  if (解码器_.解码(字节)) {
    const auto& 记录 = 解码器_.记录();
    const auto 文域 = 解码器_.片段文();
    for (size_t i = 0; i < 文域.size() && 余 > 0; ++i) {
      std::u16string_view 码 = 解码器_.文码(文域[i]);
      码 = 码.substr(0, 余);
      余 -= 码.size();
      r.片段.push_back({std::u16string(码), 解析色(记录.PianDuan[i].Se)});
    }
  }
  return 缓存_.emplace(号, std::move(r)).first->second;
}

void 历史视图::选(uint64_t 锚, uint64_t 端) {
  if (筛行_.empty()) return;
  锚_ = std::min<uint64_t>(锚, 筛行_.size() - 1);
  端_ = std::min<uint64_t>(端, 筛行_.size() - 1);
  有选_ = true;
}

void 历史视图::选到(uint64_t 端) { 选(有选_ ? 锚_ : 端, 端); }

void 历史视图::全选() {
  if (!筛行_.empty()) 选(0, 筛行_.size() - 1);
}

bool 历史视图::选中(uint64_t 位) const { return 有选_ && 位 >= std::min(锚_, 端_) && 位 <= std::max(锚_, 端_); }

复制稿 历史视图::选中稿() {
  复制稿 稿;
  if (!有选_) return 稿;
  for (uint64_t p = std::min(锚_, 端_); p <= std::max(锚_, 端_); ++p) {
    std::vector<色段> 段们;
    for (const 历史片段& 段 : 行(p).片段) 段们.push_back({转窄(段.文), 段.色});
    稿.行.push_back(std::move(段们));
  }
  return 稿;
}

std::string 历史视图::选中原文() const {
  std::string 文;
  const auto 视 = 索引_.视图();
  if (!有选_ || 视 == nullptr) return 文;
  for (uint64_t p = std::min(锚_, 端_); p <= std::max(锚_, 端_); ++p) {
    文 += 索引_.行字节(*视, 筛行_[p]);
    文 += '\n';
  }
  return 文;
}

std::optional<uint64_t> 历史视图::位置(size_t 行号) const {
  const auto it = std::lower_bound(筛行_.begin(), 筛行_.end(), static_cast<uint32_t>(行号));
  if (it == 筛行_.end() || *it != 行号) return std::nullopt;
  return static_cast<uint64_t>(it - 筛行_.begin());
}

bool 历史视图::文含(size_t 行号, const 串查找器& 查) {
  const auto 视 = 索引_.视图();
  if (视 == nullptr || !解码器_.解码(索引_.行字节(*视, 行号))) return false;
  std::string 合;
  for (const 片段文域& d : 解码器_.片段文()) 合 += 解码器_.文字节(d);
  return 查.找(合) != std::string_view::npos;
}

历史起点 历史视图::起点() const { return 有选_ ? 历史起点{std::min(锚_, 端_), false} : 历史起点{顶_, true}; }

namespace {

// Rows [起, 止) of the list.
struct 行段 {
  uint64_t 起 = 0, 止 = 0;
};

// The rows in the order a search looks at them, each part in the search's
// direction: the second part is the going round.
std::array<行段, 2> 查找顺序(const 历史起点& 从, 查找方向 向, uint64_t 数) {
  if (向 == 查找方向::下一个) {
    const uint64_t 后 = std::min(数, 从.位 + (从.含本位 ? 0 : 1));
    return {行段{后, 数}, 行段{0, 后}};
  }
  const uint64_t 前 = std::min(数, 从.位);
  return {行段{0, 前}, 行段{前, 数}};
}

}  // namespace

std::optional<uint64_t> 历史视图::找(std::string_view 词, 查找方向 向) {
  if (词.empty() || 筛行_.empty()) return std::nullopt;
  // The raw search finds candidates at file speed in the text as the file
  // writes it; a candidate counts when it is in the list and the text is in
  // its pieces, not in its keys or id.
  const 串查找器 原查(串内文(词), 字母比较::不分大小写);
  const 串查找器 文查(词, 字母比较::不分大小写);
  const auto 段找 = [&](行段 段) -> std::optional<uint64_t> {
    if (段.起 >= 段.止) return std::nullopt;
    size_t 起行 = 筛行_[段.起], 止行 = size_t{筛行_[段.止 - 1]} + 1;
    while (起行 < 止行) {
      const size_t 行号 =
          向 == 查找方向::下一个 ? 索引_.找含串行(原查, 起行, 止行) : 索引_.反找含串行(原查, 起行, 止行);
      if (行号 == SIZE_MAX) return std::nullopt;
      if (const auto p = 位置(行号); p && 文含(行号, 文查)) return p;
      if (向 == 查找方向::下一个) {
        起行 = 行号 + 1;
      } else {
        止行 = 行号;
      }
    }
    return std::nullopt;
  };
  for (const 行段& 段 : 查找顺序(起点(), 向, 筛行_.size()))
    if (const auto p = 段找(段)) return p;
  return std::nullopt;
}

std::optional<uint64_t> 历史视图::找错误(查找方向 向) const {
  const auto 是错 = [&](uint64_t p) { return (索引_.元(筛行_[p]).类 & 类_ERR) != 0; };
  for (const 行段& 段 : 查找顺序(起点(), 向, 筛行_.size())) {
    if (向 == 查找方向::下一个) {
      for (uint64_t p = 段.起; p < 段.止; ++p)
        if (是错(p)) return p;
    } else {
      for (uint64_t p = 段.止; p-- > 段.起;)
        if (是错(p)) return p;
    }
  }
  return std::nullopt;
}

}  // namespace judgelog
