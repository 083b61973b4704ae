#pragma once
// The memory of lists of expressions. Canonical constructors build and drop
// short lists (the factors of a product, the terms of a sum) by the
// thousand, so every std::vector<Expression> takes its buffer from the
// pool of node payloads, whose per-thread free lists cost a few loads
// where the general allocator costs a search. Lists longer than the pool's
// largest block go on to the general allocator through the same pool
// calls. The pool accepts a block freed on another thread, so a list may
// move between threads like any other.
//
// Included by core/expression.hpp before the class is defined, so that no
// list of expressions is ever made with another allocator.
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

namespace quorvane::inline core {
class Expression;
namespace detail {
void* pool_allocate(std::size_t size);
void pool_deallocate(void* block, std::size_t size) noexcept;
}  // namespace detail
}  // namespace quorvane::core

template <>
class std::allocator<quorvane::core::Expression> {
 public:
  using value_type = quorvane::core::Expression;
  using size_type = std::size_t;
  using difference_type = std::ptrdiff_t;
  using propagate_on_container_move_assignment = std::true_type;
  using is_always_equal = std::true_type;

  constexpr allocator() noexcept = default;
  template <class Other>
  constexpr allocator(const allocator<Other>&) noexcept {}

  // Defined after the class, which must be complete for its size.
  value_type* allocate(std::size_t n);
  void deallocate(value_type* block, std::size_t n) noexcept;

  friend constexpr bool operator==(const allocator&, const allocator&) noexcept { return true; }
};
