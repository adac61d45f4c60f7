#include "app/settings_state.h"

#include <utility>

namespace judgelog {

设置 现设置(应用上下文& 应用, const std::optional<窗口框>& 窗口) {
  设置 值;
  值.选项 = 应用.选项;
  值.选项.选择已变 = nullptr;
  值.窗口 = 窗口;
  值.轮询间隔毫秒 = 应用.轮询.间隔毫秒.load();
  值.每类上限 = 应用.日志.访问()->每类上限;
  return 值;
}

void 用设置(const 设置& 值, 应用上下文& 应用) {
  std::function<void()> 通知 = std::move(应用.选项.选择已变);
  应用.选项 = 值.选项;
  应用.选项.选择已变 = std::move(通知);
  应用.轮询.间隔毫秒.store(static_cast<int32_t>(值.轮询间隔毫秒));
  // The log is empty still: no view to keep.
  应用.日志.设每类上限(值.每类上限, 0);
}

}  // namespace judgelog
