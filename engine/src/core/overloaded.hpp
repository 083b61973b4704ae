#pragma once

namespace quorvane::inline core {

// A visitor made of lambdas, one per alternative of a variant.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

}  // namespace quorvane::core
