#include "core/payload_pool.hpp"

#include <array>
#include <cstdint>
#include <mutex>
#include <new>

namespace quorvane::detail {

namespace {

// Under AddressSanitizer every payload goes to the general allocator, so
// that a use after release is still reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolEnabled = false;
#else
constexpr bool kPoolEnabled = true;
#endif

// Size classes of 16 bytes up to kLargestBlock; larger payloads (matrices,
// some calculus records) are rare.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kLargestBlock = 128;
constexpr std::size_t kClasses = kLargestBlock / kGranule;
// A thread keeps at most kLocalLimit free blocks of a class; past it, the
// older kBatch go to the depot. A refill takes kBatch blocks.
constexpr std::uint32_t kBatch = 128;
constexpr std::uint32_t kLocalLimit = 2 * kBatch;

struct FreeBlock {
  FreeBlock* next;
};

std::size_t class_of(std::size_t size) noexcept { return (size - 1) / kGranule; }
std::size_t block_size(std::size_t size_class) noexcept { return (size_class + 1) * kGranule; }

// A singly linked list of free blocks with its length.
struct FreeList {
  FreeBlock* head = nullptr;
  std::uint32_t count = 0;

  void push(FreeBlock* block) noexcept {
    block->next = head;
    head = block;
    ++count;
  }
  FreeBlock* pop() noexcept {
    FreeBlock* block = head;
    head = block->next;
    --count;
    return block;
  }
  // Moves up to n blocks from the front of this list to the front of `to`.
  void move_front(FreeList& to, std::uint32_t n) noexcept {
    while (n-- > 0 && head != nullptr) to.push(pop());
  }
};

// The process-wide store of free blocks, one list per class. It is never
// destroyed: blocks come back to it from thread exits and static teardown.
class Depot {
 public:
  static Depot& instance() {
    static Depot* depot = new Depot;
    return *depot;
  }

  // Fills `to` with up to kBatch blocks, carving new ones when none are free.
  void refill(std::size_t size_class, FreeList& to) {
    {
      std::lock_guard lock(mutex_);
      FreeList& spare = free_[size_class];
      if (spare.count > 0) {
        spare.move_front(to, kBatch);
        return;
      }
    }
    // A fresh chunk; its blocks stay with the pool until the process ends.
    const std::size_t size = block_size(size_class);
    auto* chunk = static_cast<unsigned char*>(::operator new(size * kBatch));
    for (std::uint32_t i = kBatch; i-- > 0;) to.push(reinterpret_cast<FreeBlock*>(chunk + i * size));
  }

  void give(std::size_t size_class, FreeList& from, std::uint32_t n) noexcept {
    std::lock_guard lock(mutex_);
    from.move_front(free_[size_class], n);
  }

 private:
  std::mutex mutex_;
  std::array<FreeList, kClasses> free_;
};

// The free blocks of one thread. Trivially destructible, so it stays usable
// after the thread's destructors have run; by then it is retired and every
// block goes straight through the depot.
struct LocalCache {
  std::array<FreeList, kClasses> free;
  bool registered = false;
  bool retired = false;
};

constinit thread_local LocalCache local_cache;

// Hands the thread's blocks to the depot when the thread ends.
struct LocalCacheRetirement {
  ~LocalCacheRetirement() {
    for (std::size_t c = 0; c < kClasses; ++c) {
      FreeList& list = local_cache.free[c];
      Depot::instance().give(c, list, list.count);
    }
    local_cache.retired = true;
  }
};

// The first use of the pool on a thread arranges the retirement of its cache.
[[gnu::noinline]] void register_retirement(LocalCache& cache) {
  cache.registered = true;
  thread_local LocalCacheRetirement retirement;
  (void)retirement;
}

// The thread's cache, found once per call: the empty asm keeps the compiler
// from looking the thread-local address up again at every use, which in a
// shared library is a call each time.
LocalCache& this_thread_cache() noexcept {
  LocalCache* cache = &local_cache;
  asm("" : "+r"(cache));
  return *cache;
}

LocalCache& registered_cache() {
  LocalCache& cache = this_thread_cache();
  if (!cache.registered) [[unlikely]] register_retirement(cache);
  return cache;
}

[[gnu::noinline]] void* allocate_slow(std::size_t size_class) {
  LocalCache& cache = registered_cache();
  FreeList& list = cache.free[size_class];
  Depot::instance().refill(size_class, list);
  if (!cache.retired) return list.pop();
  // A retired thread keeps nothing: one block out, the rest back.
  FreeBlock* block = list.pop();
  Depot::instance().give(size_class, list, list.count);
  return block;
}

}  // namespace

void* pool_allocate(std::size_t size) {
  if (!kPoolEnabled || size > kLargestBlock) return ::operator new(size);
  const std::size_t size_class = class_of(size);
  FreeList& list = this_thread_cache().free[size_class];
  if (list.head != nullptr) return list.pop();
  return allocate_slow(size_class);
}

void pool_deallocate(void* block, std::size_t size) noexcept {
  if (!kPoolEnabled || size > kLargestBlock) {
    ::operator delete(block, size);
    return;
  }
  const std::size_t size_class = class_of(size);
  LocalCache& cache = registered_cache();
  FreeList& list = cache.free[size_class];
  list.push(static_cast<FreeBlock*>(block));
  if (cache.retired) Depot::instance().give(size_class, list, list.count);
  else if (list.count > kLocalLimit) Depot::instance().give(size_class, list, kBatch);
}

}  // namespace quorvane::detail
