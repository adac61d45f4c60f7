#include "sim/quote_writer.h"

#include "common/text.h"

namespace judgelog::sim {
namespace {

bool 含(const std::string& 文, std::string_view 词) { return 文.find(词) != std::string::npos; }

}  // namespace

报价写入器::状况 判认证错误(std::string_view 服务器文, std::string& 说明) {
  const std::string s = ASCII小写串(服务器文);
  // A server without a password answers AUTH with an error; it still serves.
  if (含(s, "no password") || 含(s, "without any password")) return 报价写入器::状况::好;
  if (含(s, "wrongpass") || 含(s, "invalid password") || 含(s, "invalid username-password")) {
    说明 = "refused the password";
    return 报价写入器::状况::密码被拒;
  }
  说明 = "refused AUTH: " + std::string(服务器文);
  return 报价写入器::状况::出错;
}

报价写入器::报价写入器(std::string 地址, std::string 密码) : 密码_(std::move(密码)) {
  缓存_.地址 = std::move(地址);
  // AUTH is sent here rather than by the client, so that the server's answer
  // can be told to the user.
  缓存_.密码.clear();
}

报价写入器::状况 报价写入器::认证(std::string& 错误) {
  if (密码_.empty()) return 状况::好;
  const 回复结果 r = 缓存_.命令({"AUTH", 密码_});
  if (!r.有错()) return 状况::好;
  if (!缓存_.已连接()) {
    错误 = "the cache at " + 缓存_.地址 + " closed the connection: " + r.错误;
    return 状况::连不上;
  }
  std::string 说明;
  const 状况 s = 判认证错误(r.错误, 说明);
  if (s != 状况::好) {
    错误 = "the cache at " + 缓存_.地址 + " " + 说明;
    缓存_.关闭();
  }
  return s;
}

报价写入器::状况 报价写入器::连接(std::string& 错误) {
  if (缓存_.已连接()) return 状况::好;
  if (!缓存_.确保连接()) {
    错误 = "cannot reach the cache at " + 缓存_.地址;
    return 状况::连不上;
  }
  return 认证(错误);
}

报价写入器::状况 报价写入器::写(const std::vector<报价记录>& 记录, std::string& 错误) {
  if (const 状况 s = 连接(错误); s != 状况::好) return s;
  for (const auto& r : 记录) {
    const 回复结果 设 = 缓存_.命令({"SET", r.键, r.值});
    if (设.有错()) {
      if (!缓存_.已连接()) {
        错误 = "lost the connection to the cache at " + 缓存_.地址 + ": " + 设.错误;
        return 状况::连不上;
      }
      if (ASCII小写串(设.错误).rfind("noauth", 0) == 0) {
        错误 = "the cache at " + 缓存_.地址 + " wants a password (give --password)";
        缓存_.关闭();
        return 状况::密码被拒;
      }
      错误 = "the cache at " + 缓存_.地址 + " refused SET " + r.键 + ": " + 设.错误;
      return 状况::出错;
    }
    if (文档_ == 文档能力::无) continue;
    const 回复结果 文 = 缓存_.命令({"JSON.SET", r.文档键, "$", r.值});
    if (!文.有错()) {
      文档_ = 文档能力::有;
      continue;
    }
    if (!缓存_.已连接()) {
      错误 = "lost the connection to the cache at " + 缓存_.地址 + ": " + 文.错误;
      return 状况::连不上;
    }
    if (文档_ == 文档能力::未知) {
      // No JSON module: plain strings serve the viewer just as well.
      文档_ = 文档能力::无;
      if (!含(ASCII小写串(文.错误), "unknown command")) {
        错误 = "the cache at " + 缓存_.地址 + " refused JSON.SET, writing strings only: " + 文.错误;
        return 状况::出错;
      }
      continue;
    }
    错误 = "the cache at " + 缓存_.地址 + " refused JSON.SET " + r.文档键 + ": " + 文.错误;
    return 状况::出错;
  }
  return 状况::好;
}

}  // namespace judgelog::sim
