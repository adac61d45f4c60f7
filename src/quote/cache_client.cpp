#include "quote/cache_client.h"

#include "common/text.h"

namespace judgelog {

// The connection as the reader's byte source.
class 极简缓存::连接源 : public 字节源 {
 public:
  explicit 连接源(Tcp连接 c) : 连接(std::move(c)) {}
  size_t 读(char* 缓冲, size_t n, std::string& 错误) override { return 连接.读(缓冲, n, 错误); }
  Tcp连接 连接;
};

极简缓存::极简缓存() = default;
极简缓存::~极简缓存() = default;

bool 极简缓存::确保连接() {
  上次失败_ = 连接失败::无;
  if (连接_) return true;
  std::string 错误;
  Tcp连接 c = Tcp连接::连接(地址, 连接限时, 错误);
  if (!c.已打开()) {
    上次失败_ = 连接失败::不可达;
    return false;
  }
  连接_ = std::make_unique<连接源>(std::move(c));
  读取器_ = std::make_unique<缓冲读取器>(*连接_);
  if (密码.empty()) return true;

  const 回复结果 r = 命令({"AUTH", 密码});
  if (!r.有错()) return true;
  // A server without a password refuses AUTH; it still serves us.
  const std::string 文 = ASCII小写串(r.错误);
  if (文.find("no password") != std::string::npos || 文.find("without any password") != std::string::npos) {
    if (连接_) return true;
  }
  // An error reply leaves the connection open: the server read the password
  // and refused it. A transport failure has closed it already.
  上次失败_ = 连接_ ? 连接失败::拒绝密码 : 连接失败::不可达;
  关闭();
  return false;
}

回复结果 极简缓存::命令(std::span<const std::string_view> 参数) {
  if (!连接_ || !读取器_) {
    回复结果 r;
    r.错误 = 缓存未连接文本;
    r.出错 = true;
    return r;
  }
  const std::string 请求 = 编码命令(参数);
  连接_->连接.设写截止(std::chrono::steady_clock::now() + 写限时);
  if (std::string e = 连接_->连接.写全部(请求); !e.empty()) {
    关闭();
    回复结果 r;
    r.错误 = std::move(e);
    r.出错 = true;
    return r;
  }
  连接_->连接.设读截止(std::chrono::steady_clock::now() + 读限时);
  return 读回复();
}

回复结果 极简缓存::读回复() {
  if (!连接_ || !读取器_) {
    回复结果 r;
    r.错误 = 缓存未连接文本;
    r.出错 = true;
    return r;
  }
  bool 须断开 = false;
  回复结果 r = 读一个回复(*读取器_, 须断开);
  if (须断开) 关闭();
  return r;
}

void 极简缓存::关闭() {
  读取器_.reset();
  连接_.reset();
}

}  // namespace judgelog
