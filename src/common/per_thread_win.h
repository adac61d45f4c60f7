#pragma once
// The Windows side of common/per_thread.h: fiber-local storage, whose
// callback the system runs as each thread ends. Included only through that
// header.
#include <windows.h>

#include <new>

namespace judgelog::每线程细节 {

using 键 = DWORD;
template <void (*删)(void*)>
void WINAPI 结束时(void* p) {
  删(p);
}
template <void (*删)(void*)>
键 建键() {
  const DWORD k = FlsAlloc(&结束时<删>);
  if (k == FLS_OUT_OF_INDEXES) throw std::bad_alloc();
  return k;
}
inline void* 读(键 k) { return FlsGetValue(k); }
inline bool 写(键 k, void* p) { return FlsSetValue(k, p) != FALSE; }

}  // namespace judgelog::每线程细节
