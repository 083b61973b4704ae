#include "polynomials/groebner/efficient_buchberger.hpp"

#include <algorithm>
#include <deque>
#include <numeric>
#include <optional>
#include <type_traits>
#include <utility>

#include "polynomials/groebner/modular_basis.hpp"
#include "polynomials/groebner/monomial_words.hpp"
#include "polynomials/groebner/scaled_kernel.hpp"
#include "polynomials/groebner/reduced_basis.hpp"
#include "polynomials/groebner/pair_ledger.hpp"

namespace quorvane::inline polynomials::groebner {

std::string KernelFailure::describe() const {
  switch (kind) {
    case Kind::MaxPairs: return "more than 10000 pairs";
    case Kind::CoefficientWork:
      return "more than " + std::to_string(kMaxCoefficientWork) + " units of coefficient work";
    case Kind::CoefficientSize: return "a coefficient above " + std::to_string(kMaxCoefficientBits) + " bits";
    case Kind::ExponentSize: return "an exponent above " + std::to_string(kMaxSparseExponent);
  }
  return {};
}

namespace {

// The pair loop over the working list. Pairs leave the queue first in,
// first out; an S-polynomial whose top reduction leaves a remainder appends
// it and queues its pairs with every earlier element.
//
// The loop ends early, with the same basis, once the list is shown to be a
// Gröbner basis; then every S-polynomial still queued top-reduces to zero
// and only counts. It is shown so when every queued pair is settled
// (pair_ledger.hpp), or when the list's leading monomials divide all those
// of the reduced Gröbner basis G (reduced_basis.hpp), which generate the
// leading monomials of the ideal the list lies in. G comes first, within
// kMaxReducedBasisWork (kMaxLexReducedBasisWork under lex). G is the
// answer when the loop passes a bound of the kernel other than the pair
// count: wherever the loop answers within its bounds, its basis is the
// result.
//
// Without G, the leading monomials of the basis modulo a prime
// (modular_basis.hpp) stand in as a guess: once the list covers them, it is
// probably complete, and the unsettled pairs are reduced over the
// rationals out of turn, smallest lcm first: a zero remainder settles its
// pair and, through the chain criterion, often others. A nonzero one ends
// the guessing. Once the list is complete no S-polynomial leaves a
// remainder, so either way of ending the loop leaves the same list; a run
// may start without G (see buchberger below) and then throws where the
// loop fails.
class PairLoop {
 public:
  // `reduced_first`: G is computed before the loop; otherwise the loop runs
  // on the modular guess alone and a failure of the loop is thrown.
  PairLoop(std::size_t num_vars, MonomialOrder order, bool reduced_first)
      : n_(num_vars), kernel_(num_vars, order), ledger_(num_vars), reduced_first_(reduced_first) {}

  std::vector<SparsePolynomial> run(std::span<const SparsePolynomial> generators);

 private:
  using Pair = std::pair<std::uint32_t, std::uint32_t>;

  void enter(ScaledPolynomial p) {
    ledger_.add(std::span<const std::uint32_t>(kernel_.term(p, 0) + 1, n_));
    list_.push_back(std::move(p));
  }
  bool rest_settled() {
    return std::all_of(queue_.begin(), queue_.end(), [&](const Pair& p) { return ledger_.try_settle(p.first, p.second); });
  }
  // Whether each of the `count` monomials at `monomials` (rows in the
  // layout) is divisible by one of the list's leading monomials.
  bool covers(const std::uint32_t* monomials, std::size_t count) const;
  bool covers_reduced_basis() const;
  bool shown_complete_out_of_turn();
  // Takes the front pair; whether it appended a remainder.
  bool take_front();
  // The step-by-step basis, or none when its coefficients or its work pass
  // a bound of the kernel (and G stands in).
  std::optional<std::vector<SparsePolynomial>> step_by_step();
  void inter_reduce();
  std::vector<SparsePolynomial> sparse(std::span<const ScaledPolynomial> polynomials) const {
    std::vector<SparsePolynomial> out;
    for (const auto& p : polynomials)
      if (!p.empty()) out.push_back(kernel_.to_sparse(p));
    return out;
  }

  std::size_t n_;
  Kernel kernel_;
  PairLedger ledger_;
  std::optional<std::vector<ScaledPolynomial>> reduced_;
  std::optional<std::vector<std::uint32_t>> guess_;
  std::vector<ScaledPolynomial> list_;
  std::deque<Pair> queue_;
  std::uint64_t taken_ = 0;
  bool reduced_first_;
};

bool PairLoop::covers(const std::uint32_t* monomials, std::size_t count) const {
  const MonomialWords& layout = kernel_.layout();
  for (std::size_t g = 0; g < count; ++g) {
    const std::uint32_t* m = monomials + g * layout.stride();
    if (std::none_of(list_.begin(), list_.end(),
                     [&](const ScaledPolynomial& p) { return layout.divides(kernel_.term(p, 0), m); }))
      return false;
  }
  return true;
}

bool PairLoop::covers_reduced_basis() const {
  return std::all_of(reduced_->begin(), reduced_->end(),
                     [&](const ScaledPolynomial& g) { return covers(kernel_.term(g, 0), 1); });
}

bool PairLoop::shown_complete_out_of_turn() {
  if (!guess_ || !covers(guess_->data(), guess_->size() / kernel_.layout().stride())) return false;
  std::vector<Pair> open;
  for (const Pair& p : queue_)
    if (!ledger_.try_settle(p.first, p.second)) open.push_back(p);
  const MonomialWords& layout = kernel_.layout();
  std::vector<std::uint32_t> lcms(open.size() * layout.stride());
  for (std::size_t k = 0; k < open.size(); ++k)
    layout.lcm(lcms.data() + k * layout.stride(), kernel_.term(list_[open[k].first], 0),
               kernel_.term(list_[open[k].second], 0));
  std::vector<std::size_t> by_lcm(open.size());
  std::iota(by_lcm.begin(), by_lcm.end(), std::size_t{0});
  std::stable_sort(by_lcm.begin(), by_lcm.end(), [&](std::size_t a, std::size_t b) {
    return layout.compare(lcms.data() + a * layout.stride(), lcms.data() + b * layout.stride()) < 0;
  });
  for (std::size_t k : by_lcm) {
    const Pair p = open[k];
    if (ledger_.try_settle(p.first, p.second)) continue;
    ScaledPolynomial s = kernel_.s_polynomial(list_[p.first], list_[p.second]);
    kernel_.reduce_completely(s, list_);
    if (!s.empty()) {
      guess_.reset();
      return false;
    }
    ledger_.settle(p.first, p.second);
  }
  return rest_settled();
}

bool PairLoop::take_front() {
  const Pair p = queue_.front();
  queue_.pop_front();
  ++taken_;
  bool appended = false;
  if (!kernel_.layout().coprime(kernel_.term(list_[p.first], 0), kernel_.term(list_[p.second], 0))) {
    ScaledPolynomial r = kernel_.s_polynomial(list_[p.first], list_[p.second]);
    kernel_.reduce_completely(r, list_);
    if (!r.empty()) {
      const auto m = static_cast<std::uint32_t>(list_.size());
      enter(std::move(r));
      for (std::uint32_t k = 0; k < m; ++k) queue_.emplace_back(k, m);
      appended = true;
    }
  }
  ledger_.settle(p.first, p.second);
  if (taken_ == kMaxPairs) throw Failure{KernelFailure::Kind::MaxPairs, taken_};
  return appended;
}

// Inter-reduction of a Gröbner basis, element by element in list order: top
// reduction by the others reaches zero exactly when another element still
// present has a leading monomial dividing this one's, and otherwise changes
// nothing, so only leading monomials are compared.
void PairLoop::inter_reduce() {
  for (std::size_t w = 0; w < list_.size(); ++w)
    for (std::size_t v = 0; v < list_.size(); ++v)
      if (v != w && !list_[v].empty() && kernel_.divides(kernel_.term(list_[v], 0), kernel_.term(list_[w], 0))) {
        list_[w].count = 0;
        break;
      }
}

std::optional<std::vector<SparsePolynomial>> PairLoop::step_by_step() {
  try {
    for (std::uint32_t i = 0; i + 1 < list_.size(); ++i)
      for (std::uint32_t j = i + 1; j < list_.size(); ++j) queue_.emplace_back(i, j);
    bool appended = true;
    while (!queue_.empty()) {
      const bool complete = appended && (reduced_ ? covers_reduced_basis() : shown_complete_out_of_turn());
      if (complete || rest_settled()) {
        if (taken_ + queue_.size() >= kMaxPairs) throw Failure{KernelFailure::Kind::MaxPairs, kMaxPairs};
        taken_ += queue_.size();
        queue_.clear();
        break;
      }
      appended = take_front();
    }
  } catch (const Failure& f) {
    if (f.kind == KernelFailure::Kind::MaxPairs || !reduced_) throw;
    return std::nullopt;
  }
  inter_reduce();
  return sparse(list_);
}

std::vector<SparsePolynomial> PairLoop::run(std::span<const SparsePolynomial> generators) {
  for (const auto& g : generators)
    if (!g.empty()) enter(kernel_.from_sparse(g));
  if (list_.empty()) return {};
  if (reduced_first_) {
    try {
      const MonomialOrder order = kernel_.layout().order;
      Kernel own(n_, order, order == MonomialOrder::Lex ? kMaxLexReducedBasisWork : kMaxReducedBasisWork);
      reduced_ = reduced_basis(own, list_);
    } catch (const Failure&) {
    }
  }
  if (!reduced_) {
    std::vector<IntegerTerms> inputs;
    for (const auto& p : list_) inputs.push_back({p.words.data(), p.coefficients.data(), p.size()});
    guess_ = modular_leading_monomials(kernel_.layout(), inputs);
  }
  if (auto basis = step_by_step()) return std::move(*basis);
  return sparse(*reduced_);
}

}  // namespace

Result<std::vector<SparsePolynomial>, KernelFailure> buchberger(std::span<const SparsePolynomial> generators,
                                                                MonomialOrder order) {
  const std::size_t n = generators.empty() ? 0 : generators[0].num_vars;
  try {
    // Under lex, where G costs most and the modular guess ends the loop at
    // the same list, the loop runs on the guess first; G is computed only
    // where that loop passes a bound other than the pair count, and then
    // the run that takes G first gives the answer it always gives.
    if (order == MonomialOrder::Lex) {
      try {
        return PairLoop(n, order, false).run(generators);
      } catch (const Failure& f) {
        if (f.kind == KernelFailure::Kind::MaxPairs) throw;
      }
    }
    return PairLoop(n, order, true).run(generators);
  } catch (const Failure& f) {
    return KernelFailure{f.kind, f.measured};
  }
}

Result<SparsePolynomial, KernelFailure> poly_reduce_completely_sparse(const SparsePolynomial& f,
                                                                      std::span<const SparsePolynomial> reducers,
                                                                      MonomialOrder order) {
  try {
    Kernel kernel(f.num_vars, order);
    std::vector<ScaledPolynomial> list;
    list.reserve(reducers.size());
    for (const auto& g : reducers) list.push_back(kernel.from_sparse(g));
    ScaledPolynomial r = kernel.from_sparse(f);
    kernel.reduce_completely(r, list);
    return kernel.to_sparse(r);
  } catch (const Failure& failure) {
    return KernelFailure{failure.kind, failure.measured};
  }
}

}  // namespace quorvane::polynomials::groebner
