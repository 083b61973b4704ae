#include "calculus/residues/singular_points.hpp"

#include <cstdint>

#include "calculus/quotient.hpp"
#include "calculus/residues/gaussian_polynomial.hpp"
#include "calculus/residues/residues.hpp"
#include "core/tree_size.hpp"
#include "core/tree_walk.hpp"

namespace quorvane::inline calculus {
namespace {

// Deeper trees are not walked: their points stay undecided.
constexpr int kMaxWalkDepth = 200;
// Trees of more nodes, counting each shared subtree as often as it occurs,
// are not walked: the walk does not remember the subtrees it has seen.
constexpr std::uint64_t kMaxWalkNodes = std::uint64_t{1} << 16;
// Degrees past this are not read.
constexpr std::int64_t kMaxDegree = 1'000'000;

// A bound on the degree of e as a polynomial in z (cancelling leading terms
// make the true degree smaller), or nothing when e is no polynomial.
std::optional<std::int64_t> degree_bound(const Expression& e, const Symbol& z, int depth) {
  if (e.count_variable_occurrences(z) == 0) return 0;
  if (e.is_symbol(z)) return 1;
  if (depth > kMaxWalkDepth) return std::nullopt;
  std::int64_t d = 0;
  switch (e.kind()) {
    case ExprKind::Add:
    case ExprKind::Mul:
      for (const Expression& item : e.operands()) {
        auto k = degree_bound(item, z, depth + 1);
        if (!k) return std::nullopt;
        d = e.is_add() ? std::max(d, *k) : d + *k;
        if (d > kMaxDegree) return std::nullopt;
      }
      return d;
    case ExprKind::Pow: {
      if (!e.exponent().is_integer() || e.exponent().integer_value() < 0 ||
          e.exponent().integer_value() > kMaxDegree)
        return std::nullopt;
      auto k = degree_bound(e.base(), z, depth + 1);
      if (!k || *k * e.exponent().integer_value() > kMaxDegree) return std::nullopt;
      return *k * e.exponent().integer_value();
    }
    default: return std::nullopt;
  }
}

// A root written without Float numbers: two Floats may stand for one
// multiple root, so only exact roots are counted.
bool exact_root(const Expression& r) {
  if (gaussian_value(r)) return true;
  return walk_distinct_nodes(r, [](const Expression* node, std::vector<const Expression*>& stack) {
    switch (node->kind()) {
      case ExprKind::Number: return !node->is_float();
      case ExprKind::Symbol:
      case ExprKind::Constant: return true;
      case ExprKind::Add:
      case ExprKind::Mul:
      case ExprKind::Pow:
      case ExprKind::Function: push_arithmetic_children(*node, stack); return true;
      default: return false;
    }
  });
}

// Whether the multiplicities of the exact complex roots of p add up to its
// degree.
bool multiplicities_fill_degree(const GaussianPolynomial& p, const std::vector<Expression>& roots) {
  if (p.empty()) return false;
  GaussianPolynomial rest = p;
  for (const Expression& root : roots) {
    auto a = gaussian_value(root);
    if (!a) return false;
    for (;;) {
      auto [quotient, remainder] = divide_by_root(rest, *a);
      if (!remainder.is_zero()) break;
      rest = std::move(quotient);
    }
  }
  return rest.size() == 1;
}

class Walk {
 public:
  explicit Walk(const Symbol& z) : z_(z) {}

  bool visit(const Expression& e, int depth) {
    if (e.count_variable_occurrences(z_) == 0 || e.is_symbol(z_)) return true;
    if (depth > kMaxWalkDepth) return false;
    switch (e.kind()) {
      case ExprKind::Add:
      case ExprKind::Mul:
        for (const Expression& item : e.operands())
          if (!visit(item, depth + 1)) return false;
        return true;
      case ExprKind::Pow: return visit_power(e, depth);
      case ExprKind::Function: {
        // An entire function is singular only where its argument is.
        const auto args = e.function_args();
        return args.size() == 1 && is_entire_function_name(e.function_name()) && visit(args[0], depth + 1);
      }
      default: return false;
    }
  }

  SingularPoints found() && { return std::move(found_); }

 private:
  bool visit_power(const Expression& e, int depth) {
    const Expression& exponent = e.exponent();
    // a^u = exp(u·ln a) for a positive number a.
    if (exponent.count_variable_occurrences(z_) > 0)
      return e.base().is_number() && e.base().number().to_float() > 0 && visit(exponent, depth + 1);
    if (!exponent.is_integer()) return false;
    if (!visit(e.base(), depth + 1)) return false;
    if (exponent.integer_value() >= 0) return true;
    std::vector<Expression> bases;
    collect_bases(e.base(), bases);
    for (const Expression& base : bases)
      if (!add_roots(base, depth)) return false;
    return true;
  }

  // The roots of a polynomial base, listed when they are shown all found:
  // as many distinct exact roots as the degree bound, or exact complex roots
  // whose multiplicities fill the degree. Otherwise only a nonzero
  // polynomial with exact complex coefficients is known to have finitely
  // many.
  bool add_roots(const Expression& base, int depth) {
    auto degree = degree_bound(base, z_, depth);
    if (!degree) return false;
    if (*degree == 0) return true;
    auto roots = find_rational_poles(base, z_).value_or(std::vector<Expression>{});
    bool complete = static_cast<std::int64_t>(roots.size()) == *degree;
    for (const Expression& r : roots) complete = complete && (*degree == 1 || exact_root(r));
    if (!complete) {
      auto p = gaussian_polynomial(base, z_);
      // A zero polynomial, or coefficients that are not exact complex numbers.
      if (!p || p->size() < 2) return false;
      // Finitely many roots, though not all found exactly.
      if (!multiplicities_fill_degree(*p, roots)) {
        found_.all_listed = false;
        return true;
      }
    }
    for (const Expression& r : roots) add_distinct(found_.points, r);
    return found_.points.size() <= kMaxSingularPoints;
  }

  const Symbol& z_;
  SingularPoints found_;
};

}  // namespace

void add_distinct(std::vector<Expression>& into, const Expression& point) {
  for (const Expression& p : into)
    if (p == point) return;
  into.push_back(point);
}

void collect_bases(const Expression& e, std::vector<Expression>& out) {
  if (e.is_mul()) {
    for (const Expression& f : e.operands()) collect_bases(f, out);
  } else if (e.is_pow() && e.exponent().is_integer() && e.exponent().integer_value() > 0) {
    collect_bases(e.base(), out);
  } else {
    out.push_back(e);
  }
}

std::optional<SingularPoints> singular_points(const Expression& e, const Symbol& z) {
  if (unshared_node_count(e, kMaxWalkNodes) >= kMaxWalkNodes) return std::nullopt;
  Walk walk(z);
  if (!walk.visit(e, 0)) return std::nullopt;
  return std::move(walk).found();
}

}  // namespace quorvane::calculus
