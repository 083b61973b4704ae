/*
 * Keeps timing points sorted by size and then arrival, estimates the time at a size by linear
 * interpolation, and finds the first size where one series beats another. A reader remembers its
 * position, so its sizes must not decrease from call to call; crossover keeps to that by stepping
 * upward with one reader per series.
 */
#include "core/performance/timing_series.hpp"

namespace quorvane::performance {
namespace {

bool before(const TimingSeries::Point& a, const TimingSeries::Point& b) noexcept {
  return a.size != b.size ? a.size < b.size : a.arrival < b.arrival;
}

}  // namespace

// Compares sizes only, so points of equal size stay sorted just as long as arrivals are inserted
// in rising order.
void TimingSeries::insert(Point point) noexcept {
  // The newest arrival goes after every point of its size.
  auto at = std::upper_bound(points_.begin(), points_.end(), point.size,
                             [](std::uint64_t size, const Point& p) { return size < p.size; });
  points_.insert(at, point);
}

void TimingSeries::erase(std::uint64_t size, std::uint64_t arrival) noexcept {
  const Point key{size, arrival, {}};
  auto at = std::lower_bound(points_.begin(), points_.end(), key, before);
  if (at != points_.end() && at->size == size && at->arrival == arrival) points_.erase(at);
}

std::optional<Duration> TimingSeries::Reader::time_at(std::uint64_t w) noexcept {
  const std::size_t n = points_.size();
  if (n == 0) return std::nullopt;
  // Every point before `low` has size <= w; gallop until a point above w.
  std::size_t low = next_;
  std::size_t high = low;
  std::size_t step = 1;
  // The step doubles, so the cost grows with the logarithm of the distance moved, not with the
  // length of the series.
  while (high < n && points_[high].size <= w) {
    low = high + 1;
    high = low + step;
    step *= 2;
  }
  high = std::min(high, n);
  auto upper = std::upper_bound(points_.begin() + static_cast<std::ptrdiff_t>(low),
                                points_.begin() + static_cast<std::ptrdiff_t>(high), w,
                                [](std::uint64_t size, const Point& p) { return size < p.size; });
  next_ = static_cast<std::size_t>(upper - points_.begin());
  // Outside the measured sizes the nearest end's time is used, without extrapolation.
  if (next_ == 0) return points_.front().duration;
  if (next_ == n) return points_.back().duration;
  const Point& lo = points_[next_ - 1];
  const Point& hi = points_[next_];
  const double lo_ns = lo.duration.float_nanoseconds();
  const double hi_ns = hi.duration.float_nanoseconds();
  // Here lo.size <= w < hi.size, so neither difference wraps and span is at least 1. With 100 ns
  // at 10 and 200 ns at 20, w = 15 gives 100 + 5 * 100 / 10 = 150 ns.
  const double offset = static_cast<double>(w - lo.size);
  const double span = static_cast<double>(hi.size - lo.size);
  return Duration::from_float_nanoseconds(lo_ns + offset * (hi_ns - lo_ns) / span);
}

std::uint64_t crossover(const TimingSeries& fast, const TimingSeries& slow, std::uint64_t first, std::uint64_t step,
                        std::uint64_t last, std::uint64_t fallback) noexcept {
  if (fast.empty() || slow.empty()) return fallback;
  TimingSeries::Reader fast_reader(fast);
  TimingSeries::Reader slow_reader(slow);
  // The step must be above zero for the loop to advance. A tie does not count as faster.
  for (std::uint64_t w = first; w <= last; w += step) {
    auto a = fast_reader.time_at(w);
    auto b = slow_reader.time_at(w);
    if (a && b && *a < *b) return w;
  }
  return fallback;
}

}  // namespace quorvane::performance
