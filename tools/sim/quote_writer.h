#pragma once
// Writes the engine's quote records into the cache server through the
// viewer's own client: every record as a plain string, and also as a JSON
// document where the server offers them.
#include <string>
#include <string_view>
#include <vector>

#include "quote/cache_client.h"
#include "sim/live_session.h"

namespace judgelog::sim {

class 报价写入器 {
 public:
  enum class 状况 { 好, 连不上, 密码被拒, 出错 };

  // 密码 empty: no AUTH is sent.
  报价写入器(std::string 地址, std::string 密码);

  // Connects when there is no connection. On failure 错误 holds a text for
  // the user (never the password).
  状况 连接(std::string& 错误);
  // Writes every record once (and as a document when the server can), after
  // connecting if needed. A transport failure drops the connection; the next
  // call connects again.
  状况 写(const std::vector<报价记录>& 记录, std::string& 错误);

  // Known once a first document write was tried: the server took it.
  bool 写文档() const { return 文档_ == 文档能力::有; }
  bool 文档未知() const { return 文档_ == 文档能力::未知; }
  const std::string& 地址() const { return 缓存_.地址; }

 private:
  enum class 文档能力 { 未知, 有, 无 };
  状况 认证(std::string& 错误);

  极简缓存 缓存_;
  std::string 密码_;
  文档能力 文档_ = 文档能力::未知;
};

// How the user is told what a server's AUTH error means.
报价写入器::状况 判认证错误(std::string_view 服务器文, std::string& 说明);

}  // namespace judgelog::sim
