#pragma once
// One object for each thread that asks for it: made on the thread's first
// use, destroyed when that thread ends. Scratch storage that a function keeps
// from call to call goes here, never in a thread_local: the Windows cross
// toolchain emulates thread_local storage and frees it before the object's
// destructor runs, so the destructor of a string or a vector frees pointers
// read from freed memory and corrupts the heap of the whole process.
//
// Keep one in a function-local static. Its key is never given back, so a
// thread that ends after the static's lifetime still destroys its object.
#include <new>

#ifdef _WIN32
#include "common/per_thread_win.h"
#else
#include <pthread.h>

namespace judgelog::每线程细节 {

using 键 = pthread_key_t;
template <void (*删)(void*)>
键 建键() {
  键 k;
  if (pthread_key_create(&k, 删) != 0) throw std::bad_alloc();
  return k;
}
inline void* 读(键 k) { return pthread_getspecific(k); }
inline bool 写(键 k, void* p) { return pthread_setspecific(k, p) == 0; }

}  // namespace judgelog::每线程细节
#endif

namespace judgelog {

template <class T>
class 每线程 {
 public:
  每线程() : 键_(每线程细节::建键<&删>()) {}
  每线程(const 每线程&) = delete;
  每线程& operator=(const 每线程&) = delete;

  T& 取() {
    if (void* p = 每线程细节::读(键_)) return *static_cast<T*>(p);
    T* 新 = new T();
    if (!每线程细节::写(键_, 新)) {
      delete 新;
      throw std::bad_alloc();
    }
    return *新;
  }

 private:
  static void 删(void* p) { delete static_cast<T*>(p); }
  每线程细节::键 键_;
};

}  // namespace judgelog
