#include "ui/input/scrolling.h"

#include "app/app_context.h"
#include "common/ui_effects.h"

namespace judgelog {

int64_t 可视行数(const 应用上下文& 应用) { return 可视行数(应用.区.客户区高()); }

int64_t 当前顶(应用上下文& 应用) { return 应用.日志.访问()->活.顶端行; }

void 滚动到(应用上下文& 应用, 界面效果& 效果, int64_t t) {
  {
    auto 态 = 应用.日志.访问();
    const int64_t 底 = 最大顶端(态->显示数(), 可视行数(应用));
    if (t < 0) t = 0;
    if (t > 底) t = 底;
    态->活.顶端行 = t;
    态->活.贴底 = t >= 底;
  }
  效果.刷新滚动条();
  效果.请求重绘();
}

void 恢复贴底(应用上下文& 应用, 界面效果& 效果) {
  {
    auto 态 = 应用.日志.访问();
    态->活.贴底 = true;
    态->活.顶端行 = 最大顶端(态->显示数(), 可视行数(应用));
  }
  效果.刷新滚动条();
  效果.请求重绘();
}

滚动条值 取滚动条值(应用上下文& 应用) {
  int64_t 顶, n;
  {
    auto 态 = 应用.日志.访问();
    顶 = 态->活.顶端行;
    n = 态->显示数();
  }
  滚动条值 值;
  const int32_t 最大 = static_cast<int32_t>(n - 1);
  值.最大 = 最大 < 0 ? 0 : 最大;
  值.页 = static_cast<uint32_t>(可视行数(应用));
  值.位置 = static_cast<int32_t>(顶);
  return 值;
}

void 处理尺寸(应用上下文& 应用, 界面效果& 效果, int32_t 宽, int32_t 高) {
  应用.区.宽.exchange(宽);
  应用.区.高.exchange(高);
  {
    auto 态 = 应用.日志.访问();
    const int64_t 底 = 最大顶端(态->显示数(), 可视行数(高));
    if (态->活.贴底 || 态->活.顶端行 > 底) 态->活.顶端行 = 底;
  }
  效果.刷新滚动条();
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

void 处理滚动条(应用上下文& 应用, 界面效果& 效果, uint16_t 命令, int16_t 拇指) {
  std::optional<int64_t> 目标;
  {
    // Top line, rows and bottom position from one hold of the lock.
    auto 态 = 应用.日志.访问();
    const int64_t 可视 = 可视行数(应用);
    目标 = 滚动条目标(命令, 拇指, 态->活.顶端行, 可视, 最大顶端(态->显示数(), 可视));
  }
  if (目标) 滚动到(应用, 效果, *目标);
}

void 处理滚轮(应用上下文& 应用, 界面效果& 效果, int16_t 增量) { 滚动到(应用, 效果, 滚轮目标(当前顶(应用), 增量)); }

void 滚到最新(应用上下文& 应用, 界面效果& 效果) {
  int64_t 底;
  {
    auto 态 = 应用.日志.访问();
    底 = 最大顶端(态->显示数(), 可视行数(应用));
  }
  滚动到(应用, 效果, 底);
}

bool 按键滚动(应用上下文& 应用, 界面效果& 效果, uint32_t 虚键) {
  switch (虚键) {
    case 键_上页:
      滚动到(应用, 效果, 当前顶(应用) - 可视行数(应用));
      return true;
    case 键_下页:
      滚动到(应用, 效果, 当前顶(应用) + 可视行数(应用));
      return true;
    case 键_尾:
      滚到最新(应用, 效果);
      return true;
    case 键_首:
      滚动到(应用, 效果, 0);
      return true;
    case 键_上:
      滚动到(应用, 效果, 当前顶(应用) - 1);
      return true;
    case 键_下:
      滚动到(应用, 效果, 当前顶(应用) + 1);
      return true;
    default:
      return false;
  }
}

}  // namespace judgelog
