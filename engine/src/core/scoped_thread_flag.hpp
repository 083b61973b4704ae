#pragma once
// Raises a thread-local flag for the lifetime of the object and puts back
// the value it had before, so that such scopes nest.
namespace quorvane {

class ScopedThreadFlag {
 public:
  explicit ScopedThreadFlag(bool& flag) noexcept : flag_(flag), previous_(flag) { flag_ = true; }
  ~ScopedThreadFlag() { flag_ = previous_; }
  ScopedThreadFlag(const ScopedThreadFlag&) = delete;
  ScopedThreadFlag& operator=(const ScopedThreadFlag&) = delete;

 private:
  bool& flag_;
  bool previous_;
};

}  // namespace quorvane
