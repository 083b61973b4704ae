#pragma once
// Memory for the shared payloads of expressions (nodes and number boxes).
// Trees are built and dropped by the thousand, so blocks of the common
// sizes are recycled through per-thread free lists instead of the general
// allocator. A thread keeps a bounded number of free blocks of each size and
// passes the surplus to a process-wide depot, from which any thread refills:
// a tree built on one thread may be dropped on another. Fresh blocks come
// from large regions marked for huge pages, so that building a large tree
// on memory never touched before does not fault a page at a time. The
// memory of the pool is kept until the process ends; larger payloads use
// the general allocator.
#include <cstddef>

namespace quorvane::inline core::detail {

void* pool_allocate(std::size_t size);
// Size is the one given to pool_allocate.
void pool_deallocate(void* block, std::size_t size) noexcept;

// Gives back many blocks on one thread, such as those of a tree being
// freed: the thread's free lists are found once, where each
// pool_deallocate finds them again (in a shared library, a call).
class PoolReturns {
 public:
  PoolReturns() noexcept;
  // As pool_deallocate, on the thread that made this.
  void deallocate(void* block, std::size_t size) noexcept;

 private:
  void* cache_;
};

// A base giving a payload type the pool's operator new and delete. Sized
// delete hands back the size of the most derived type, given a virtual
// destructor.
struct Pooled {
  static void* operator new(std::size_t size) { return pool_allocate(size); }
  static void operator delete(void* block, std::size_t size) noexcept { pool_deallocate(block, size); }
};

}  // namespace quorvane::core::detail
