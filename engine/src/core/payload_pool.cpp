#include "core/payload_pool.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <mutex>
#include <new>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace quorvane::inline core::detail {

namespace {

// Under AddressSanitizer every payload goes to the general allocator, so
// that a use after release is still reported.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPoolEnabled = false;
#else
constexpr bool kPoolEnabled = true;
#endif

// Size classes of 8 bytes, the alignment of every payload, up to
// kLargestBlock: a list node is 40 bytes and 16 an item, so classes of 16
// would leave 8 bytes of every list unused. Larger payloads (matrices, some
// calculus records) are rare.
constexpr std::size_t kGranule = 8;
constexpr std::size_t kLargestBlock = 128;
constexpr std::size_t kClasses = kLargestBlock / kGranule;
// Blocks move between a thread and the depot in batches of kBatch; a thread
// keeps at most two batches of each class.
constexpr std::uint32_t kBatch = 128;
// Fresh batches are carved from regions of this size, aligned to it and
// marked for huge pages where the system offers them: the first touch of
// fresh memory costs a fault a page, which a tree of thousands of nodes
// built on it would otherwise pay every 4 KB.
constexpr std::size_t kRegion = std::size_t{2} << 20;

// A free block. The first block of a full batch also links the batches.
struct FreeBlock {
  FreeBlock* next;
  FreeBlock* next_batch;
};

std::size_t class_of(std::size_t size) noexcept { return (size - 1) / kGranule; }
// A block holds at least a free block's two links: the smallest class has
// blocks of the next one's size.
std::size_t block_size(std::size_t size_class) noexcept {
  return std::max((size_class + 1) * kGranule, sizeof(FreeBlock));
}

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
  // Hands the whole list over, leaving this one empty.
  FreeList take() noexcept {
    FreeList all = *this;
    *this = {};
    return all;
  }
};

// The process-wide store of free blocks: full batches, and loose blocks
// from threads that have ended. It is never destroyed: blocks come back to
// it from thread exits and static teardown.
class Depot {
 public:
  static Depot& instance() {
    static Depot* depot = new Depot;
    return *depot;
  }

  // A full batch when one is stored, else up to kBatch loose blocks, else a
  // batch carved from a fresh chunk that stays with the pool until the
  // process ends.
  FreeList take_batch(std::size_t size_class) {
    {
      std::lock_guard lock(mutex_);
      Shelf& shelf = shelves_[size_class];
      if (FreeBlock* batch = shelf.batches) {
        shelf.batches = batch->next_batch;
        return FreeList{batch, kBatch};
      }
      if (shelf.loose.count > 0) {
        FreeList some;
        while (some.count < kBatch && shelf.loose.head != nullptr) some.push(shelf.loose.pop());
        return some;
      }
    }
    const std::size_t size = block_size(size_class);
    unsigned char* chunk = fresh_chunk(size * kBatch);
    FreeList fresh;
    for (std::uint32_t i = kBatch; i-- > 0;) fresh.push(reinterpret_cast<FreeBlock*>(chunk + i * size));
    return fresh;
  }

  // Stores a list of blocks: a full batch as one, anything else block by block.
  void give(std::size_t size_class, FreeList list) noexcept {
    if (list.count == 0) return;
    std::lock_guard lock(mutex_);
    Shelf& shelf = shelves_[size_class];
    if (list.count == kBatch) {
      list.head->next_batch = shelf.batches;
      shelf.batches = list.head;
      return;
    }
    while (list.head != nullptr) shelf.loose.push(list.pop());
  }

 private:
  struct Shelf {
    FreeBlock* batches = nullptr;
    FreeList loose;
  };

  // `bytes` of memory never used before, carved from the current region.
  unsigned char* fresh_chunk(std::size_t bytes) {
    std::lock_guard lock(mutex_);
    if (region_left_ < bytes) {
      void* region = ::operator new(kRegion, std::align_val_t{kRegion});
#ifdef MADV_HUGEPAGE
      madvise(region, kRegion, MADV_HUGEPAGE);
#endif
      region_next_ = static_cast<unsigned char*>(region);
      region_left_ = kRegion;
    }
    unsigned char* chunk = region_next_;
    region_next_ += bytes;
    region_left_ -= bytes;
    return chunk;
  }

  std::mutex mutex_;
  std::array<Shelf, kClasses> shelves_;
  unsigned char* region_next_ = nullptr;
  std::size_t region_left_ = 0;
};

// The free blocks of one class on one thread: the batch in use and at most
// one full spare.
struct LocalClass {
  FreeList current;
  FreeList spare;
};

// A thread's cache is open once its retirement is arranged, and retired
// when the thread's destructors have run.
enum class CacheState : std::uint8_t { Unregistered, Open, Retired };

// The free blocks of one thread. Trivially destructible, so it stays usable
// after the thread's destructors have run; by then it is retired and every
// block goes straight through the depot.
struct LocalCache {
  std::array<LocalClass, kClasses> classes;
  CacheState state = CacheState::Unregistered;
};

constinit thread_local LocalCache local_cache;

// Hands the thread's blocks to the depot when the thread ends.
struct LocalCacheRetirement {
  ~LocalCacheRetirement() {
    for (std::size_t c = 0; c < kClasses; ++c) {
      Depot::instance().give(c, local_cache.classes[c].current.take());
      Depot::instance().give(c, local_cache.classes[c].spare.take());
    }
    local_cache.state = CacheState::Retired;
  }
};

// The first use of the pool on a thread arranges the retirement of its cache.
[[gnu::noinline]] void register_retirement(LocalCache& cache) {
  cache.state = CacheState::Open;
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
  if (cache.state == CacheState::Unregistered) [[unlikely]] register_retirement(cache);
  return cache;
}

[[gnu::noinline]] void* allocate_slow(std::size_t size_class) {
  LocalCache& cache = registered_cache();
  FreeList& current = cache.classes[size_class].current;
  if (FreeList& spare = cache.classes[size_class].spare; spare.count > 0) current = spare.take();
  else current = Depot::instance().take_batch(size_class);
  FreeBlock* block = current.pop();
  // A retired thread keeps nothing.
  if (cache.state == CacheState::Retired) Depot::instance().give(size_class, current.take());
  return block;
}

[[gnu::noinline]] void deallocate_slow(LocalCache& cache, std::size_t size_class, FreeBlock* block) noexcept {
  if (cache.state == CacheState::Unregistered) register_retirement(cache);
  LocalClass& local = cache.classes[size_class];
  if (cache.state == CacheState::Retired) {
    block->next = nullptr;
    Depot::instance().give(size_class, FreeList{block, 1});
    return;
  }
  if (local.current.count < kBatch) {
    local.current.push(block);
    return;
  }
  // The batch in use is full: it becomes the spare, and a former spare goes
  // to the depot.
  if (local.spare.count > 0) Depot::instance().give(size_class, local.spare.take());
  local.spare = local.current.take();
  local.current.push(block);
}

}  // namespace

void* pool_allocate(std::size_t size) {
  if (!kPoolEnabled || size > kLargestBlock) return ::operator new(size);
  const std::size_t size_class = class_of(size);
  FreeList& current = this_thread_cache().classes[size_class].current;
  if (current.head != nullptr) return current.pop();
  return allocate_slow(size_class);
}

namespace {

void deallocate_to(LocalCache& cache, void* block, std::size_t size) noexcept {
  if (!kPoolEnabled || size > kLargestBlock) {
    ::operator delete(block, size);
    return;
  }
  const std::size_t size_class = class_of(size);
  // One test for the common case, with no call on its path: the rest is
  // left to the slow path.
  FreeList& current = cache.classes[size_class].current;
  auto* free_block = static_cast<FreeBlock*>(block);
  if (cache.state == CacheState::Open && current.count < kBatch) [[likely]] current.push(free_block);
  else deallocate_slow(cache, size_class, free_block);
}

}  // namespace

void pool_deallocate(void* block, std::size_t size) noexcept { deallocate_to(this_thread_cache(), block, size); }

PoolReturns::PoolReturns() noexcept : cache_(&this_thread_cache()) {}

void PoolReturns::deallocate(void* block, std::size_t size) noexcept {
  deallocate_to(*static_cast<LocalCache*>(cache_), block, size);
}

}  // namespace quorvane::core::detail
