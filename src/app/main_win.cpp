// Start-up of the viewer: single instance, drawing set-up, window, worker
// threads, message loop.
#include <windows.h>

#include <chrono>
#include <thread>

#include "app/app_context.h"
#include "app/line_workers.h"
#include "app/pipe_server_win.h"
#include "app/settings_file.h"
#include "app/settings_state.h"
#include "app/settings_win.h"
#include "app/single_instance.h"
#include "app/window_win.h"
#include "common/app_data_dir.h"
#include "common/product_texts.h"
#include "common/window_messenger_win.h"
#include "log/title.h"
#include "quote/quote_poller.h"
#include "ui/input/engine_watch_ui_win.h"
#include "ui/input/window_proc_win.h"
#include "ui/layout/dpi_scaling.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/gdi_text_measurer_win.h"

using namespace judgelog;

namespace {

void 消息循环() {
  MSG 消息{};
  for (;;) {
    const int 结果 = static_cast<int>(GetMessageW(&消息, nullptr, 0, 0));
    if (结果 <= 0) return;  // WM_QUIT, or -1 on failure
    TranslateMessage(&消息);
    DispatchMessageW(&消息);
  }
}

// The running viewer's window to the front, restored if minimised.
bool 唤起已运行() {
  HWND 窗口 = FindWindowW(窗口类名, nullptr);
  if (窗口 == nullptr) return false;
  if (IsIconic(窗口)) ShowWindow(窗口, SW_RESTORE);
  SetForegroundWindow(窗口);
  return true;
}

}  // namespace

int main() {
  // Held by the UI thread for the life of the process; without it (the
  // system would not make one) the viewer runs unguarded.
  HANDLE 互斥 = CreateMutexW(nullptr, FALSE, 单实例互斥名);
  if (互斥 != nullptr) {
    const 单实例操作 操作{[互斥](int 毫秒) {
                            const DWORD r = WaitForSingleObject(互斥, static_cast<DWORD>(毫秒));
                            return r == WAIT_OBJECT_0 || r == WAIT_ABANDONED;
                          },
                          唤起已运行};
    if (决定启动(操作) != 单实例结果::启动) ExitProcess(0);
  }

  // Locals of main, which never returns: the process ends with ExitProcess
  // while the workers still run, so nothing here is ever destroyed and no
  // worker races a destructor.
  Win32信使 信使;
  绘图资源 资源;
  // The window opens on the primary display, whose DPI this is; a window
  // that lands elsewhere follows its own at once.
  const UINT dpi = 限定DPI(GetDpiForSystem());
  if (!初始化绘图(资源, dpi)) ExitProcess(1);
  // The pipe thread measures new lines and the UI thread paints with the same
  // context; the measurer serialises the two.
  GDI文本测量器 测量器(资源.测量);
  应用上下文 应用(信使, &测量器);
  应用.区.dpi.store(dpi);
  // Read once, before the window: a damaged file gives the defaults.
  设置存档 存档(设置文件路径());
  const 设置 上次 = 存档.载入();
  用设置(上次, 应用);
  窗口装配 装(应用.窗口(), 资源, 测量器, 信使);
  HWND 窗口 = 起窗口(装, dpi, 窗口过程, {上次.窗口, 上次.选项.置顶});
  if (窗口 == nullptr) ExitProcess(1);
  // Written on the UI thread when a choice changes; a write that fails keeps
  // the old file and the viewer runs on.
  应用.选项.选择已变 = [&] { 存档.存(现设置(应用, 窗口常态框(窗口))); };

  // The day's record, written by a thread of its own; its final write at exit.
  目录记录盘 记录盘_(记录目录());
  会话记录器 记录器(记录盘_, 应用.选项.记录到磁盘.值, [&](int64_t n) { 设记录丢失(应用.日志, 应用.重绘, n); });
  应用.记录 = &记录器;
  记录器.启动();

  // The engine watch hears of every connect, leave and read; the UI thread is
  // told by a posted message only when there is news for it.
  const auto 现在 = [] { return std::chrono::steady_clock::now(); };
  // The lines of each read are made ready on worker threads and stored by the
  // pipe thread, in pipe order, under one hold of the log lock per batch.
  并行消息批 批(应用, 工人数目(std::thread::hardware_concurrency()), [&] {
    if (应用.看守.读完(应用.日志, 现在())) 投递看守消息(信使);
  });
  std::thread([&] {
    起管道服务({[&](std::string_view 行) { 批.收(行); }, [&] { 批.读完(); }, [&] { return 批.歇一步(); }},
               {[&] {
                  应用.看守.引擎.连上(现在());
                  投递看守消息(信使);
                },
                [&] {
                  应用.看守.引擎.断开(现在());
                  投递看守消息(信使);
                }});
  }).detach();
  // Starts the engine watch's timer: the tail for no engine at all.
  投递看守消息(信使);
  std::thread([&] { 起行情轮询(应用.行情, 应用.轮询, 应用.重绘); }).detach();

  消息循环();
  记录器.收尾();
  // Before the lock goes, so a start that waits for this viewer reads them.
  存档.存(现设置(应用, 窗口常态框(窗口)));
  // A start that waits for this viewer to go may begin at once.
  if (互斥 != nullptr) ReleaseMutex(互斥);
  // Worker threads are not joined: they hold nothing that must be saved. The
  // window goes with the process: destroying it first costs seconds under
  // Wine without a window manager.
  ExitProcess(0);
}
