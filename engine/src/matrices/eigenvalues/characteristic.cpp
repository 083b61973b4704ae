/*
 * Computes the characteristic polynomial det(λ·I − A) as a list of coefficients, lowest power
 * first, and gives such lists arithmetic, evaluation and text output. The entry point tries cheap
 * routes before dear ones: linear factors for triangular forms, machine words for small integer
 * matrices, then a route chosen by the kind of the elements. The word, double and symbolic routes
 * run the same Berkowitz routine over different rings, and a ring that can fail is asked about it
 * after the run. Work beyond a bound gives the single coefficient undefined() there, whereas
 * multiply, evaluate and to_expression return an error.
 */
#include "matrices/eigenvalues/characteristic.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/display.hpp"
#include "core/tree_walk.hpp"
#include "core/zero_one.hpp"
#include "matrices/eigenvalues/berkowitz.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/eigenvalues/integer_rings.hpp"
#include "matrices/elimination/fields.hpp"
#include "matrices/elimination/term_estimate.hpp"
#include "matrices/entry_kind.hpp"
#include "matrices/matrix_bounds.hpp"
#include "matrices/matrix_size.hpp"
#include "matrices/modular/multimodular.hpp"
#include "matrices/numeric/big_float_ring.hpp"
#include "simplify/exact_arithmetic.hpp"
#include "simplify/powers.hpp"
#include "simplify/products.hpp"
#include "simplify/sums.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

Expression simplified_sum(const Expression& a, const Expression& b) {
  const Expression terms[] = {a, b};
  return simplify_addition(terms).simplify();
}

Expression simplified_product(const Expression& a, const Expression& b) {
  const Expression factors[] = {a, b};
  return simplify_multiplication(factors).simplify();
}

// Words of a number's exact value; 1 for any other expression.
u64 words_of(const Expression& e) {
  // The sign and size overhead counts too: a big integer of two limbs costs 3, and a rational with
  // one limb above and one below the line costs 4.
  if (e.is_big_integer()) return 1 + mpz_size(e.big_integer_value().get_mpz_t());
  if (e.is_rational())
    return 2 + mpz_size(e.rational_value().get_num_mpz_t()) + mpz_size(e.rational_value().get_den_mpz_t());
  return 1;
}

// The work of one evaluate or multiply, charged before each step with what
// the step reads: kOperandWork per node, shared subtrees as often as they
// occur, and the words of every number.
class ArithmeticWork {
 public:
  // False once the work passes kMaxArithmeticWork (the walk stops there).
  bool charge(const Expression& e) {
    // The callback's result ends the walk as soon as the bound is passed, so measuring a huge
    // expression costs no more than the budget itself allows.
    walk_tree(e, [&](const Expression* node, std::vector<const Expression*>& stack) {
      work_ += kOperandWork + (node->is_number() ? words_of(*node) : 0);
      push_arithmetic_children(*node, stack);
      return work_ <= kMaxArithmeticWork;
    });
    return work_ <= kMaxArithmeticWork;
  }

 private:
  // Never reset, so one object measures one whole operation; a caller needs a fresh one for each
  // call.
  u64 work_ = 0;
};

MathError too_much_work(const char* operation, u64 count) {
  return MathError::domain_error(operation, Expression::integer(static_cast<std::int64_t>(count)),
                                 "more than " + std::to_string(kMaxArithmeticWork) + " units of work");
}

}  // namespace

CharacteristicPolynomial in_lambda(std::vector<Expression> coefficients) {
  return CharacteristicPolynomial{std::move(coefficients), Symbol::scalar("lambda")};
}

// Multiplies by (λ − root) one root at a time: each old coefficient moves up one power unchanged
// and also adds −root times itself at its own power. Roots 2 and 3 take [1] to [−2, 1] and then to
// [6, −5, 1]. No roots at all leave the constant 1.
CharacteristicPolynomial product_of_linear_factors(std::span<const Expression> roots) {
  std::vector<Expression> c{Expression::integer(1)};
  for (const Expression& root : roots) {
    std::vector<Expression> next(c.size() + 1, Expression::integer(0));
    for (u64 k = 0; k < c.size(); ++k) {
      next[k + 1] = simplified_sum(next[k + 1], c[k]);
      next[k] = simplified_sum(next[k], simplified_product(Expression::neg(root), c[k]));
    }
    c = std::move(next);
  }
  return in_lambda(std::move(c));
}

// Runs over the row count, so the matrix needs at least as many columns as rows; the caller here
// has already checked that it is square.
std::vector<Expression> diagonal_elements(const Matrix& a) {
  const u64 n = a.dimensions().first;
  std::vector<Expression> out;
  out.reserve(n);
  for (u64 i = 0; i < n; ++i) out.push_back(a.get_element(i, i));
  return out;
}

// Goes by the stored form, not by the values: a dense matrix that merely has zeros below its
// diagonal answers false and takes one of the general routes.
bool is_triangular_form(const Matrix& a) {
  switch (a.form()) {
    case MatrixForm::Identity:
    case MatrixForm::Zero:
    case MatrixForm::Diagonal:
    case MatrixForm::Scalar:
    case MatrixForm::UpperTriangular:
    case MatrixForm::LowerTriangular: return true;
    default: return false;
  }
}

namespace {

template <class Field, class ToExpression>
CharacteristicPolynomial by_berkowitz(std::vector<std::vector<typename Field::Value>> rows, const Field& field,
                                      ToExpression to_expression) {
  const auto c = berkowitz(rows, field);
  // A failed ring makes berkowitz stop early with a partial list, so the failure must be looked at
  // before any coefficient is converted.
  if (field.failed()) return in_lambda({Expression::undefined_call()});
  std::vector<Expression> out;
  out.reserve(c.size());
  for (const auto& v : c) out.push_back(to_expression(v));
  return in_lambda(std::move(out));
}

using WordRows = std::vector<std::vector<std::int64_t>>;

// Integer matrices up to this size try Berkowitz's algorithm in words
// first; its n⁴ steps cost more than the primes' n³ beyond it.
constexpr u64 kMaxWordBerkowitzSize = 12;

// The elements as machine words when every one is an Integer.
std::optional<WordRows> word_rows(const Matrix& a, u64 n) {
  WordRows rows(n, std::vector<std::int64_t>(n));
  for (u64 i = 0; i < n; ++i)
    for (u64 j = 0; j < n; ++j) {
      const Expression e = a.get_element(i, j);
      // The first element of another type ends the attempt and the rows read so far are dropped;
      // the caller then goes on to the entry kind.
      if (!e.is_integer()) return std::nullopt;
      rows[i][j] = e.integer_value();
    }
  return rows;
}

// The exact polynomial of a matrix of rationals by the multi-modular
// kernel; [undefined()] beyond its work bound.
CharacteristicPolynomial exact_characteristic(const std::vector<std::vector<mpq_class>>& rows) {
  const std::optional<std::vector<mpq_class>> c = modular_characteristic(rows);
  if (!c) return in_lambda({Expression::undefined_call()});
  std::vector<Expression> out;
  out.reserve(c->size());
  for (const mpq_class& v : *c) out.push_back(rational_expression(v));
  return in_lambda(std::move(out));
}

// Berkowitz's algorithm in machine words for small matrices, where it
// costs less than a pass over primes; the multi-modular kernel when a
// word overflows on the way.
CharacteristicPolynomial by_integer_berkowitz(const WordRows& rows) {
  const WordRing words;
  const std::vector<std::int64_t> c = berkowitz(rows, words);
  // After an overflow the coefficients mean nothing and are computed anew from the rows. Small
  // entries do not rule this out: a 2 × 2 matrix with 2^40 twice on its diagonal already needs
  // 2^80 for the determinant.
  if (!words.failed()) {
    std::vector<Expression> out;
    out.reserve(c.size());
    for (const std::int64_t v : c) out.push_back(Expression::integer(v));
    return in_lambda(std::move(out));
  }
  std::vector<std::vector<mpq_class>> exact(rows.size());
  for (u64 i = 0; i < rows.size(); ++i)
    for (const std::int64_t v : rows[i]) exact[i].push_back(mpq_class(mpz_from_int(v)));
  return exact_characteristic(exact);
}

// Berkowitz's algorithm in doubles; an infinite or NaN element gives the
// IEEE values of its sums and products. When finite elements give a value
// beyond the doubles on the way, it runs again in doubles of unbounded
// exponent, whose sums and products round alike: a coefficient is then ±∞
// only where it lies beyond the doubles itself.
CharacteristicPolynomial float_characteristic(const std::vector<std::vector<double>>& rows) {
  const auto finite = [](double v) { return std::isfinite(v); };
  const std::vector<double> c = berkowitz(rows, FloatField{});
  const bool elements_finite =
      std::all_of(rows.begin(), rows.end(), [&](const auto& row) { return std::all_of(row.begin(), row.end(), finite); });
  // Elements that are themselves infinite or NaN keep this result, since a wider exponent range
  // would not make them finite. Otherwise a non-finite coefficient may stem from an intermediate
  // value alone: a 2 × 2 matrix filled with 1e200 gives −∞ + ∞ = NaN for its determinant, though
  // the two products cancel to 0 in the wide run.
  if (std::all_of(c.begin(), c.end(), finite) || !elements_finite) {
    std::vector<Expression> out;
    for (const double v : c) out.push_back(Expression::floating(v));
    return in_lambda(std::move(out));
  }
  std::vector<std::vector<BigFloat>> wide(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (const double v : rows[i]) wide[i].push_back(BigFloatRing::of(v));
  // Rounding back to a double happens once per finished coefficient, after all cancellation has
  // taken place.
  return by_berkowitz(std::move(wide), BigFloatRing{}, [](const BigFloat& v) { return Expression::floating(v.to_double()); });
}

}  // namespace

MathResult<CharacteristicPolynomial> CharacteristicPolynomial::multiply(std::span<const Expression> other) const {
  // An empty list acts as the zero polynomial, so the product is empty too. Without this exit the
  // size computed below would be wrong: for two empty lists the unsigned 0 + 0 − 1 wraps around.
  if (coefficients.empty() || other.empty()) return CharacteristicPolynomial{{}, variable};
  // The number of coefficient pairs is bounded before the result is allocated; the work meter
  // below then guards against few but large coefficients.
  if (!bounded_product({coefficients.size(), other.size()}, kMaxCoefficientProducts))
    return MathError::domain_error("CharacteristicPolynomial::multiply", Expression::integer(0),
                                   "Too many coefficient products");
  std::vector<Expression> out(coefficients.size() + other.size() - 1, Expression::integer(0));
  ArithmeticWork work;
  for (u64 i = 0; i < coefficients.size(); ++i)
    for (u64 j = 0; j < other.size(); ++j) {
      // The running sum out[i + j] is charged along with the two factors because the addition
      // reads it again and it may have grown since the last step.
      if (!work.charge(coefficients[i]) || !work.charge(other[j]) || !work.charge(out[i + j]))
        return too_much_work("CharacteristicPolynomial::multiply", coefficients.size() * other.size());
      out[i + j] = simplified_sum(out[i + j], simplified_product(coefficients[i], other[j]));
    }
  return CharacteristicPolynomial{std::move(out), variable};
}

// The shorter list is padded with zeros at the high powers. The result takes this polynomial's
// variable, and leading coefficients that cancel stay in the list as zeros.
CharacteristicPolynomial CharacteristicPolynomial::add(const CharacteristicPolynomial& other) const {
  const u64 n = std::max(coefficients.size(), other.coefficients.size());
  std::vector<Expression> out;
  out.reserve(n);
  for (u64 i = 0; i < n; ++i) {
    const Expression a = i < coefficients.size() ? coefficients[i] : Expression::integer(0);
    const Expression b = i < other.coefficients.size() ? other.coefficients[i] : Expression::integer(0);
    out.push_back(simplified_sum(a, b));
  }
  return CharacteristicPolynomial{std::move(out), variable};
}

// Read from the length alone, so leading zeros count: [5, 0] has degree 1. The empty list and a
// constant both give 0.
std::int64_t CharacteristicPolynomial::degree() const noexcept {
  return coefficients.empty() ? 0 : static_cast<std::int64_t>(coefficients.size() - 1);
}

MathResult<Expression> CharacteristicPolynomial::evaluate(const Expression& x) const {
  if (coefficients.empty()) return Expression::integer(0);
  ArithmeticWork work;
  Expression acc = coefficients.back();
  // Horner's rule from the highest power down: [6, −5, 1] at 2 runs through 1, −5 + 2·1 = −3 and 6
  // + 2·(−3) = 0. The test decrements k before the body, so the unsigned index stops at 0 and a
  // single coefficient skips the loop.
  for (u64 k = coefficients.size() - 1; k-- > 0;) {
    // The accumulator is charged anew in each round because with a symbolic x it can grow from
    // step to step.
    if (!work.charge(x) || !work.charge(acc) || !work.charge(coefficients[k]))
      return too_much_work("CharacteristicPolynomial::evaluate", coefficients.size());
    acc = simplified_sum(coefficients[k], Expression::mul(x, acc));
  }
  return acc;
}

std::string CharacteristicPolynomial::format() const {
  std::string out;
  for (u64 k = 0; k < coefficients.size(); ++k) {
    const Expression& c = coefficients[k];
    // Zero terms are dropped, and a coefficient of 1 is written only for the constant term: [1, 0,
    // 1] prints as 1, then " + ", then the variable with ^2. If nothing is written, the result is
    // "0".
    if (is_zero(c)) continue;
    if (!out.empty()) out += " + ";
    if (k == 0 || !is_one(c)) {
      fmt_display(c, out);
      if (k > 0) out += "\u00B7";
    }
    if (k == 0) continue;
    out += variable.name();
    if (k >= 2) {
      out += '^';
      out += std::to_string(k);
    }
  }
  return out.empty() ? "0" : out;
}

MathResult<Expression> CharacteristicPolynomial::to_expression() const {
  // Only nonzero coefficients count against the limit, so a sparse polynomial of high degree can
  // still be converted.
  const auto nonzero = std::count_if(coefficients.begin(), coefficients.end(), [](const Expression& c) { return !is_zero(c); });
  if (static_cast<u64>(nonzero) > kMaxExpressionTerms)
    return MathError::domain_error("CharacteristicPolynomial::to_expression",
                                   Expression::integer(static_cast<std::int64_t>(nonzero)),
                                   "more than " + std::to_string(kMaxExpressionTerms) + " terms");
  std::vector<Expression> terms;
  const Expression x = Expression::symbol(variable);
  for (u64 k = 0; k < coefficients.size(); ++k) {
    const Expression& c = coefficients[k];
    if (is_zero(c)) continue;
    if (k == 0) {
      terms.push_back(c);
      continue;
    }
    const Expression power = k == 1 ? x : simplify_power(x, Expression::integer(static_cast<std::int64_t>(k)));
    const Expression factors[] = {c, power};
    terms.push_back(simplify_multiplication(factors));
  }
  if (terms.empty()) return Expression::integer(0);
  // A lone term is returned as the product simplifier left it, without a pass through the sum.
  if (terms.size() == 1) return terms[0];
  return simplify_addition(terms).simplify();
}

CharacteristicPolynomial characteristic_polynomial(const Matrix& a) {
  const auto [rows, cols] = a.dimensions();
  if (rows != cols) {
    // A matrix that is not square has no determinant to expand, so the polynomial is built from
    // whatever eigenvalues() finds. An error and an empty list both end as the zero polynomial
    // [0].
    const MathResult<std::vector<Expression>> found = eigenvalues(a);
    const std::vector<Expression> values = found ? *found : std::vector<Expression>{};
    if (values.empty()) return in_lambda({Expression::integer(0)});
    if (values.size() > kMaxExactMatrixSize) return in_lambda({Expression::undefined_call()});
    return product_of_linear_factors(values);
  }
  if (rows > kMaxExactMatrixSize) return in_lambda({Expression::undefined_call()});
  // For these forms the determinant of λ·I − A is the product of the (λ − diagonal element),
  // whatever stands off the diagonal. The size test above applies to them as well.
  if (is_triangular_form(a)) return product_of_linear_factors(diagonal_elements(a));
  // Small integer matrices, the common case, skip the reading of the entry
  // kind.
  if (rows <= kMaxWordBerkowitzSize)
    if (const std::optional<WordRows> words = word_rows(a, rows)) return by_integer_berkowitz(*words);
  // Integer matrices above the word size arrive here too and are classed with the other kinds.
  const std::optional<EntryKind> kind = bounded_entry_kind(a);
  if (!kind) return in_lambda({Expression::undefined_call()});
  switch (*kind) {
    case EntryKind::Exact: return exact_characteristic(exact_rows(a));
    case EntryKind::Floats: return float_characteristic(float_rows(a));
    case EntryKind::Symbolic: {
      std::vector<std::vector<Expression>> expanded = expanded_element_rows(a);
      const TermCountRing estimate;
      // A rehearsal with term counts in place of the elements: it makes the same sequence of sums
      // and products, and its coefficients are discarded because only the failure flag matters. It
      // has to run before the symbolic pass, which takes the expanded rows over by move.
      berkowitz(term_counts(expanded), estimate);
      if (estimate.failed()) return in_lambda({Expression::undefined_call()});
      return by_berkowitz(std::move(expanded), ExpressionField{}, [](const Expression& e) { return e; });
    }
  }
  // The cases above all return, so this line only gives the function a result for a kind outside
  // them.
  return in_lambda({Expression::undefined_call()});
}

}  // namespace quorvane::matrices
