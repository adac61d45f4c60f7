#pragma once
// The viewer as a separate process, as the measured runs and the end-to-end
// tests drive it: started from its path, its window found by its process,
// ended when done.
#include <windows.h>

#include <string>

namespace judgelog::sim {

class 查看器进程 {
 public:
  查看器进程() = default;
  ~查看器进程();  // ends the process if it still runs
  查看器进程(const 查看器进程&) = delete;
  查看器进程& operator=(const 查看器进程&) = delete;

  // Starts the program and waits (up to 15 s) for a visible window of the
  // viewer's class that the new process owns; false when either fails.
  bool 启动(const std::wstring& 程序);
  // Ends the process if it still runs and waits (up to 5 s) for it to go.
  void 结束();

  HANDLE 进程() const { return 进程_; }
  DWORD 进程号() const { return 进程号_; }
  HWND 窗口() const { return 窗口_; }

 private:
  HANDLE 进程_ = nullptr;
  DWORD 进程号_ = 0;
  HWND 窗口_ = nullptr;
};

// A top-level window of the viewer's class owned by the process (any process
// for 0); null when there is none.
HWND 找查看器窗口(DWORD 进程号 = 0);

}  // namespace judgelog::sim
