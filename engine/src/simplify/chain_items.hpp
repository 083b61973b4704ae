#pragma once
// The elements of a canonical sum or product that grows one operand at a
// time, kept in the arrangement that the stable canonical sort gives the
// list the full constructor builds: the previous elements in their order,
// a changed element in its old place and a new one at the end. Sorted, this
// is what a stable sort makes of that list when the order is a strict weak
// order among the elements (callers ensure it: commutative elements that
// order consistently); unsorted, it is the list as built.
#include <iterator>
#include <memory>
#include <set>

#include "core/expression.hpp"
#include "simplify/canonical_order.hpp"

namespace quorvane::inline simplify {

template <class Payload>
class ChainItems {
 public:
  struct Entry {
    Expression item;
    Payload payload;
  };

 private:
  struct Mode {
    bool sorted = true;
    CanonicalOrder* order = nullptr;  // set for the duration of one placement
  };
  struct Less {
    const Mode* mode;
    bool operator()(const Entry& a, const Entry& b) const {
      return mode->sorted && mode->order->compare(a.item, b.item) == Ordering::Less;
    }
  };
  using Set = std::multiset<Entry, Less>;

 public:
  using Handle = typename Set::const_iterator;

  ChainItems() : mode_(std::make_unique<Mode>()), items_(Less{mode_.get()}) {}

  bool sorted() const noexcept { return mode_->sorted; }
  // From now on the elements keep the order in which they are built.
  void stop_sorting() noexcept { mode_->sorted = false; }

  std::size_t size() const noexcept { return items_.size(); }
  Handle begin() const noexcept { return items_.begin(); }
  Handle end() const noexcept { return items_.end(); }

  // An element built after all the others.
  Handle append(Entry entry) {
    Placement placing(*mode_);
    // After every element not greater; one comparison when that is the end.
    return items_.insert(items_.end(), std::move(entry));
  }

  // The element at `at` is replaced by one built in its place.
  Handle replace(Handle at, Entry entry) {
    const Handle next = std::next(at);
    const bool has_previous = at != items_.begin();
    const Handle previous = has_previous ? std::prev(at) : at;
    items_.erase(at);
    Placement placing(*mode_);
    const Less less{mode_.get()};
    // Elements equal to the new one keep their places around it; it moves
    // only past elements that are strictly on the wrong side.
    if (has_previous && less(entry, *previous)) return items_.insert(std::move(entry));
    if (next != items_.end() && less(*next, entry)) {
      const Handle first_not_less = items_.lower_bound(entry);
      return items_.insert(first_not_less, std::move(entry));
    }
    return items_.insert(next, std::move(entry));  // the hint is a valid place: it goes right there
  }

  void erase(Handle at) { items_.erase(at); }

 private:
  // A fresh comparison cache per placement: its texts are keyed by address,
  // and erased elements free addresses that later ones may reuse.
  class Placement {
   public:
    explicit Placement(Mode& mode) : mode_(mode) { mode_.order = &order_; }
    ~Placement() { mode_.order = nullptr; }
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

   private:
    Mode& mode_;
    CanonicalOrder order_{/*elements_commute=*/true};
  };

  std::unique_ptr<Mode> mode_;  // shared with the comparator; stays put when this moves
  Set items_;
};

}  // namespace quorvane::simplify
