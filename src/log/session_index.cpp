#include "log/session_index.h"

#include <algorithm>
#include <chrono>
#include <unordered_map>

#include "common/byte_find.h"
#include "common/substring_find.h"
#include "log/log_line.h"

namespace judgelog {

struct 会话索引::块 {
  uint64_t 项[块行数];
};

namespace {

constexpr int 类移位 = 40;
constexpr int 任务移位 = 48;
constexpr uint64_t 偏移掩码 = (uint64_t{1} << 类移位) - 1;
// Bytes read between two looks at the stop flag and two progress reports.
constexpr size_t 进度步长 = size_t{1} << 20;

// A day's record begins its line messages so (the encoder's member order),
// which lets the task and category be read without decoding.
constexpr std::string_view 行头 = R"({"类型":"行","任务id":")";
constexpr std::string_view 时间键 = R"(,"时间":")";
constexpr std::string_view 类键 = R"(,"类":)";

std::string_view 去回车(std::string_view 行) {
  if (!行.empty() && 行.back() == '\r') 行.remove_suffix(1);
  return 行;
}

}  // namespace

会话索引::会话索引(映射器 映射) : 映射_(std::move(映射)) { 块们_.resize(块数上限); }

会话索引::~会话索引() {
  if (线程_.joinable()) {
    停_.store(true);
    {
      std::lock_guard 守(信锁_);
      刷新_ = true;
    }
    信_.notify_all();
    线程_.join();
  }
}

void 会话索引::开始(int64_t 跟随毫秒) {
  if (线程_.joinable()) return;
  线程_ = std::thread([this, 跟随毫秒] { 线程体(跟随毫秒); });
}

void 会话索引::请刷新() {
  {
    std::lock_guard 守(信锁_);
    刷新_ = true;
  }
  信_.notify_all();
}

void 会话索引::索引到底() {
  换映射();
  if (视图() == nullptr) {
    打不开_.store(true);
  } else {
    索引新字节(nullptr);
  }
  读完_.store(true);
}

void 会话索引::线程体(int64_t 跟随毫秒) {
  索引到底();
  if (打不开_.load()) return;
  for (;;) {
    {
      std::unique_lock 守(信锁_);
      const auto 醒 = [this] { return 刷新_ || 停_.load(); };
      if (跟随毫秒 > 0) {
        信_.wait_for(守, std::chrono::milliseconds(跟随毫秒), 醒);
      } else {
        信_.wait(守, 醒);
      }
      刷新_ = false;
    }
    if (停_.load()) return;
    if (换映射()) 索引新字节(&停_);
  }
}

bool 会话索引::换映射() {
  std::shared_ptr<const 映射视图> 新 = 映射_ ? 映射_() : nullptr;
  if (新 == nullptr) return false;
  std::lock_guard 守(映射锁_);
  // A file that shrank was replaced or cut: what is indexed stays as read.
  if (视图_ != nullptr && 新->字节().size() <= 视图_->字节().size()) return false;
  视图_ = std::move(新);
  总长_.store(std::min<uint64_t>(视图_->字节().size(), 会话文件上限));
  return true;
}

std::shared_ptr<const 映射视图> 会话索引::视图() const {
  std::lock_guard 守(映射锁_);
  return 视图_;
}

bool 会话索引::索引新字节(const std::atomic<bool>* 停) {
  const std::shared_ptr<const 映射视图> 视 = 视图();
  if (视 == nullptr) return false;
  const std::string_view 全 = 视->字节().substr(0, 总长_.load());
  uint64_t 位 = 已读_.load();
  if (位 >= 全.size()) return false;
  uint64_t 下次报 = 位 + 进度步长;
  for (;;) {
    const size_t k = 找字节(全.substr(位), '\n');
    if (k == std::string_view::npos) break;
    看一行(全.substr(位, k), 位);
    位 += k + 1;
    if (位 >= 下次报) {
      已读_.store(位);
      下次报 = 位 + 进度步长;
      if (停 != nullptr && 停->load()) return true;
    }
  }
  已读_.store(位);
  // What follows the last line feed is a line still being written, or torn.
  断尾_.store(位 < 全.size());
  return true;
}

void 会话索引::看一行(std::string_view 行, uint64_t 偏移) {
  行 = 去回车(行);
  if (行.empty()) return;  // blank lines are no messages, as in the pipe
  if (行.size() > 会话行上限) {
    跳过_.fetch_add(1);
    return;
  }
  if (!快读行(行, 偏移)) 慢读行(行, 偏移);
}

bool 会话索引::快读行(std::string_view 行, uint64_t 偏移) {
  if (!行.starts_with(行头) || 行.back() != '}') return false;
  std::string_view 余 = 行.substr(行头.size());
  const size_t 引 = 余.find('"');
  if (引 == std::string_view::npos) return false;
  const std::string_view id = 余.substr(0, 引);
  if (id.find('\\') != std::string_view::npos) return false;
  余 = 余.substr(引 + 1);
  if (余.starts_with(时间键)) {
    const size_t 尾 = 余.find('"', 时间键.size());
    if (尾 == std::string_view::npos) return false;
    余 = 余.substr(尾 + 1);
  }
  if (!余.starts_with(类键)) return false;
  余 = 余.substr(类键.size());
  unsigned 类 = 0;
  size_t i = 0;
  for (; i < 余.size() && i < 3 && 余[i] >= '0' && 余[i] <= '9'; ++i) 类 = 类 * 10 + static_cast<unsigned>(余[i] - '0');
  if (i == 0 || i >= 余.size() || 余[i] != ',' || 类 >= 64) return false;

  int 任务 = 快任务_;
  if (任务 < 0 || id != 快任务id_) {
    任务 = 任务号(id);
    快任务id_.assign(id);
    快任务_ = 任务;
  }
  if (任务 < 0) {
    跳过_.fetch_add(1);
    return true;
  }
  if ((类 & 3) != 0) 上次类型(任务) = 类 & 3;
  记行(偏移, static_cast<uint8_t>(类), static_cast<uint16_t>(任务));
  return true;
}

void 会话索引::慢读行(std::string_view 行, uint64_t 偏移) {
  if (!解码器_.解码(行)) {
    跳过_.fetch_add(1);
    return;
  }
  const 入站消息& m = 解码器_.消息();
  const std::string_view 类型 = m.LeiXing;
  if (类型 == "行") {
    const int 任务 = 任务号(m.RenWuID);
    if (任务 < 0) {
      跳过_.fetch_add(1);
      return;
    }
    合文_.clear();
    for (const 入站片段& s : m.PianDuan) 合文_ += s.Wen;
    const int64_t 类 = 判行类型(合文_, 上次类型(任务));
    记行(偏移, static_cast<uint8_t>(类), static_cast<uint16_t>(任务));
  } else if (类型 == "上下文") {
    const int 任务 = 任务号(m.RenWuID);
    if (任务 < 0) return;
    当前任务_ = 任务;
    std::lock_guard 守(任务锁_);
    任务_[static_cast<size_t>(任务)].标题 = m.BiaoTi;
  } else if (类型 == "清空") {
    if (当前任务_ >= 0) 上次类型(当前任务_) = 0;
  } else if (类型 != "状态") {
    跳过_.fetch_add(1);  // not a message of a session
  }
}

int 会话索引::任务号(std::string_view 任务id) {
  std::string 键(任务id);
  if (const auto it = 任务号_.find(键); it != 任务号_.end()) return it->second;
  if (任务_.size() >= 会话任务上限) return -1;
  const int n = static_cast<int>(任务_.size());
  {
    std::lock_guard 守(任务锁_);
    任务_.push_back({键, {}});
  }
  任务号_.emplace(std::move(键), n);
  上次类型_.push_back(0);
  return n;
}

int64_t& 会话索引::上次类型(int 任务) { return 上次类型_[static_cast<size_t>(任务)]; }

void 会话索引::记行(uint64_t 偏移, uint8_t 类, uint16_t 任务) {
  const size_t n = 行数_.load(std::memory_order_relaxed);
  const size_t 块号 = n / 块行数;
  if (块号 >= 块数上限) {
    跳过_.fetch_add(1);
    return;
  }
  if (块们_[块号] == nullptr) 块们_[块号].reset(new 块);
  块们_[块号]->项[n % 块行数] = (偏移 & 偏移掩码) | (uint64_t{类} << 类移位) | (uint64_t{任务} << 任务移位);
  行数_.store(n + 1, std::memory_order_release);
}

double 会话索引::进度() const {
  if (读完_.load()) return 1.0;
  const uint64_t 总 = 总长_.load();
  return 总 == 0 ? 0.0 : static_cast<double>(已读_.load()) / static_cast<double>(总);
}

bool 会话索引::读完() const { return 读完_.load(); }
bool 会话索引::打不开() const { return 打不开_.load(); }
size_t 会话索引::行数() const { return 行数_.load(std::memory_order_acquire); }
int64_t 会话索引::跳过数() const { return 跳过_.load() + (断尾_.load() ? 1 : 0); }

size_t 会话索引::内存字节() const {
  const size_t 块数 = (行数() + 块行数 - 1) / 块行数;
  size_t 任务 = 0;
  {
    std::lock_guard 守(任务锁_);
    for (const auto& t : 任务_) 任务 += sizeof t + t.任务id.capacity() + t.标题.capacity();
  }
  return 块数 * sizeof(块) + 块们_.capacity() * sizeof(块们_[0]) + 任务 + 上次类型_.capacity() * sizeof(int64_t);
}

std::vector<会话任务信息> 会话索引::任务表() const {
  std::lock_guard 守(任务锁_);
  return 任务_;
}

会话索引::行元 会话索引::元(size_t 行) const {
  const uint64_t v = 块们_[行 / 块行数]->项[行 % 块行数];
  return {v & 偏移掩码, static_cast<uint8_t>(v >> 类移位), static_cast<uint16_t>(v >> 任务移位)};
}

std::string_view 会话索引::行字节(const 映射视图& 视图, size_t 行) const {
  const std::string_view 全 = 视图.字节();
  const uint64_t 起 = 元(行).偏移;
  if (起 >= 全.size()) return {};
  const std::string_view 余 = 全.substr(起);
  const size_t k = 找字节(余, '\n');
  return 去回车(余.substr(0, k));
}

size_t 会话索引::行止(const 映射视图& 视图, size_t 行) const { return 元(行).偏移 + 行字节(视图, 行).size(); }

bool 会话索引::解码行(size_t 行, 消息解码器& 解码器) const {
  const std::shared_ptr<const 映射视图> 视 = 视图();
  return 视 != nullptr && 解码器.解码(行字节(*视, 行));
}

void 会话索引::筛出(const 会话筛选& 筛, size_t 起, size_t 止, std::vector<uint32_t>& 出) const {
  止 = std::min(止, 行数());
  const uint64_t 类位 = uint64_t{筛.类位} << 类移位;
  const uint64_t 任务位 = static_cast<uint64_t>(static_cast<uint16_t>(筛.任务)) << 任务移位;
  for (size_t i = 起; i < 止;) {
    const 块& b = *块们_[i / 块行数];
    const size_t 块尾 = std::min(止, (i / 块行数 + 1) * 块行数);
    for (; i < 块尾; ++i) {
      const uint64_t v = b.项[i % 块行数];
      if (筛.任务 >= 0 && (v & ~(偏移掩码 | (uint64_t{0xFF} << 类移位))) != 任务位) continue;
      if (类位 != 0 && (v & 类位) == 0) continue;
      出.push_back(static_cast<uint32_t>(i));
    }
  }
}

size_t 会话索引::偏移所在行(uint64_t 偏移) const {
  size_t 低 = 0, 高 = 行数();  // the answer is in [低, 高)
  if (高 == 0) return 0;
  while (高 - 低 > 1) {
    const size_t 中 = 低 + (高 - 低) / 2;
    if (元(中).偏移 <= 偏移) {
      低 = 中;
    } else {
      高 = 中;
    }
  }
  return 低;
}

size_t 会话索引::找含串行(const 串查找器& 查, size_t 起行, size_t 止行) const {
  止行 = std::min(止行, 行数());
  if (起行 >= 止行) return SIZE_MAX;
  const std::shared_ptr<const 映射视图> 视 = 视图();
  if (视 == nullptr) return SIZE_MAX;
  // Up to the end of the last line asked for: what follows is not searched.
  const std::string_view 全 = 视->字节().substr(0, 行止(*视, 止行 - 1));
  size_t 位 = 元(起行).偏移;
  for (;;) {
    const size_t k = 查.找(全, 位);
    if (k == std::string_view::npos) return SIZE_MAX;
    const size_t 行 = 偏移所在行(k);
    // A match in a message that is no line (context, skipped) is passed over.
    if (k + 查.长() <= 行止(*视, 行)) return 行;
    const size_t 尾 = 找字节(全.substr(k), '\n');
    if (尾 == std::string_view::npos) return SIZE_MAX;
    位 = k + 尾 + 1;
  }
}

size_t 会话索引::反找含串行(const 串查找器& 查, size_t 起行, size_t 止行) const {
  止行 = std::min(止行, 行数());
  if (起行 >= 止行) return SIZE_MAX;
  const std::shared_ptr<const 映射视图> 视 = 视图();
  if (视 == nullptr) return SIZE_MAX;
  // From the end of the last line asked for down to the start of the first.
  const size_t 首 = 元(起行).偏移;
  size_t 止 = 行止(*视, 止行 - 1);
  for (;;) {
    const size_t 段内 = 查.反找(视->字节().substr(首, 止 - 首), 止 - 首);
    if (段内 == std::string_view::npos) return SIZE_MAX;
    const size_t k = 首 + 段内;
    const size_t 行 = 偏移所在行(k);
    const size_t 行尾 = 行止(*视, 行);
    if (k + 查.长() <= 行尾) return 行;
    // The match lies in a message that is no line: what is left before it
    // ends with that line.
    止 = 行尾;
  }
}

}  // namespace judgelog
