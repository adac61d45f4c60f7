// Writes a session file of a given size the way the recorder writes a day:
// the engine simulator's live session, message after message, through the
// recorder's own encoding, with times 150 ms apart.
//   session_file_gen <file> <MiB> [seed]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "log/session_recorder.h"
#include "sim/live_session.h"

namespace {

using namespace judgelog;

// Every record into one file, whatever its day.
class 单文件盘 : public 记录盘 {
 public:
  explicit 单文件盘(std::FILE* f) : f_(f) {}
  bool 追加(const std::string&, std::string_view 字节) override {
    写了 += 字节.size();
    return std::fwrite(字节.data(), 1, 字节.size(), f_) == 字节.size();
  }
  std::vector<记录文件> 列出() override { return {}; }
  void 删除(const std::string&) override {}
  uint64_t 写了 = 0;

 private:
  std::FILE* f_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: session_file_gen <file> <MiB> [seed]\n");
    return 2;
  }
  const uint64_t 目标 = std::strtoull(argv[2], nullptr, 10) << 20;
  std::FILE* f = std::fopen(argv[1], "wb");
  if (f == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  单文件盘 盘(f);
  std::atomic<int32_t> 开{1};
  会话记录器 记(盘, 开);
  sim::实时会话::选项 o;
  o.种子 = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
  o.缓存密码 = "never-written";
  sim::实时会话 会话(o);
  const int64_t 起 = 1772704800000;  // a morning in March 2026
  for (int64_t i = 0; 盘.写了 < 目标; ++i) {
    会话.推进到(i * 150);
    记.收(会话.下一条(), 起 + i * 150);
    if (i % 4096 == 4095) 记.写一轮();
  }
  记.写一轮();
  std::fclose(f);
  std::printf("%s: %.1f MiB\n", argv[1], static_cast<double>(盘.写了) / (1 << 20));
  return 记.丢失数() == 0 ? 0 : 1;
}
