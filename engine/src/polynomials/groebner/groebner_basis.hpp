#pragma once
// A Gröbner basis record: polynomial expressions, the ordered variables they
// are polynomials in (the first most significant) and a monomial order.
// compute replaces the list by a Gröbner basis of the ideal it generates;
// contains decides membership; reduce inter-reduces the list.
#include <cstddef>
#include <string>
#include <variant>
#include <vector>

#include "core/expression.hpp"
#include "core/math_error.hpp"
#include "polynomials/polynomial_error.hpp"
#include "polynomials/sparse_polynomial/monomial.hpp"
#include "core/result.hpp"

namespace quorvane::inline polynomials {

// Bounds of one record, beside those of the kernel (efficient_buchberger.hpp).
inline constexpr std::size_t kMaxGroebnerGenerators = 1000;
// Reduction steps of one expression in contains and reduce.
inline constexpr std::size_t kMaxReductionSteps = 1000;

// Why compute, contains or reduce gave no answer: an engine error
// (MaxIterationsReached, or DomainError for a bound of the computation) or
// the polynomial error NotPolynomial naming a generator. The debug text is
// the message.
class GroebnerError {
 public:
  GroebnerError(MathError e) : v_(std::move(e)) {}
  GroebnerError(PolynomialError e) : v_(std::move(e)) {}
  const std::variant<MathError, PolynomialError>& variant() const noexcept { return v_; }
  std::string fmt_debug() const;

 private:
  std::variant<MathError, PolynomialError> v_;
};

class GroebnerBasis {
 public:
  GroebnerBasis(std::vector<Expression> basis, std::vector<Symbol> variables, MonomialOrder order)
      : basis_(std::move(basis)), variables_(std::move(variables)), order_(order) {}

  const std::vector<Expression>& basis() const noexcept { return basis_; }
  const std::vector<Symbol>& variables() const noexcept { return variables_; }
  MonomialOrder order() const noexcept { return order_; }
  bool is_reduced() const noexcept { return is_reduced_; }

  // Buchberger's algorithm on the current list. Zero generators take no
  // part; with none left the basis is [0]. On failure the record keeps its
  // basis.
  Result<std::monostate, GroebnerError> compute();
  // Whether e reduces to zero modulo the basis; e and every remainder are
  // expanded, so members of the ideal reach zero. A reduction still going
  // after kMaxReductionSteps steps is an error, not an answer.
  Result<bool, GroebnerError> contains(const Expression& e) const;
  // Inter-reduces the list (each element by those kept before it), dropping
  // zeros; nothing when already reduced.
  Result<std::monostate, GroebnerError> reduce();
  // The distinct symbols occurring in the basis (function arguments
  // included), in one fixed order: name, then type.
  std::vector<Symbol> get_variables() const;

 private:
  Result<Expression, GroebnerError> reduce_fully(const Expression& e, std::span<const Expression> by) const;

  std::vector<Expression> basis_;
  std::vector<Symbol> variables_;
  MonomialOrder order_;
  bool is_reduced_ = false;
};

}  // namespace quorvane::polynomials
