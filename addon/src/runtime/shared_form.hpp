#pragma once
// Whether the call whose arguments are being converted works on the shared
// form of expressions: it walks each distinct subtree once (equality,
// substitution, cloning, memoised walks) or measures the unshared size
// itself before writing (the text writers). Such calls take trees that
// stand for more nodes than the bindings otherwise accept.
namespace quorvane_node {

bool shared_form_call() noexcept;

// Marks the calls converted on this thread during its lifetime, and
// restores the previous mark after, so that a call nested inside the
// conversion of another (a getter of a bindings object) keeps its own.
class ScopedSharedFormCall {
 public:
  explicit ScopedSharedFormCall(bool shared_form) noexcept;
  ~ScopedSharedFormCall();
  ScopedSharedFormCall(const ScopedSharedFormCall&) = delete;
  ScopedSharedFormCall& operator=(const ScopedSharedFormCall&) = delete;

 private:
  bool saved_;
};

}  // namespace quorvane_node
