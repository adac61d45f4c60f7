#pragma once
// A session file (a recorded day or a saved session) made ready for reading
// at any size: the file is mapped, and a thread of its own finds where each
// line starts and notes its category and task, while the lines found so far
// can already be read. A line is decoded only when it is asked for.
// Eight bytes a line beyond the mapping: 40 bits of offset, the category bits
// and a task number.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "common/mapped_file.h"
#include "common/substring_find.h"
#include "log/inbound_message.h"

namespace judgelog {

// Longest line read: a longer one never reached a viewer through the pipe
// (the line framer's limit), so it is skipped here too.
inline constexpr size_t 会话行上限 = size_t{1} << 20;
// Distinct tasks a file may name; lines of further tasks are skipped.
inline constexpr size_t 会话任务上限 = 0xFFFF;
// Offsets are kept in 40 bits: files up to 1 TiB.
inline constexpr uint64_t 会话文件上限 = uint64_t{1} << 40;

struct 会话任务信息 {
  std::string 任务id;
  std::string 标题;  // from its last context message; empty when none came
};

// What the lines of a filtered view are: one task (or all) and the lines with
// any of the category bits (or all, 类位 0).
struct 会话筛选 {
  int32_t 任务 = -1;  // task number, -1 for every task
  uint8_t 类位 = 0;
};

class 会话索引 {
 public:
  // 映射 maps the file as it is now; called at the start and whenever the
  // file is looked at again for growth (null: it cannot be read).
  using 映射器 = std::function<std::shared_ptr<const 映射视图>()>;
  explicit 会话索引(映射器 映射);
  ~会话索引();
  会话索引(const 会话索引&) = delete;
  会话索引& operator=(const 会话索引&) = delete;

  // Starts the indexing thread. 跟随毫秒 > 0: the file is looked at again
  // that often once it is read, and lines appended meanwhile are indexed.
  void 开始(int64_t 跟随毫秒 = 0);
  // Indexes on the caller's thread what the file holds now (tests, tools);
  // not together with 开始.
  void 索引到底();
  // Asks the thread to look at the file again now.
  void 请刷新();

  // Any thread, at any time.
  double 进度() const;      // fraction of the mapped bytes read, 0 to 1
  bool 读完() const;        // the file as mapped is indexed (it may grow later)
  bool 打不开() const;      // the file could not be mapped
  size_t 行数() const;      // lines indexed so far
  int64_t 跳过数() const;   // lines skipped, the torn last line included
  size_t 内存字节() const;  // what the index holds beside the mapping
  std::vector<会话任务信息> 任务表() const;

  struct 行元 {
    uint64_t 偏移 = 0;
    uint8_t 类 = 0;
    uint16_t 任务 = 0;
  };
  行元 元(size_t 行) const;  // 行 < 行数()

  // The mapping the index reads now, to hold while a line's bytes are used.
  std::shared_ptr<const 映射视图> 视图() const;
  // A line's JSON (no line feed, no CR), as a view into 视图.
  std::string_view 行字节(const 映射视图& 视图, size_t 行) const;
  // Just past a line's JSON in 视图: where a match inside the line must end.
  size_t 行止(const 映射视图& 视图, size_t 行) const;
  // Decodes a line; false when it does not decode (its text then shows empty).
  bool 解码行(size_t 行, 消息解码器& 解码器) const;

  // The lines (numbers, ascending) among [起, 止) that the filter shows.
  void 筛出(const 会话筛选& 筛, size_t 起, size_t 止, std::vector<uint32_t>& 出) const;
  // The first (找) or the last (反找) line among [起行, 止行) whose bytes hold
  // a match, or SIZE_MAX. Searches the raw JSON, so a text is matched as the
  // file writes it, and only the bytes of those lines are read.
  size_t 找含串行(const 串查找器& 查, size_t 起行, size_t 止行) const;
  size_t 反找含串行(const 串查找器& 查, size_t 起行, size_t 止行) const;
  // The line holding the byte at 偏移 (the last line starting at or before it).
  size_t 偏移所在行(uint64_t 偏移) const;

 private:
  struct 块;
  static constexpr size_t 块行数 = size_t{1} << 16;
  static constexpr size_t 块数上限 = size_t{1} << 16;  // 4 Gi lines

  void 线程体(int64_t 跟随毫秒);
  // Indexes the new bytes of the current mapping; false when none were new.
  bool 索引新字节(const std::atomic<bool>* 停);
  bool 换映射();
  void 记行(uint64_t 偏移, uint8_t 类, uint16_t 任务);
  void 看一行(std::string_view 行, uint64_t 偏移);
  bool 快读行(std::string_view 行, uint64_t 偏移);
  void 慢读行(std::string_view 行, uint64_t 偏移);
  int 任务号(std::string_view 任务id);
  int64_t& 上次类型(int 任务);

  映射器 映射_;
  mutable std::mutex 映射锁_;
  std::shared_ptr<const 映射视图> 视图_;

  std::vector<std::unique_ptr<块>> 块们_;  // reserved to 块数上限 at once: never moves
  std::atomic<size_t> 行数_{0};
  std::atomic<uint64_t> 已读_{0};  // bytes up to the end of the last whole line read
  std::atomic<uint64_t> 总长_{0};
  std::atomic<int64_t> 跳过_{0};
  std::atomic<bool> 断尾_{false};
  std::atomic<bool> 读完_{false};
  std::atomic<bool> 打不开_{false};

  mutable std::mutex 任务锁_;
  std::vector<会话任务信息> 任务_;

  // Indexing thread only.
  消息解码器 解码器_;
  std::string 合文_;
  std::unordered_map<std::string, int> 任务号_;
  std::vector<int64_t> 上次类型_;  // per task
  int 当前任务_ = -1;
  std::string 快任务id_;  // the task of the last line read quickly, and its number
  int 快任务_ = -1;

  std::thread 线程_;
  std::mutex 信锁_;
  std::condition_variable 信_;
  bool 刷新_ = false;
  std::atomic<bool> 停_{false};
};

}  // namespace judgelog
