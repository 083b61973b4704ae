#pragma once
// Timings of one kind of operation, kept ordered by (data size, arrival) as
// they come and go, so that the neighbours of a size are found by search
// instead of by sorting the log again. Among equal sizes the later arrival
// is the later entry, as a stable sort by size would leave them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/performance/duration.hpp"

namespace quorvane::performance {

class TimingSeries {
 public:
  struct Point {
    std::uint64_t size;
    std::uint64_t arrival;
    Duration duration;
  };

  bool empty() const noexcept { return points_.empty(); }
  std::size_t size() const noexcept { return points_.size(); }
  // Room for one more point, so that the insertion itself cannot fail.
  void reserve_one() { points_.reserve(points_.size() + 1); }
  // `arrival` must exceed every arrival already held.
  void insert(Point point) noexcept;
  void erase(std::uint64_t size, std::uint64_t arrival) noexcept;

  // Reads the series at ascending sizes. At a size w the lower neighbour is
  // the last point with size <= w and the upper the first with size > w;
  // each step gallops on from the previous position.
  class Reader {
   public:
    explicit Reader(const TimingSeries& series) : points_(series.points_) {}
    // The interpolated time at w (w never below the previous call's);
    // with one neighbour only its duration; none for an empty series.
    std::optional<Duration> time_at(std::uint64_t w) noexcept;

   private:
    const std::vector<Point>& points_;
    std::size_t next_ = 0;  // first point with size > the last w
  };

 private:
  std::vector<Point> points_;
};

// The first size of first, first + step, ..., up to last at which `fast`
// takes less time than `slow`; `fallback` when either series is empty or no
// size qualifies.
std::uint64_t crossover(const TimingSeries& fast, const TimingSeries& slow, std::uint64_t first, std::uint64_t step,
                        std::uint64_t last, std::uint64_t fallback) noexcept;

}  // namespace quorvane::performance
