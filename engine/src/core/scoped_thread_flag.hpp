#pragma once
// Thread-local values set for the lifetime of a scope: each object puts
// back the value it found, so that such scopes nest.
namespace quorvane::inline core {

template <class T>
class ScopedThreadValue {
 public:
  ScopedThreadValue(T& slot, T value) noexcept : slot_(slot), previous_(slot) { slot_ = value; }
  ~ScopedThreadValue() { slot_ = previous_; }
  ScopedThreadValue(const ScopedThreadValue&) = delete;
  ScopedThreadValue& operator=(const ScopedThreadValue&) = delete;

 private:
  T& slot_;
  T previous_;
};

// Raises a thread-local flag for the scope.
class ScopedThreadFlag : public ScopedThreadValue<bool> {
 public:
  explicit ScopedThreadFlag(bool& flag) noexcept : ScopedThreadValue<bool>(flag, true) {}
};

}  // namespace quorvane::core
