#pragma once
// Whether the call whose arguments are being converted works on the shared
// form of expressions: it walks each distinct subtree once (equality,
// substitution, cloning, memoised walks) or measures the unshared size
// itself before writing (the text writers). Such calls take trees that
// stand for more nodes than the bindings otherwise accept.
//
// Every callback sets the mark for its own conversion through
// ScopedThreadValue, so that a call nested inside the conversion of another
// (a getter of a bindings object) keeps its own.
namespace quorvane_node {

bool shared_form_call() noexcept;
bool& shared_form_mark() noexcept;

}  // namespace quorvane_node
