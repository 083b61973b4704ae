/*
 * Keeps timed points in a sorted list and, for two fixed grids of sizes, the interpolated time at
 * each size. An insert or erase finds its place by binary search and then recomputes only the grid
 * sizes between the neighbours of that place, so crossover reads ready values. Call reserve_one
 * before insert: insert is noexcept, so an allocation failing inside it would end the process.
 */
#include "performance/timing_series.hpp"

#include <algorithm>
#include <limits>

namespace quorvane::inline performance {
namespace {

// The order fixes the grid numbers that grid_time and crossover take, and the length must match
// grid_times_.
constexpr std::array<SizeGrid, 2> kGrids{kSimdGrid, kParallelGrid};

bool before(const TimingSeries::Point& a, const TimingSeries::Point& b) noexcept {
  return a.size != b.size ? a.size < b.size : a.arrival < b.arrival;
}

bool size_below(std::uint64_t size, const TimingSeries::Point& p) noexcept { return size < p.size; }

}  // namespace

TimingSeries::TimingSeries() {
  for (std::size_t g = 0; g < kGrids.size(); ++g) grid_times_[g].resize(kGrids[g].count);
}

void TimingSeries::reserve_one() {
  // Doubles the room, because reserving exactly one more place could reallocate on each record.
  if (points_.size() == points_.capacity()) points_.reserve(points_.empty() ? 16 : 2 * points_.size());
}

void TimingSeries::insert(Point point) noexcept {
  // The newest arrival goes after every point of its size.
  auto at = std::upper_bound(points_.begin(), points_.end(), point.size, size_below);
  const auto index = static_cast<std::size_t>(at - points_.begin());
  points_.insert(at, point);
  refresh_around(index, index + 1);
}

void TimingSeries::erase(std::uint64_t size, std::uint64_t arrival) noexcept {
  const Point key{size, arrival, {}};
  auto at = std::lower_bound(points_.begin(), points_.end(), key, before);
  if (at == points_.end() || at->size != size || at->arrival != arrival) return;
  const auto index = static_cast<std::size_t>(at - points_.begin());
  points_.erase(at);
  // After the removal `index` already names the following point, so both bounds are equal; after
  // an insert the follower sits at index + 1.
  refresh_around(index, index);
}

void TimingSeries::refresh_around(std::size_t before_end, std::size_t after_begin) noexcept {
  // The changed point's neighbours are the last point before `before_end`
  // and the first from `after_begin`; times change only between them.
  const std::uint64_t low = before_end == 0 ? 0 : points_[before_end - 1].size;
  const std::uint64_t high =
      after_begin >= points_.size() ? std::numeric_limits<std::uint64_t>::max() : points_[after_begin].size;
  // A missing neighbour leaves its side open, so removing the last point resets every grid time to
  // none.
  refresh(low, high);
}

void TimingSeries::refresh(std::uint64_t low, std::uint64_t high) noexcept {
  for (std::size_t g = 0; g < kGrids.size(); ++g) {
    const SizeGrid& grid = kGrids[g];
    // Rounds up to the first grid size not below `low`: on kParallelGrid a low of 250 gives (250 -
    // 100 + 99) / 100 = 2, which is size 300.
    std::size_t i = low <= grid.first ? 0 : (low - grid.first + grid.step - 1) / grid.step;
    for (; i < grid.count && grid.size_at(i) <= high; ++i) grid_times_[g][i] = time_at(grid.size_at(i));
  }
}

std::optional<Duration> TimingSeries::time_at(std::uint64_t w) const noexcept {
  if (points_.empty()) return std::nullopt;
  auto upper = std::upper_bound(points_.begin(), points_.end(), w, size_below);
  if (upper == points_.begin()) return upper->duration;
  if (upper == points_.end()) return points_.back().duration;
  const Point& lo = *(upper - 1);
  const Point& hi = *upper;
  const double lo_ns = lo.duration.float_nanoseconds();
  const double hi_ns = hi.duration.float_nanoseconds();
  // Here lo.size <= w < hi.size, so the unsigned differences cannot wrap and the span is at least
  // 1.
  const double offset = static_cast<double>(w - lo.size);
  const double span = static_cast<double>(hi.size - lo.size);
  return Duration::from_float_nanoseconds(lo_ns + offset * (hi_ns - lo_ns) / span);
}

std::uint64_t crossover(const TimingSeries& fast, const TimingSeries& slow, int grid, std::uint64_t fallback) noexcept {
  if (fast.empty() || slow.empty()) return fallback;
  const SizeGrid& sizes = kGrids[static_cast<std::size_t>(grid)];
  for (std::size_t i = 0; i < sizes.count; ++i) {
    const auto& a = fast.grid_time(grid, i);
    const auto& b = slow.grid_time(grid, i);
    if (a && b && *a < *b) return sizes.size_at(i);
  }
  return fallback;
}

}  // namespace quorvane::performance
