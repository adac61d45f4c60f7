#include "quote/quote_shared.h"

#include "common/build_settings.h"
#include "common/text.h"
#include "quote/shown_quote.h"

namespace judgelog {

行情共享::行情共享(重绘请求器& 重绘) : 重绘_(重绘) {
  目标_.地址 = 默认缓存地址;
  目标_.密码 = 默认缓存密码;
  快照_.说明 = 等待任务说明;
}

void 行情共享::设行情目标(const std::string& 品种, const std::string& 平台, const std::string& 账号,
                          const std::string& 缓存地址, const std::string& 缓存密码) {
  行情目标 新;
  // The texts that are shown or name keys carry no zero byte (it would blank
  // the quote bar); the password goes out byte for byte and is never shown.
  新.品种 = 零字节换替代符(修剪串(品种));
  新.平台 = 零字节换替代符(修剪串(平台));
  新.账号 = 零字节换替代符(修剪串(账号));
  新.地址 = 零字节换替代符(修剪串(缓存地址));
  新.密码 = 修剪串(缓存密码);
  if (新.地址.empty()) 新.地址 = 默认缓存地址;
  if (新.密码.empty()) 新.密码 = 默认缓存密码;
  bool 变了;
  {
    std::lock_guard 锁(目标锁_);
    变了 = 新.品种 != 目标_.品种 || 新.地址 != 目标_.地址 || 新.密码 != 目标_.密码;
    目标_ = std::move(新);
  }
  if (变了) 唤醒行情();
}

行情目标 行情共享::取行情目标() {
  std::lock_guard 锁(目标锁_);
  return 目标_;
}

void 行情共享::置行情(const 行情快照& s) {
  // Stored always, so staleness is judged on the newest times; a repaint only
  // when the bar would show other values.
  bool 变了;
  {
    std::lock_guard 锁(快照锁_);
    变了 = !显示相同(快照_, s);
    快照_ = s;
  }
  if (变了) 重绘_.请求重绘();
}

行情快照 行情共享::取快照() {
  std::lock_guard 锁(快照锁_);
  return 快照_;
}

void 行情共享::设任务开仓(const std::string& 方向, bool 有开仓价差, double 开仓价差) {
  任务开仓 新{修剪串(方向), 有开仓价差, 开仓价差};
  std::lock_guard 锁(开仓锁_);
  开仓_ = std::move(新);
}

任务开仓 行情共享::取任务开仓() {
  std::lock_guard 锁(开仓锁_);
  return 开仓_;
}

void 行情共享::唤醒行情() {
  {
    std::lock_guard 锁(信号锁_);
    if (有信号_) return;
    有信号_ = true;
  }
  信号变_.notify_one();
}

bool 行情共享::等待唤醒(std::chrono::milliseconds 最长) {
  std::unique_lock 锁(信号锁_);
  if (!信号变_.wait_for(锁, 最长, [this] { return 有信号_; })) return false;
  有信号_ = false;
  return true;
}

}  // namespace judgelog
