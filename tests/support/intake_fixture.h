#pragma once
// Helpers for the intake tests: an application context over the test
// doubles, and builders of the engine's JSON lines.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/app_context.h"
#include "app/message_router.h"
#include "common/text.h"
#include "support/fakes.h"

namespace judgelog::test {

struct 测试应用 {
  计数信使 信使;
  定宽测量器 测量{7};
  应用上下文 应用{信使, &测量};

  // The client height of a 960 x 720 window: 720 - 64 = 656 -> 31 visible rows.
  测试应用() { 应用.区.高.store(720); }
  // One message as one read of the pipe: through the batch the program runs.
  void 送(const std::string& 行) {
    批.处理(应用, 行);
    批.提交(应用);
  }
  日志访问 日志() { return 应用.日志.访问(); }
  消息批 批;
};

// A JSON string literal for text that needs no escaping beyond quotes.
inline std::string 串(const std::string& s) { return "\"" + s + "\""; }

// {"类型":"行","任务id":id,"片段":[{"文":t,"色":"#E6E6E6"}, ...]}
inline std::string 行消息(const std::vector<std::string>& 文s, const std::string& 任务id = "") {
  std::string s = R"({"类型":"行","任务id":)" + 串(任务id) + R"(,"片段":[)";
  for (size_t i = 0; i < 文s.size(); ++i) {
    if (i) s += ",";
    s += R"({"文":)" + 串(文s[i]) + R"(,"色":"#E6E6E6"})";
  }
  return s + "]}";
}
inline std::string 行消息(const std::string& 文, const std::string& 任务id = "") {
  return 行消息(std::vector<std::string>{文}, 任务id);
}

inline std::string 上下文消息(const std::string& 任务id, const std::string& 标题 = "") {
  return R"({"类型":"上下文","任务id":)" + 串(任务id) + R"(,"标题":)" + 串(标题) + "}";
}

inline std::string 状态消息(const std::string& 已开, const std::string& 上限, const std::string& 任务id = "") {
  return R"({"类型":"状态","任务id":)" + 串(任务id) + R"(,"已开":)" + 已开 + R"(,"上限":)" + 串(上限) + "}";
}

// The joined text of a line's pieces, back in UTF-8.
inline std::string 行文(const 日志行& l) {
  std::u16string s;
  for (const 日志片段 p : l.片段()) s += p.码();
  return 转窄(s);
}

}  // namespace judgelog::test
