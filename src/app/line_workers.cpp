#include "app/line_workers.h"

#include <algorithm>
#include <mutex>
#include <span>

#include "app/app_context.h"
#include "app/handlers.h"
#include "app/message_router.h"
#include "common/byte_find.h"

namespace judgelog {

size_t 工人数目(unsigned 处理器数) { return std::clamp<size_t>(处理器数 > 1 ? 处理器数 - 1 : 1, 1, 3); }

并行消息批::并行消息批(应用上下文& 应用, size_t 工人数, std::function<void()> 存后)
    : 应用_(应用), 存后_(std::move(存后)) {
  工人数 = std::max<size_t>(工人数, 1);
  // Every worker busy, one chunk ready to store and one being filled.
  槽_.resize(工人数 + 2);
  for (auto& s : 槽_) s = std::make_unique<块>();
  for (size_t i = 0; i < 工人数; ++i) 工人_.emplace_back([this] { 工作(); });
}

并行消息批::~并行消息批() {
  {
    std::lock_guard 锁(锁_);
    停_ = true;
  }
  for (size_t i = 0; i < 工人_.size(); ++i) 有活_.唤一个();
  for (auto& t : 工人_) t.join();
}

void 并行消息批::收(std::string_view 行) {
  攒_.append(行);
  攒_ += '\n';
  if (攒_.size() >= 块上限) 发();
}

void 并行消息批::读完() {
  if (攒_.size() >= 块门槛) 发();
  if (存已完() == 0 && 存后_) 存后_();
}

bool 并行消息批::歇一步() {
  if (!攒_.empty()) 发();
  存已完();
  if (存序_ == 发序_) return false;
  等存最旧();
  存已完();
  return 存序_ < 发序_;
}

void 并行消息批::齐() {
  while (歇一步()) {
  }
}

void 并行消息批::发() {
  while (发序_ - 存序_ == 槽_.size()) 等存最旧();
  块& b = 槽(发序_);
  b.字节.swap(攒_);
  攒_.clear();
  bool 唤 = false;
  {
    std::lock_guard 锁(锁_);
    b.完 = false;
    ++发序_;
    // A looking worker takes the chunk itself: a sleeper is woken only for
    // chunks that no looker will take.
    唤 = 睡数_ > 0 && 发序_ - 取序_ > 看数_;
  }
  if (唤) 有活_.唤一个();
}

void 并行消息批::工作() {
  // Each worker decodes with its own decoder.
  消息解码器 解码器;
  bool 可看 = false;
  for (;;) {
    size_t 序 = 0;
    {
      std::lock_guard 锁(锁_);
      if (!等活(可看)) return;
      序 = 取序_++;
    }
    块& b = 槽(序);
    备块(b, 解码器);
    // A full chunk of mostly lines: a burst in which the next chunk comes
    // within a few reads. Under Wine every sleep and wake-up around a chunk
    // slows the pipe's reads, so one worker looks for it first. Where other
    // messages fill the chunk, the pipe thread, which routes each of them,
    // is the slower side, and looking would only take processor time from it.
    可看 = b.字节.size() >= 块门槛 && b.行数 > b.他数;
    {
      std::lock_guard 锁(锁_);
      b.完 = true;
    }
    有完_.唤一个();
  }
}

bool 并行消息批::等活(bool 可看) {
  while (取序_ == 发序_) {
    if (停_) return false;
    if (可看 && 看数_ == 0) {
      可看 = false;
      ++看数_;
      const size_t 见 = 发序_;
      锁_.unlock();
      看它变(发序_, 见, 看刻);
      锁_.lock();
      --看数_;
      continue;
    }
    ++睡数_;
    有活_.等(锁_, [&] { return 停_ || 取序_ < 发序_; });
    --睡数_;
  }
  return true;
}

void 并行消息批::备块(块& b, 消息解码器& 解码器) {
  b.行数 = 0;
  b.他数 = 0;
  b.录.清空();
  记录批* 录 = 在录批(应用_, b.录);
  const std::string_view 全(b.字节);
  for (size_t 起 = 0, 已做 = 0; 起 < 全.size(); 逢数让步(已做++)) {
    // Every line of the chunk ends with '\n'.
    const size_t 止 = 起 + 找字节(全.substr(起), '\n');
    const std::string_view 行 = 全.substr(起, 止 - 起);
    起 = 止 + 1;
    if (b.行数 == b.行们.size()) b.行们.emplace_back();
    switch (备消息(应用_, 解码器, 行, b.行们[b.行数], 录)) {
      case 备果::行:
        ++b.行数;
        break;
      case 备果::他:
        if (b.他数 == b.他们.size()) b.他们.emplace_back();
        b.他们[b.他数].前行数 = b.行数;
        b.他们[b.他数].消息 = 解码器.消息();
        ++b.他数;
        break;
      case 备果::坏:
      case 备果::略:
        break;
    }
  }
}

size_t 并行消息批::存已完() {
  size_t n = 0;
  for (;;) {
    if (存序_ == 发序_) return n;
    {
      std::lock_guard 锁(锁_);
      if (!槽(存序_).完) return n;
    }
    存块(槽(存序_++));
    ++n;
  }
}

void 并行消息批::等存最旧() {
  块& b = 槽(存序_);
  {
    std::lock_guard 锁(锁_);
    // A full-sized chunk comes in a burst, and is done within its handling time.
    有完_.等(
        锁_, [&] { return b.完; }, b.字节.size() >= 块门槛 ? 等法::先旋 : 等法::即睡);
  }
  ++存序_;
  存块(b);
}

void 并行消息批::存块(块& b) {
  if (!b.录.条.empty() && 应用_.记录 != nullptr) 应用_.记录->收批(b.录);
  const std::span<备好行> 行们(b.行们.data(), b.行数);
  size_t 已存 = 0;
  // Each other message takes effect between the lines before and after it.
  for (size_t k = 0; k < b.他数; ++k) {
    const 他项& 他 = b.他们[k];
    分批存行(应用_, 行们.subspan(已存, 他.前行数 - 已存));
    已存 = 他.前行数;
    路由其他(应用_, 他.消息);
  }
  分批存行(应用_, 行们.subspan(已存));
  // The lines the ring let go wait in the entries to be filled again; beyond
  // the first 批上限 of a chunk they are let go, so that a chunk of many short
  // lines does not keep as many old, possibly long, ones.
  for (size_t i = 批上限; i < b.行数; ++i) b.行们[i].行.reset();
  if (存后_) 存后_();
}

}  // namespace judgelog
