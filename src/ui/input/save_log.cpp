#include "ui/input/save_log.h"

#include <cstdio>

#include "common/file_replace.h"
#include "common/text.h"
#include "ui/input/input_platform.h"
#include "ui/input/selection_actions.h"

namespace judgelog {

保存格式 按扩展名定格式(const std::filesystem::path& 文件) {
  const std::u16string 扩展 = 文件.extension().u16string();
  std::u16string 小写;
  for (char16_t c : 扩展) 小写.push_back(ASCII小写(c));
  return 小写 == u".jsonl" ? 保存格式::会话 : 保存格式::文本;
}

std::string 建议文件名(std::string_view 任务id, const 本地时刻& 时) {
  std::string 名 = "判断日志-";
  const std::string_view id = 修剪(任务id);
  if (id.empty()) {
    名 += "无任务";
  } else {
    for (char c : id) {
      const bool 不可 =
          static_cast<unsigned char>(c) < 0x20 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos;
      名 += 不可 ? '_' : c;
    }
  }
  char 尾[40];
  std::snprintf(尾, sizeof 尾, "-%04d%02d%02d-%02d%02d%02d.txt", 时.年, 时.月, 时.日, 时.时, 时.分, 时.秒);
  return 名 + 尾;
}

std::string 文本文件内容(const 复制稿& 稿) {
  std::string 出 = 稿文本(稿);
  if (!稿.行.empty()) 出 += "\r\n";  // the copy joins lines; a file ends each one
  return 出;
}

会话稿 取当前会话稿(日志模型& 日志, 行情共享& 行情) {
  会话稿 稿 = 取会话稿(*日志.访问());
  稿.任务.品种 = 行情.取行情目标().品种;
  const 任务开仓 开仓 = 行情.取任务开仓();
  稿.任务.方向 = 开仓.方向;
  稿.任务.有开仓价差 = 开仓.有开仓价差;
  稿.任务.开仓价差 = 开仓.开仓价差;
  return 稿;
}

std::string 保存内容(日志模型& 日志, 行情共享& 行情, 保存格式 格式, bool 带时间) {
  if (格式 == 保存格式::会话) return 写会话(取当前会话稿(日志, 行情));
  return 文本文件内容(取全部稿(日志, 带时间));
}

std::filesystem::path 从UTF8路径(std::string_view 文) {
  return std::filesystem::path(std::u8string(文.begin(), 文.end()));
}

std::string 转UTF8路径(const std::filesystem::path& 路径) {
  const std::u8string 文 = 路径.u8string();
  return std::string(文.begin(), 文.end());
}

std::string 保存日志(日志模型& 日志, 行情共享& 行情, const std::filesystem::path& 文件, bool 带时间) {
  return 写入并替换(文件, 保存内容(日志, 行情, 按扩展名定格式(文件), 带时间));
}

void 保存日志命令(交互环境& 环境) {
  const std::string id = 环境.日志.访问()->当前任务id;
  const auto 文件 = 环境.平台.选保存文件(建议文件名(id, 环境.平台.本地现在()), 从UTF8路径(环境.选项.上次保存目录));
  if (!文件) return;
  if (const std::string 错 = 保存日志(环境.日志, 环境.行情, *文件, 环境.选项.显示时间); !错.empty()) {
    环境.平台.报错("保存日志失败：" + 错);
    return;
  }
  环境.选项.上次保存目录 = 转UTF8路径(文件->parent_path());
  环境.选项.通知选择已变();
}

}  // namespace judgelog
