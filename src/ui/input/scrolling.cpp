#include "ui/input/scrolling.h"

#include "ui/layout/layout.h"

namespace judgelog {

int64_t 滚动环境::可视() const { return 可视行数(区.客户区高()); }

int64_t 当前顶(滚动环境 环境) { return 环境.日志.访问()->活.视.顶端行(); }

void 滚动到(滚动环境 环境, int64_t t) {
  环境.日志.访问()->滚到(t, 环境.可视());
  环境.效果.刷新滚动条();
  环境.效果.请求重绘();
}

void 恢复贴底(滚动环境 环境) {
  环境.日志.访问()->跟随最新(环境.可视());
  环境.效果.刷新滚动条();
  环境.效果.请求重绘();
}

滚动条值 取滚动条值(日志模型& 日志, const 客户区尺寸& 区) {
  int64_t 顶, n;
  {
    auto 态 = 日志.访问();
    顶 = 态->活.视.顶端行();
    n = 态->显示数();
  }
  滚动条值 值;
  const int32_t 最大 = static_cast<int32_t>(n - 1);
  值.最大 = 最大 < 0 ? 0 : 最大;
  值.页 = static_cast<uint32_t>(可视行数(区.客户区高()));
  值.位置 = static_cast<int32_t>(顶);
  return 值;
}

void 处理尺寸(滚动环境 环境, int32_t 宽, int32_t 高) {
  环境.区.宽.exchange(宽);
  环境.区.高.exchange(高);
  环境.日志.访问()->夹紧视图(可视行数(高));
  环境.效果.刷新滚动条();
}

std::optional<int64_t> 滚动条目标(uint16_t 命令, int16_t 拇指, int64_t 顶, int64_t 可视, int64_t 底) {
  switch (命令) {
    case 滚_上行:
      return 顶 - 1;
    case 滚_下行:
      return 顶 + 1;
    case 滚_上页:
      return 顶 - 可视;
    case 滚_下页:
      return 顶 + 可视;
    case 滚_拇指定位:
    case 滚_拇指拖动:
      return 拇指;
    case 滚_顶:
      return 0;
    case 滚_底:
      return 底;
    default:
      return std::nullopt;
  }
}

int64_t 滚轮目标(int64_t 顶, int16_t 增量) {
  int64_t 格 = 增量 / 120;
  if (格 == 0) 格 = 增量 >= 0 ? 1 : -1;
  return 顶 - 3 * 格;
}

void 处理滚动条(滚动环境 环境, uint16_t 命令, int16_t 拇指) {
  std::optional<int64_t> 目标;
  {
    // Top line, rows and bottom position from one hold of the lock.
    auto 态 = 环境.日志.访问();
    const int64_t 可视 = 环境.可视();
    目标 = 滚动条目标(命令, 拇指, 态->活.视.顶端行(), 可视, 态->底端(可视));
  }
  if (目标) 滚动到(环境, *目标);
}

void 处理滚轮(滚动环境 环境, int16_t 增量) { 滚动到(环境, 滚轮目标(当前顶(环境), 增量)); }

bool 按键滚动(滚动环境 环境, uint32_t 虚键) {
  switch (虚键) {
    case 键_上页:
      滚动到(环境, 当前顶(环境) - 环境.可视());
      return true;
    case 键_下页:
      滚动到(环境, 当前顶(环境) + 环境.可视());
      return true;
    case 键_尾:
      恢复贴底(环境);
      return true;
    case 键_首:
      滚动到(环境, 0);
      return true;
    case 键_上:
      滚动到(环境, 当前顶(环境) - 1);
      return true;
    case 键_下:
      滚动到(环境, 当前顶(环境) + 1);
      return true;
    default:
      return false;
  }
}

}  // namespace judgelog
