#include "ui/input/history_window_win.h"

#include <commdlg.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/app_data_dir.h"
#include "common/file_replace.h"
#include "common/mapped_file.h"
#include "common/text.h"
#include "log/category_filters.h"
#include "ui/input/clipboard_win.h"
#include "ui/input/history_view.h"
#include "ui/input/save_dialog_win.h"
#include "ui/input/save_log.h"
#include "ui/input/scroll_bar_win.h"
#include "ui/layout/dpi_scaling.h"
#include "ui/layout/layout.h"
#include "ui/layout/toolbar_layout.h"
#include "ui/paint/drawing_resources_win.h"
#include "ui/paint/log_view.h"
#include "ui/paint/surface.h"

namespace judgelog {
namespace {

constexpr wchar_t 历史类名[] = L"judgelog.历史";
constexpr UINT_PTR 追上定时器 = 1;
constexpr UINT 追上间隔毫秒 = 100;
// Growth of a file that was read whole is looked for this often.
constexpr int64_t 跟随间隔毫秒 = 1000;
constexpr UINT 查找框键消息 = WM_APP + 1;
constexpr int 任务框id = 1, 查找框id = 2;
// The task list at the left of the top band, its dropped list this tall (96 DPI).
constexpr int32_t 任务框宽 = 260, 任务框下拉高 = 300;
constexpr int32_t 滚轮行数 = 3;
constexpr uint32_t 状态色 = 0xC8C8C8;
constexpr wchar_t 原过程属性[] = L"judgelog.历史查找框原过程";

struct 历史窗口态 {
  std::filesystem::path 文件;
  std::unique_ptr<会话索引> 索引;
  std::unique_ptr<历史视图> 视图;
  HWND 窗口 = nullptr;
  HWND 任务框 = nullptr;
  HWND 查找框 = nullptr;
  HFONT 字体 = nullptr;
  UINT dpi = 96;
  int32_t 宽 = 0, 高 = 0;
  size_t 已列任务 = 0;
  bool 拖动 = false;
  int 上次百分 = -1;
  竖滚动条 滚动条;

  布局 L() const { return 按DPI布局(dpi); }
  int64_t 可视() const { return L().可视行数(高); }
};

历史窗口态* 态of(HWND 窗口) { return reinterpret_cast<历史窗口态*>(GetWindowLongPtrW(窗口, GWLP_USERDATA)); }

void 填色(HDC dc, const RECT& r, uint32_t 色) {
  SetDCBrushColor(dc, 色);
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

int32_t 字宽(HDC dc, std::u16string_view 文) {
  SIZE 尺{};
  if (文.empty()) return 0;
  GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(文.data()), static_cast<int>(文.size()), &尺);
  return 尺.cx;
}

void 写字(HDC dc, int32_t x, int32_t y, std::u16string_view 文, uint32_t 色) {
  SetTextColor(dc, 色);
  TextOutW(dc, x, y, reinterpret_cast<const wchar_t*>(文.data()), static_cast<int>(文.size()));
}

std::u16string 状态文(const 历史窗口态& 态) {
  std::string s;
  if (态.索引->打不开()) {
    s = "无法读取该文件";
  } else if (!态.索引->读完()) {
    s = "已读 " + std::to_string(static_cast<int>(态.索引->进度() * 100)) + " %";
  }
  if (const int64_t 跳 = 态.索引->跳过数(); 跳 > 0)
    s += (s.empty() ? "" : "  ") + ("跳过 " + std::to_string(跳) + " 行");
  return 转宽(s);
}

工具栏布局 排(const 历史窗口态& 态) { return 排工具栏(态.L(), 态.宽, 0); }

void 画(历史窗口态& 态, HDC dc) {
  const 布局 L = 态.L();
  const int32_t w = 态.宽, h = 态.高;
  填色(dc, {0, 0, w, h}, 背景色);
  填色(dc, {0, 0, w, L.行情条高 - L.线宽}, 行情条色);
  填色(dc, {0, L.行情条高 - L.线宽, w, L.行情条高}, 行情条底线色);
  写字(dc, L.行情条左距 * 2 + 按DPI缩放(任务框宽, 态.dpi), L.行情条字顶, 状态文(态), 状态色);

  // The filter buttons with their counts, the picked one in the accent colour.
  填色(dc, {0, L.工具栏顶, w, L.工具栏底 - L.线宽}, 工具栏色);
  填色(dc, {0, L.工具栏底 - L.线宽, w, L.工具栏底}, 强调色);
  const 工具栏布局 钮 = 排(态);
  for (size_t i = 0; i < 钮.筛选钮数; ++i) {
    const 类别筛选项& 项 = 类别筛选表[i];
    const 矩形& r = 钮.筛选钮[i];
    const bool 选 = 项.值 == 态.视图->筛选().类位;
    填色(dc, {r.左, r.上, r.右, r.下}, 选 ? 强调色 : 按钮色);
    const std::u16string 文 =
        转宽(std::string(项.文) + " " + std::to_string(态.视图->类计数(static_cast<uint8_t>(项.值))));
    RECT 框{r.左, r.上, r.右, r.下};
    SetTextColor(dc, 选 ? 0xFFFFFF : 项.常色);
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(文.c_str()), static_cast<int>(文.size()), &框,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  }

  历史视图& 视 = *态.视图;
  if (视.显示数() == 0) {
    if (态.索引->读完()) 写字(dc, L.文字左距, L.首行顶, 转宽(分类无日志提示), 提示色);
    return;
  }
  const int64_t R = 态.可视();
  for (int64_t k = 0; k < R && 视.顶() + static_cast<uint64_t>(k) < 视.显示数(); ++k) {
    const uint64_t 位 = 视.顶() + static_cast<uint64_t>(k);
    const int32_t y = L.行顶(k);
    if (视.选中(位)) 填色(dc, {0, y, w, y + L.行高}, 强调色);
    int32_t x = L.文字左距;
    for (const 历史片段& 段 : 视.行(位).片段) {
      if (x >= w) break;
      写字(dc, x, y, 段.文, 段.色);
      x += 字宽(dc, 段.文);
    }
  }
}

void 绘制(历史窗口态& 态) {
  PAINTSTRUCT ps{};
  HDC 屏 = BeginPaint(态.窗口, &ps);
  if (态.宽 > 0 && 态.高 > 0) {
    HDC dc = CreateCompatibleDC(屏);
    HBITMAP 图 = CreateCompatibleBitmap(屏, 态.宽, 态.高);
    if (dc != nullptr && 图 != nullptr) {
      HGDIOBJ 旧图 = SelectObject(dc, 图);
      SetBkMode(dc, TRANSPARENT);
      if (态.字体 != nullptr) SelectObject(dc, 态.字体);
      画(态, dc);
      BitBlt(屏, 0, 0, 态.宽, 态.高, dc, 0, 0, SRCCOPY);
      SelectObject(dc, 旧图);
    }
    if (图 != nullptr) DeleteObject(图);
    if (dc != nullptr) DeleteDC(dc);
  }
  EndPaint(态.窗口, &ps);
}

void 刷新滚动条(历史窗口态& 态) {
  const int64_t R = 态.可视();
  const uint64_t 最大 = 态.视图->最大顶(R);
  态.滚动条.设(态.窗口, 顶到刻度(最大, 最大) + static_cast<int>(R) - 1, static_cast<UINT>(R),
               顶到刻度(态.视图->顶(), 最大));
}

void 已动(历史窗口态& 态) {
  刷新滚动条(态);
  InvalidateRect(态.窗口, nullptr, FALSE);
}

void 列任务(历史窗口态& 态) {
  const std::vector<会话任务信息> 表 = 态.索引->任务表();
  if (表.size() == 态.已列任务) return;
  for (size_t i = 态.已列任务; i < 表.size(); ++i) {
    const std::u16string 文 = 转宽(表[i].任务id + (表[i].标题.empty() ? "" : "  " + 表[i].标题));
    SendMessageW(态.任务框, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(文.c_str()));
  }
  态.已列任务 = 表.size();
}

void 追上(历史窗口态& 态) {
  bool 变 = 态.视图->追上(态.可视());
  列任务(态);
  const int 百分 = 态.索引->读完() ? 100 : static_cast<int>(态.索引->进度() * 100);
  if (百分 != 态.上次百分) {
    态.上次百分 = 百分;
    变 = true;
  }
  if (变) 已动(态);
}

void 设筛选(历史窗口态& 态, 会话筛选 筛) {
  态.视图->设筛选(筛);
  已动(态);
}

void 跳到(历史窗口态& 态, std::optional<uint64_t> 位) {
  if (!位) {
    MessageBeep(MB_OK);
    return;
  }
  态.视图->选(*位, *位);
  态.视图->显示到(*位, 态.可视());
  已动(态);
}

void 摆查找框(历史窗口态& 态) {
  const 矩形 r = 排(态).查找框;
  MoveWindow(态.查找框, r.左, r.上, r.右 - r.左, r.下 - r.上, TRUE);
}

void 显示查找框(历史窗口态& 态) {
  摆查找框(态);
  ShowWindow(态.查找框, SW_SHOW);
  SetFocus(态.查找框);
  SendMessageW(态.查找框, EM_SETSEL, 0, -1);
}

// Enter and F3 go to the next row holding the field's text, with Shift the
// previous one; an empty field opens instead, as in the live log.
void 查找(历史窗口态& 态, 查找方向 向) {
  const int n = GetWindowTextLengthW(态.查找框);
  std::wstring 文(static_cast<size_t>(n) + 1, L'\0');
  GetWindowTextW(态.查找框, 文.data(), n + 1);
  文.resize(static_cast<size_t>(n));
  const std::string 词 = 转窄(std::u16string_view(reinterpret_cast<const char16_t*>(文.data()), 文.size()));
  if (词.empty()) {
    显示查找框(态);
    return;
  }
  跳到(态, 态.视图->找(词, 向));
}

void 保存选段(历史窗口态& 态) {
  if (!态.视图->有选区()) return;
  const auto 文件 = 另存为对话框(态.窗口, 态.文件.stem().string() + "-选段.txt", 态.文件.parent_path());
  if (!文件) return;
  const std::string 内容 =
      按扩展名定格式(*文件) == 保存格式::会话 ? 态.视图->选中原文() : 文本文件内容(态.视图->选中稿());
  const std::string 错 = 写入并替换(*文件, 内容);
  if (!错.empty()) {
    const std::u16string 宽 = 转宽(错);
    MessageBoxW(态.窗口, reinterpret_cast<LPCWSTR>(宽.c_str()), L"保存", MB_OK | MB_ICONERROR);
  }
}

bool 按Ctrl() { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; }
bool 按Shift() { return (GetKeyState(VK_SHIFT) & 0x8000) != 0; }

查找方向 方向(bool 反向) { return 反向 ? 查找方向::上一个 : 查找方向::下一个; }

void 按键(历史窗口态& 态, WPARAM 键) {
  历史视图& 视 = *态.视图;
  if (const auto 动 = 按键移动(static_cast<uint32_t>(键))) {
    视.移动(*动, 态.可视());
    已动(态);
    return;
  }
  switch (键) {
    case VK_ESCAPE:
      视.取消选();
      break;
    case VK_F3:
      查找(态, 方向(按Shift()));
      return;
    case VK_F8:
      跳到(态, 视.找错误(方向(按Shift())));
      return;
    case 'A':
      if (!按Ctrl()) return;
      视.全选();
      break;
    case 'C':
      if (按Ctrl()) 复制到剪贴板(态.窗口, 视.选中稿());
      return;
    case 'S':
      if (按Ctrl()) 保存选段(态);
      return;
    case 'F':
      if (按Ctrl()) 显示查找框(态);
      return;
    default:
      return;
  }
  已动(态);
}

LRESULT CALLBACK 查找框过程(HWND 框, UINT 消息, WPARAM w, LPARAM l) {
  const auto 原 = reinterpret_cast<WNDPROC>(GetPropW(框, 原过程属性));
  if (消息 == WM_KEYDOWN && (w == VK_RETURN || w == VK_F3 || w == VK_ESCAPE || w == VK_F8)) {
    // The Shift state goes along: by the time the window takes the posted key
    // it may be up.
    PostMessageW(GetParent(框), 查找框键消息, w, 按Shift() ? 1 : 0);
    return 0;
  }
  if (消息 == WM_CHAR && (w == L'\r' || w == 0x1B)) return 0;  // no beep
  if (消息 == WM_NCDESTROY) {
    SetWindowLongPtrW(框, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(原));
    RemovePropW(框, 原过程属性);
  }
  return CallWindowProcW(原, 框, 消息, w, l);
}

void 换字体(历史窗口态& 态) {
  if (态.字体 != nullptr) DeleteObject(态.字体);
  态.字体 = 造界面字体(态.dpi);
  SendMessageW(态.任务框, WM_SETFONT, reinterpret_cast<WPARAM>(态.字体), TRUE);
  SendMessageW(态.查找框, WM_SETFONT, reinterpret_cast<WPARAM>(态.字体), TRUE);
  const 布局 L = 态.L();
  MoveWindow(态.任务框, L.行情条左距, 0, 按DPI缩放(任务框宽, 态.dpi), 按DPI缩放(任务框下拉高, 态.dpi), TRUE);
}

void 建子窗口(历史窗口态& 态) {
  HINSTANCE 实例 = GetModuleHandleW(nullptr);
  态.任务框 = CreateWindowExW(0, L"COMBOBOX", nullptr, WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, 0, 0, 100,
                              100, 态.窗口, reinterpret_cast<HMENU>(static_cast<INT_PTR>(任务框id)), 实例, nullptr);
  SendMessageW(态.任务框, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L"全部任务"));
  SendMessageW(态.任务框, CB_SETCURSEL, 0, 0);
  态.查找框 = CreateWindowExW(0, L"EDIT", nullptr, WS_CHILD | WS_BORDER | ES_AUTOHSCROLL, 0, 0, 100, 20, 态.窗口,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(查找框id)), 实例, nullptr);
  if (态.查找框 != nullptr) {
    SetPropW(态.查找框, 原过程属性, reinterpret_cast<HANDLE>(GetWindowLongPtrW(态.查找框, GWLP_WNDPROC)));
    SetWindowLongPtrW(态.查找框, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(查找框过程));
  }
  换字体(态);
}

uint64_t 点中位(历史窗口态& 态, int32_t y) {
  const int64_t R = 态.可视();
  return 态.视图->顶() + static_cast<uint64_t>(态.L().行下标(y, R));
}

void 处理滚动条(历史窗口态& 态, WORD 码) {
  const int64_t R = 态.可视();
  历史视图& 视 = *态.视图;
  if (const auto 动 = 滚动条移动(码)) {
    视.移动(*动, R);
  } else if (码 == SB_THUMBTRACK || 码 == SB_THUMBPOSITION) {
    SCROLLINFO si{};
    si.cbSize = sizeof si;
    si.fMask = SIF_TRACKPOS;
    GetScrollInfo(态.窗口, SB_VERT, &si);
    视.设顶(static_cast<int64_t>(刻度到顶(si.nTrackPos, 视.最大顶(R))), R);
  } else {
    return;
  }
  已动(态);
}

int32_t 低16(LPARAM l) { return static_cast<int16_t>(static_cast<uint16_t>(l & 0xFFFF)); }
int32_t 高16(LPARAM l) { return static_cast<int16_t>(static_cast<uint16_t>((l >> 16) & 0xFFFF)); }

LRESULT CALLBACK 历史窗口过程(HWND 窗口, UINT 消息, WPARAM w, LPARAM l) {
  if (消息 == WM_NCCREATE) {
    auto* 态 = static_cast<历史窗口态*>(reinterpret_cast<CREATESTRUCTW*>(l)->lpCreateParams);
    态->窗口 = 窗口;
    SetWindowLongPtrW(窗口, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(态));
    return DefWindowProcW(窗口, 消息, w, l);
  }
  历史窗口态* 态 = 态of(窗口);
  if (态 == nullptr) return DefWindowProcW(窗口, 消息, w, l);
  switch (消息) {
    case WM_CREATE:
      态->dpi = 限定DPI(GetDpiForWindow(窗口));
      建子窗口(*态);
      态->索引->开始(跟随间隔毫秒);
      SetTimer(窗口, 追上定时器, 追上间隔毫秒, nullptr);
      return 0;
    case WM_NCDESTROY: {
      SetWindowLongPtrW(窗口, GWLP_USERDATA, 0);
      if (态->字体 != nullptr) DeleteObject(态->字体);
      delete 态;
      return DefWindowProcW(窗口, 消息, w, l);
    }
    case WM_SIZE:
      态->宽 = 低16(l);
      态->高 = 高16(l);
      态->视图->设顶(static_cast<int64_t>(态->视图->顶()), 态->可视());
      摆查找框(*态);
      已动(*态);
      return 0;
    case WM_DPICHANGED: {
      态->dpi = 限定DPI(LOWORD(w));
      换字体(*态);
      const RECT* r = reinterpret_cast<const RECT*>(l);
      SetWindowPos(窗口, nullptr, r->left, r->top, r->right - r->left, r->bottom - r->top, SWP_NOZORDER);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    case WM_PAINT:
      绘制(*态);
      return 0;
    case WM_TIMER:
      if (w == 追上定时器) 追上(*态);
      return 0;
    case WM_KEYDOWN:
      按键(*态, w);
      return 0;
    case 查找框键消息:
      if (w == VK_ESCAPE) {
        ShowWindow(态->查找框, SW_HIDE);
        SetFocus(窗口);
      } else if (w == VK_F8) {
        跳到(*态, 态->视图->找错误(方向(l != 0)));
      } else {
        查找(*态, 方向(l != 0));
      }
      return 0;
    case WM_COMMAND:
      if (LOWORD(w) == 任务框id && HIWORD(w) == CBN_SELCHANGE) {
        const LRESULT i = SendMessageW(态->任务框, CB_GETCURSEL, 0, 0);
        设筛选(*态, {static_cast<int32_t>(i) - 1, 态->视图->筛选().类位});
        SetFocus(窗口);
      }
      return 0;
    case WM_MOUSEWHEEL: {
      const int 格 = static_cast<int16_t>(HIWORD(w)) / WHEEL_DELTA;
      态->视图->滚(-格 * 滚轮行数, 态->可视());
      已动(*态);
      return 0;
    }
    case WM_VSCROLL:
      处理滚动条(*态, LOWORD(w));
      return 0;
    case WM_LBUTTONDOWN: {
      const int32_t x = 低16(l), y = 高16(l);
      SetFocus(窗口);
      const 布局 L = 态->L();
      if (L.在行情条(y)) return 0;
      if (L.在工具栏(y)) {
        const 工具栏目标 t = 工具栏命中(排(*态), x, y);
        if (t.类 == 工具栏目标类::筛选) 设筛选(*态, {态->视图->筛选().任务, static_cast<uint8_t>(t.筛选值)});
        return 0;
      }
      if (态->视图->显示数() == 0) return 0;
      const uint64_t 位 = 点中位(*态, y);
      if (按Shift()) {
        态->视图->选到(位);
      } else {
        态->视图->选(位, 位);
      }
      态->拖动 = true;
      SetCapture(窗口);
      已动(*态);
      return 0;
    }
    case WM_MOUSEMOVE:
      if (态->拖动 && 态->视图->显示数() > 0) {
        const int32_t y = 高16(l);
        const 布局 L = 态->L();
        // Dragging past the rows scrolls on.
        if (y < L.首行顶) 态->视图->滚(-1, 态->可视());
        if (y >= L.行顶(态->可视())) 态->视图->滚(1, 态->可视());
        态->视图->选到(点中位(*态, y));
        已动(*态);
      }
      return 0;
    case WM_LBUTTONUP:
      if (态->拖动) ReleaseCapture();
      return 0;
    case WM_CAPTURECHANGED:
      态->拖动 = false;
      return 0;
    case WM_CTLCOLOREDIT:
      SetTextColor(reinterpret_cast<HDC>(w), 0xE6E6E6);
      SetBkColor(reinterpret_cast<HDC>(w), 按钮色);
      SetDCBrushColor(reinterpret_cast<HDC>(w), 按钮色);
      return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
    default:
      return DefWindowProcW(窗口, 消息, w, l);
  }
}

bool 注册类() {
  static const bool 成 = [] {
    WNDCLASSEXW 类{};
    类.cbSize = sizeof 类;
    类.style = CS_VREDRAW | CS_HREDRAW;
    类.lpfnWndProc = 历史窗口过程;
    类.hInstance = GetModuleHandleW(nullptr);
    类.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    类.lpszClassName = 历史类名;
    return RegisterClassExW(&类) != 0;
  }();
  return 成;
}

}  // namespace

bool 打开历史窗口(const std::filesystem::path& 文件) {
  if (!注册类()) return false;
  auto 态 = std::make_unique<历史窗口态>();
  态->文件 = 文件;
  态->索引 = std::make_unique<会话索引>([文件] { return 映射文件(文件, nullptr); });
  态->视图 = std::make_unique<历史视图>(*态->索引);
  const std::wstring 标题 = L"判断日志 · 记录 · " + 文件.filename().wstring();
  // The window owns its state from WM_NCCREATE on and frees it at WM_NCDESTROY.
  历史窗口态* 交出 = 态.release();
  HWND 窗口 =
      CreateWindowExW(0, 历史类名, 标题.c_str(), WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_CLIPCHILDREN, CW_USEDEFAULT,
                      CW_USEDEFAULT, 1000, 700, nullptr, nullptr, GetModuleHandleW(nullptr), 交出);
  if (窗口 == nullptr) return false;
  ShowWindow(窗口, SW_SHOW);
  UpdateWindow(窗口);
  return true;
}

void 打开记录命令(HWND 属主) {
  std::vector<wchar_t> 名(32768, L'\0');
  const std::wstring 起夹 = 记录目录().wstring();
  OPENFILENAMEW 参数{};
  参数.lStructSize = sizeof 参数;
  参数.hwndOwner = 属主;
  参数.lpstrFilter = L"会话记录 (*.jsonl)\0*.jsonl\0所有文件 (*.*)\0*.*\0";
  参数.nFilterIndex = 1;
  参数.lpstrFile = 名.data();
  参数.nMaxFile = static_cast<DWORD>(名.size());
  参数.lpstrInitialDir = 起夹.c_str();
  参数.lpstrTitle = L"打开记录";
  参数.Flags =
      OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_ENABLESIZING;
  if (!GetOpenFileNameW(&参数)) return;
  打开历史窗口(std::filesystem::path(std::wstring(名.data())));
}

}  // namespace judgelog
