#pragma once
// 处理消息: decodes one framed line and routes it by its type. Runs on the
// pipe thread only, one line at a time.
#include <string_view>

namespace judgelog {

struct 应用上下文;

void 处理消息(应用上下文& 应用, std::string_view 行);

}  // namespace judgelog
