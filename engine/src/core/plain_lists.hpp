#pragma once
// Sums and products of plain items, sealed with the fields their builder
// works out. A builder of many nodes of known parts (the terms of an
// expansion, c·x^a·y^b… each) knows each item's depth, size and hash, so
// it mixes a node's hash from them and counts its depth and size without
// a walk over the items; the node gets exactly the fields the generic
// summary of its items gives it.
#include <cstddef>
#include <cstdint>
#include <new>
#include <optional>
#include <utility>

#include "core/expression.hpp"
#include "core/hashing.hpp"

namespace quorvane::inline core {

// The hash a node's summary starts from, before its children: its kind
// and its shape (for a sum or product, the number of its items).
inline std::uint64_t node_hash_start(ExprKind kind, std::uint64_t shape) noexcept {
  return hash_mix(static_cast<std::uint64_t>(kind) + 0x100, shape);
}

// What a sum or product takes from an item none of whose parts is
// noncommutative, an inexact number or a call on exact numbers (a plain
// item: exact numbers, commutative symbols and the sums, products and
// powers of them): its depth, its size counted unshared and its hash.
struct PlainItem {
  std::uint32_t depth = 0;
  std::uint32_t unshared_size = 1;
  std::uint64_t hash = 0;

  // The fields of e, or none when e is not plain.
  static std::optional<PlainItem> of(const Expression& e) noexcept;
  static PlainItem integer(std::int64_t value) noexcept { return {0, 1, Number::hash_of_integer(value)}; }
};

// The fields of a sum or product of plain items, added in their order;
// kept for a count of items, it serves every list of that count.
class PlainList {
 public:
  PlainList(ExprKind kind, std::size_t count) noexcept : hash_(node_hash_start(kind, count)) {}

  void add(const PlainItem& item) noexcept {
    deepest_ = item.depth > deepest_ ? item.depth : deepest_;
    size_ += item.unshared_size;
    hash_ = hash_mix(hash_, item.hash);
  }
  // The fields of the node the items make. The size saturates at the
  // largest a node holds, as the node's own summary does; below 2^32
  // items of 32-bit sizes, the sum cannot wrap.
  PlainItem fields() const noexcept {
    return {deepest_ >= kMaxDepth ? kMaxDepth : deepest_ + 1,
            size_ > kMaxSize ? kMaxSize : static_cast<std::uint32_t>(size_), hash_};
  }

  // The node's bounds on depth and size (those of core/nodes.hpp).
  static constexpr std::uint32_t kMaxDepth = (std::uint32_t{1} << 30) - 1;
  static constexpr std::uint32_t kMaxSize = ~std::uint32_t{0};

 private:
  std::uint32_t deepest_ = 0;
  std::uint64_t size_ = 1;
  std::uint64_t hash_;
};

namespace detail {
struct ListNode;
// A list node of `count` items, each Integer 0, and its first item.
struct BlankList {
  ListNode* node;
  Expression* items;
};
BlankList blank_list(std::size_t count, ExprKind kind);
// Seals a blank list whose items are all written, with the fields they make.
Expression seal_plain_list(ListNode* node, const PlainItem& fields) noexcept;
void release_list(ListNode* node) noexcept;
}  // namespace detail

// A sum or product (kind Add or Mul) of `count` ≥ 2 plain items, each
// written straight into the node as it comes, with its fields; finish()
// seals the node with the fields they make, those of the generic seal. A
// builder left unfinished releases what it holds.
class PlainListBuilder {
 public:
  // `start`: a PlainList of this kind and count, no item added yet.
  PlainListBuilder(const PlainList& start, ExprKind kind, std::size_t count)
      : list_(detail::blank_list(count, kind)), fields_(start) {}
  PlainListBuilder(const PlainListBuilder&) = delete;
  PlainListBuilder& operator=(const PlainListBuilder&) = delete;
  ~PlainListBuilder() {
    if (list_.node != nullptr) detail::release_list(list_.node);
  }

  // The next item, of these fields; at most `count` of them. Its place
  // holds Integer 0, which needs no release.
  void add(Expression&& item, const PlainItem& fields) noexcept {
    ::new (list_.items++) Expression(std::move(item));
    fields_.add(fields);
  }
  void add(const Expression& item, const PlainItem& fields) noexcept { add(Expression(item), fields); }
  // The fields of the node the items make.
  PlainItem fields() const noexcept { return fields_.fields(); }
  // The node, once every item is in.
  Expression finish() noexcept {
    detail::ListNode* node = list_.node;
    list_.node = nullptr;
    return detail::seal_plain_list(node, fields_.fields());
  }

 private:
  detail::BlankList list_;
  PlainList fields_;
};

}  // namespace quorvane::core
