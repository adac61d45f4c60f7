#include "common/socket_resolver.h"

#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <thread>

namespace judgelog {

namespace {

struct 查找 {
  std::string 端口;
  bool 完成 = false;
  bool 已取 = false;
  int 码 = 0;
  套接字平台::地址表 表;
};

}  // namespace

struct 名字解析器::状态 {
  explicit 状态(查找函数 f) : 查(std::move(f)) {}
  const 查找函数 查;
  std::mutex 锁;
  std::condition_variable 变;
  std::map<std::string, std::shared_ptr<查找>> 按主机;  // a finished lookup stays until an attempt takes it
  int 在途 = 0;
};

名字解析器::名字解析器(查找函数 查) : 状态_(std::make_shared<状态>(std::move(查))) {}

int 名字解析器::在途数() const {
  std::lock_guard 锁(状态_->锁);
  return 状态_->在途;
}

查名结果 名字解析器::解析(const std::string& 主机, const std::string& 端口, 截止时刻 t) {
  查名结果 出;
  try {
    状态& st = *状态_;
    std::unique_lock 锁(st.锁);
    for (;;) {
      std::shared_ptr<查找>& 槽 = st.按主机[主机];
      if (!槽) {
        auto 新 = std::make_shared<查找>();
        新->端口 = 端口;
        std::thread([s = 状态_, 新, 主机, 端口] {
          套接字平台::地址表 表;
          const int 码 = s->查(主机, 端口, 表);
          std::lock_guard 锁2(s->锁);
          新->码 = 码;
          新->表 = std::move(表);
          新->完成 = true;
          --s->在途;
          s->变.notify_all();
        }).detach();
        ++st.在途;
        槽 = std::move(新);
      }
      const std::shared_ptr<查找> 项 = 槽;
      if (!st.变.wait_until(锁, t, [&] { return 项->完成; })) {
        出.结果 = 查名结果::态::超时;
        return 出;
      }
      // Whoever sees it finished takes it; the next attempt starts afresh.
      const auto it = st.按主机.find(主机);
      if (it != st.按主机.end() && it->second == 项) st.按主机.erase(it);
      if (项->端口 != 端口 || 项->已取) continue;  // another port's, or taken already
      项->已取 = true;
      出.码 = 项->码;
      出.表 = std::move(项->表);
      出.结果 = 出.码 == 0 ? 查名结果::态::成功 : 查名结果::态::失败;
      return 出;
    }
  } catch (const std::exception& e) {
    // No thread (or no memory) for the lookup: a failed attempt, not the
    // end of the process. The lock is released and the slot stays empty.
    出 = {};
    出.结果 = 查名结果::态::未能起线程;
    出.说明 = e.what();
    return 出;
  }
}

名字解析器& 共用名字解析器() {
  static 名字解析器 解析器;
  return 解析器;
}

}  // namespace judgelog
