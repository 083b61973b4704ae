#pragma once
// Timings of one kind of operation, kept ordered by (data size, arrival) as
// they come and go, with the interpolated time at each size of the two
// crossover grids kept up to date. A point changes the times only between
// its neighbours, so a record recomputes a few grid sizes by binary search
// instead of sorting the log and scanning every size again. Among equal
// sizes the later arrival is the later point, as a stable sort by size
// would leave them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "performance/duration.hpp"

namespace quorvane::inline performance {

// The sizes first, first + step, ..., first + (count - 1) * step.
struct SizeGrid {
  std::uint64_t first;
  std::uint64_t step;
  std::size_t count;

  std::uint64_t size_at(std::size_t i) const noexcept { return first + step * i; }
};

inline constexpr SizeGrid kSimdGrid{10, 10, 100};
inline constexpr SizeGrid kParallelGrid{100, 100, 50};

class TimingSeries {
 public:
  struct Point {
    std::uint64_t size;
    std::uint64_t arrival;
    Duration duration;
  };

  TimingSeries();

  bool empty() const noexcept { return points_.empty(); }
  std::size_t size() const noexcept { return points_.size(); }
  // Room for one more point, so that the insertion itself cannot fail.
  void reserve_one();
  // `arrival` must exceed every arrival already held.
  void insert(Point point) noexcept;
  void erase(std::uint64_t size, std::uint64_t arrival) noexcept;

  // At w the lower neighbour is the last point with size <= w and the upper
  // the first with size > w: with both, the time interpolated between them;
  // with one, its duration; none for an empty series.
  std::optional<Duration> time_at(std::uint64_t w) const noexcept;
  // time_at of the grid's i-th size, kept current.
  const std::optional<Duration>& grid_time(int grid, std::size_t i) const noexcept { return grid_times_[grid][i]; }

 private:
  // Recomputes the grid times at the sizes from `low` to `high`.
  void refresh(std::uint64_t low, std::uint64_t high) noexcept;
  // Refreshes between the neighbours of the position `at`, the place of a
  // point just inserted or removed.
  void refresh_around(std::size_t before, std::size_t after) noexcept;

  std::vector<Point> points_;
  std::array<std::vector<std::optional<Duration>>, 2> grid_times_;
};

// The first size of the grid at which `fast` takes less time than `slow`;
// `fallback` when either series is empty or no size qualifies. Grid 0 is
// kSimdGrid, grid 1 kParallelGrid.
std::uint64_t crossover(const TimingSeries& fast, const TimingSeries& slow, int grid, std::uint64_t fallback) noexcept;

}  // namespace quorvane::performance
