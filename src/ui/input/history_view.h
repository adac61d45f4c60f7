#pragma once
// What a history window shows of a session file: the lines of one task (or
// all) and of the picked category, the first row shown (a 64-bit position in
// that list), a selection of whole lines, find and the next ERR line. Rows
// are decoded only when asked for, and a few hundred stay decoded.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/substring_find.h"
#include "log/inbound_message.h"
#include "log/log_search.h"
#include "log/session_index.h"
#include "ui/input/clipboard_text.h"

namespace judgelog {

// The grey of the time column and of a task id in front of a line.
inline constexpr uint32_t 历史时间色 = 0x8A8A8A;

// Units of a row's text beyond which the rest is not shown, as in the live log.
inline constexpr size_t 历史行单位上限 = 8 * 1024;

struct 历史片段 {
  std::u16string 文;
  uint32_t 色 = 0;
};

// A line as shown: the time column ("HH:MM:SS.mmm "), the task id when all
// tasks are shown, then the line's own pieces.
struct 历史行 {
  size_t 行号 = 0;
  uint8_t 类 = 0;
  std::vector<历史片段> 片段;
};

// "HH:MM:SS.mmm" of the line's "时间" member (local "YYYY-MM-DD HH:MM:SS.mmm"),
// empty when the line has none.
std::string_view 行时刻(std::string_view 行字节);

// The scroll bar's 32-bit range over a 64-bit list: positions up to 上限 are
// themselves, longer lists are scaled.
inline constexpr int32_t 滚动条刻度上限 = 1 << 30;
int32_t 顶到刻度(uint64_t 顶, uint64_t 最大顶);
uint64_t 刻度到顶(int32_t 刻度, uint64_t 最大顶);

// The moves of the view that a key and a scroll-bar command both ask for.
enum class 历史移动 { 上一行, 下一行, 上一页, 下一页, 到顶, 到底 };
// The move of a key (Up, Down, Page Up, Page Down, Home, End) or of a
// scroll-bar command (line, page, top, bottom); none for any other.
std::optional<历史移动> 按键移动(uint32_t 虚键);
std::optional<历史移动> 滚动条移动(uint16_t 命令);

// Where find and F8 start, as in the live log: after the first selected row,
// or, without a selection, at the top row, which then counts itself.
struct 历史起点 {
  uint64_t 位 = 0;
  bool 含本位 = false;
};

class 历史视图 {
 public:
  explicit 历史视图(const 会话索引& 索引);

  // Takes in the lines indexed since the last call; a view at the end of a
  // file that was already read whole moves on to the lines appended. True
  // when the list grew.
  bool 追上(int64_t 可视);

  const 会话筛选& 筛选() const { return 筛_; }
  // Lists the lines again for the filter; the view goes to the top.
  void 设筛选(const 会话筛选& 筛);
  // Lines of the picked task with the category bit (0: all of them).
  uint64_t 类计数(uint8_t 类位) const;

  uint64_t 显示数() const { return 筛行_.size(); }
  uint64_t 顶() const { return 顶_; }
  uint64_t 最大顶(int64_t 可视) const;
  void 设顶(int64_t 顶, int64_t 可视);
  void 滚(int64_t 行数, int64_t 可视) { 设顶(static_cast<int64_t>(顶_) + 行数, 可视); }
  void 移动(历史移动 动, int64_t 可视);
  bool 在底(int64_t 可视) const { return 顶_ >= 最大顶(可视); }
  // Moves the view the least so that the row is shown.
  void 显示到(uint64_t 位, int64_t 可视);

  // The row at a display position (< 显示数()), decoded on first use.
  const 历史行& 行(uint64_t 位);
  size_t 行号(uint64_t 位) const { return 筛行_[位]; }

  // Whole lines from 锚 to 端 (either order); 选到 moves 端 only.
  void 选(uint64_t 锚, uint64_t 端);
  void 选到(uint64_t 端);
  void 全选();
  void 取消选() { 有选_ = false; }
  bool 有选区() const { return 有选_; }
  bool 选中(uint64_t 位) const;
  // The selected rows as pieces, for the clipboard and the text file.
  复制稿 选中稿();
  // The selected lines as the file holds them, each ended by "\n": a session
  // that opens again here or replays.
  std::string 选中原文() const;

  历史起点 起点() const;
  // The next row after the starting point whose text holds 词 (UTF-8), or
  // the previous one before it, going round at the end (the top); none when
  // no row has it. ASCII letters match in either case, as in the live log.
  std::optional<uint64_t> 找(std::string_view 词, 查找方向 向);
  // The next or the previous ERR row, likewise.
  std::optional<uint64_t> 找错误(查找方向 向) const;

 private:
  bool 文含(size_t 行号, const 串查找器& 查);
  void 计入(size_t 起, size_t 止);
  std::optional<uint64_t> 位置(size_t 行号) const;

  const 会话索引& 索引_;
  会话筛选 筛_;
  std::vector<uint32_t> 筛行_;
  size_t 已看_ = 0;     // index lines taken in
  uint64_t 计数_[8]{};  // per category bit, and [7] for all
  uint64_t 顶_ = 0;
  bool 有选_ = false;
  uint64_t 锚_ = 0, 端_ = 0;

  消息解码器 解码器_;
  std::unordered_map<size_t, 历史行> 缓存_;
  std::vector<std::string> 任务id_;
};

}  // namespace judgelog
