#include "log/session_recorder.h"

#include <chrono>

#include "common/local_time.h"
#include "common/per_thread.h"
#include "log/line_time.h"
#include "log/log_line.h"
#include "log/record_line.h"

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
  static 每线程<单条草稿> 草稿们;
  单条草稿& 草 = 草稿们.取();
  消息解码器& 解码器 = 草.解码器;
  记录批& 批 = 草.批;
  批.清空();
  if (解码器.解码(消息) && 备记录(批, 解码器, 毫秒)) 收批(批);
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

int64_t& 会话记录器::上次类型(std::string_view 任务) {
  for (auto& [id, t] : 上次类型_)
    if (id == 任务) return t;
  if (上次类型_.size() >= 记类型任务数) 上次类型_.erase(上次类型_.begin());
  上次类型_.emplace_back(任务, 0);
  return 上次类型_.back().second;
}

void 会话记录器::写一条(const 记录批::条目& e) {
  const std::string_view 行 = 批_.文(e);
  // The task id as the line writes it; a line without one is filed under
  // the current task, as the live log does.
  std::string_view 任务 = 行.substr(e.任务起, e.任务长);
  if (e.种 == 记录种类::行 && 任务.empty()) 任务 = 当前任务_;
  int64_t 类 = 0;
  if (e.种 == 记录种类::行) {
    类 = 定行类型(e.文, 上次类型(任务));
  } else if (e.种 == 记录种类::清空) {
    上次类型(当前任务_) = 0;
  }
  // The day file of the moment it was read; its name is made once a day.
  const 本地时刻 时 = 取本地时刻(e.毫秒);
  if (时.年 != 名日_.年 || 时.月 != 名日_.月 || 时.日 != 名日_.日) {
    名日_ = 时;
    名_ = 日文件名(时);
  }
  if (分数_ == 0 || 分_[分数_ - 1].名 != 名_) {
    if (分数_ == 分_.size()) 分_.emplace_back();
    分文件& f = 分_[分数_++];
    f.名 = 名_;
    f.字节.clear();
    f.条数 = 0;
  }
  写记录行(分_[分数_ - 1].字节, 行, e, 任务, 类);
  ++分_[分数_ - 1].条数;
  if (e.种 == 记录种类::上下文) 当前任务_.assign(任务);
}

void 会话记录器::写一轮() {
  队列_.取全部(批_);
  分数_ = 0;
  for (const 记录批::条目& e : 批_.条) 写一条(e);
  for (size_t i = 0; i < 分数_; ++i) {
    const 分文件& f = 分_[i];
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
    队列_.备足(批_);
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
