#pragma once
// "保存日志…": the two formats a log is saved in, the suggested file name and
// the save itself. The dialog and the message box are the window side's.
#include <filesystem>
#include <string>
#include <string_view>

#include "common/local_time.h"
#include "log/log_model.h"
#include "log/session_writer.h"
#include "quote/quote_shared.h"
#include "ui/input/clipboard_text.h"
#include "ui/input/interaction.h"

namespace judgelog {

enum class 保存格式 { 文本, 会话 };

// The format follows the name's extension: ".jsonl" (ASCII letters in any
// case) is a replayable session, anything else text.
保存格式 按扩展名定格式(const std::filesystem::path& 文件);

// "判断日志-<task id or 无任务>-YYYYMMDD-HHMMSS.txt". Characters a file name
// cannot hold become "_", so any task id gives a name the dialog accepts.
std::string 建议文件名(std::string_view 任务id, const 本地时刻& 时);

// The text format: the copied lines, each followed by CRLF; UTF-8, no BOM.
std::string 文本文件内容(const 复制稿& 稿);

// The task and its lines (log lock), then the symbol and opening spread
// (quote locks), one lock at a time.
会话稿 取当前会话稿(日志模型& 日志, 行情共享& 行情);

// What the file gets in the format: what "复制全部" copies under the current
// filter, or the current task's whole session.
std::string 保存内容(日志模型& 日志, 行情共享& 行情, 保存格式 格式);

// Writes the file in the format its name asks for; empty on success, else
// the reason (the target is then untouched).
std::string 保存日志(日志模型& 日志, 行情共享& 行情, const std::filesystem::path& 文件);

// "保存日志…": the dialog with the suggested name, the save, and a message
// box with the reason when it fails.
void 保存日志命令(交互环境& 环境);

}  // namespace judgelog
