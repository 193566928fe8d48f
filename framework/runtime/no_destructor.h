// Storage for what the runtime and the program hold for the whole run: the Qt
// application, the open windows, the running application object, the shared menu bar.
// The C++ exit handlers never destroy it. Qt's X11 plug-in calls exit() from inside the
// event loop when the display goes away; destroying windows or Qt under the running loop
// would crash where the process should just end. On a normal run the runtime releases
// the contents in order (finalisers, RuntimeExit); after such an exit the operating
// system reclaims them.
#pragma once

#include <new>
#include <utility>

namespace fw {

template <class T>
class NoDestructor {
 public:
  template <class... Args>
  explicit NoDestructor(Args&&... args) {
    new (storage_) T(std::forward<Args>(args)...);
  }
  NoDestructor(const NoDestructor&) = delete;
  NoDestructor& operator=(const NoDestructor&) = delete;
  ~NoDestructor() = default;

  T& operator*() { return *Get(); }
  T* operator->() { return Get(); }
  const T& operator*() const { return *Get(); }
  const T* operator->() const { return Get(); }

 private:
  T* Get() { return std::launder(reinterpret_cast<T*>(storage_)); }
  const T* Get() const { return std::launder(reinterpret_cast<const T*>(storage_)); }

  alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace fw
