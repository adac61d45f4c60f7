#include "log/session_recorder.h"

#include <chrono>

#include "common/local_time.h"
#include "log/line_time.h"
#include "log/log_line.h"
#include "log/message_encoder.h"

namespace judgelog {
namespace {

// Tasks whose last base type is remembered; beyond that the oldest is forgotten.
constexpr size_t 记类型任务数 = 64;

}  // namespace

会话记录器::会话记录器(记录盘& 盘, const std::atomic<int32_t>& 开, std::function<void(int64_t)> 丢失通知,
                       size_t 队列字节, size_t 队列条数)
    : 盘_(盘), 开_(开), 丢失通知_(std::move(丢失通知)), 队列_(队列字节, 队列条数) {}

会话记录器::~会话记录器() { 收尾(); }

void 会话记录器::收(std::string_view 消息, int64_t 毫秒) {
  if (!在录()) return;
  if (队列_.放(消息, 毫秒) == 记录队列::放果::放下且该取) 催写();
}

void 会话记录器::收批(const 记录批& 批) {
  if (!在录() || 批.条.empty()) return;
  if (队列_.放批(批)) 催写();
}

void 会话记录器::催写() {
  {
    std::lock_guard 守(停锁_);
    催_ = true;
  }
  停信_.notify_one();
}

void 会话记录器::编码一条(std::string_view 文, int64_t 毫秒) {
  if (!解码器_.解码(文)) return;
  const 入站消息& m = 解码器_.消息();
  const std::string_view 类型 = m.LeiXing;
  int64_t* 上次 = nullptr;
  if (类型 == "行" || 类型 == "清空") {
    const std::string& 任务 = 类型 == "行" && !m.RenWuID.empty() ? m.RenWuID : 当前任务_;
    for (auto& [id, t] : 上次类型_)
      if (id == 任务) 上次 = &t;
    if (上次 == nullptr) {
      if (上次类型_.size() >= 记类型任务数) 上次类型_.erase(上次类型_.begin());
      上次类型_.emplace_back(任务, 0);
      上次 = &上次类型_.back().second;
    }
  }
  if (类型 != "行" && 类型 != "上下文" && 类型 != "清空" && 类型 != "状态") return;
  // The day file of the moment it was read; its name is made once a day.
  const 本地时刻 时 = 取本地时刻(毫秒);
  if (时.年 != 名日_.年 || 时.月 != 名日_.月 || 时.日 != 名日_.日) {
    名日_ = 时;
    名_ = 日文件名(时);
  }
  if (分_.empty() || 分_.back().名 != 名_) 分_.push_back({名_, {}, 0});
  std::string& 出 = 分_.back().字节;
  if (类型 == "行") {
    合文_.clear();
    for (const 入站片段& s : m.PianDuan) 合文_ += s.Wen;
    const 记录附注 注{毫秒, 判行类型(合文_, *上次)};
    if (m.RenWuID.empty() && !当前任务_.empty()) {
      // The live log files a line without a task under the current one; so does the record.
      副本_ = m;
      副本_.RenWuID = 当前任务_;
      编码消息到(出, 副本_, 注);
    } else {
      编码消息到(出, m, 注);
    }
  } else if (类型 == "上下文") {
    // The cache password never reaches the disk.
    副本_ = m;
    副本_.HuanCunMi.clear();
    当前任务_ = m.RenWuID;
    编码消息到(出, 副本_);
  } else {
    if (类型 == "清空") *上次 = 0;
    编码消息到(出, m);
  }
  出 += '\n';
  ++分_.back().条数;
}

void 会话记录器::写一轮() {
  队列_.取全部(批_);
  分_.clear();
  for (const 记录批::条目& e : 批_.条) 编码一条(批_.文(e), e.毫秒);
  for (分文件& f : 分_) {
    if (盘_.追加(f.名, f.字节)) {
      当前名_ = f.名;
    } else {
      写丢_.fetch_add(f.条数, std::memory_order_relaxed);
    }
  }
  报丢失();
}

void 会话记录器::报丢失() {
  const int64_t n = 丢失数();
  if (n == 已报丢失_) return;
  已报丢失_ = n;
  if (丢失通知_) 丢失通知_(n);
}

void 会话记录器::清理(int64_t 现在毫秒) {
  const 本地时刻 今 = 取本地时刻(现在毫秒);
  for (const std::string& 名 : 选出待删(盘_.列出(), 日序(今.年, 今.月, 今.日), 当前名_)) 盘_.删除(名);
}

void 会话记录器::启动() {
  if (线程_.joinable()) return;
  线程_ = std::thread([this] {
    int64_t 上次清理 = 0;
    std::unique_lock 守(停锁_);
    for (;;) {
      停信_.wait_for(守, std::chrono::milliseconds(记录周期毫秒), [this] { return 停_ || 催_; });
      const bool 停 = 停_;
      催_ = false;
      守.unlock();
      写一轮();
      const int64_t 现在 = 现在毫秒();
      if (!停 && 现在 - 上次清理 >= 记录清理周期毫秒) {
        清理(现在);
        上次清理 = 现在;
      }
      守.lock();
      if (停) return;
    }
  });
}

void 会话记录器::收尾() {
  if (!线程_.joinable()) return;
  {
    std::lock_guard 守(停锁_);
    停_ = true;
  }
  停信_.notify_all();
  线程_.join();
}

}  // namespace judgelog
