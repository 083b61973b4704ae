#pragma once
// A polynomial in one symbol held as its coefficient list, constant first,
// and the characteristic polynomial det(λ·I − A) of a matrix in it.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/expression.hpp"
#include "core/math_error.hpp"
#include "core/symbol.hpp"
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

// multiply refuses products of more coefficient pairs than this.
inline constexpr std::uint64_t kMaxCoefficientProducts = std::uint64_t{1} << 20;
// evaluate and multiply refuse once their work would pass this: each
// Horner step or coefficient product is charged, before it is taken, what
// it reads of its operands and of the value it adds to (kOperandWork per
// node, one per word of a number).
inline constexpr std::uint64_t kMaxArithmeticWork = 64'000'000;
inline constexpr std::uint64_t kOperandWork = 16;
// to_expression refuses more nonzero coefficients than this.
inline constexpr std::uint64_t kMaxExpressionTerms = std::uint64_t{1} << 17;

struct CharacteristicPolynomial {
  // Entry k is the coefficient of variableᵏ; kept as given, trailing zeros
  // and all.
  std::vector<Expression> coefficients;
  Symbol variable;

  // The product with another coefficient list (a convolution), in this
  // polynomial's variable; fails beyond kMaxCoefficientProducts or
  // kMaxArithmeticWork.
  MathResult<CharacteristicPolynomial> multiply(std::span<const Expression> other) const;
  // Coefficient-wise sum, in this polynomial's variable.
  CharacteristicPolynomial add(const CharacteristicPolynomial& other) const;
  // The number of coefficients minus one; 0 when there are none.
  std::int64_t degree() const noexcept;
  // Horner's rule from the highest coefficient; fails beyond
  // kMaxArithmeticWork.
  MathResult<Expression> evaluate(const Expression& x) const;
  // "c0 + c1·x + c2·x^2", zero coefficients left out; "0" without terms.
  std::string format() const;
  // The sum of the terms; fails beyond kMaxExpressionTerms.
  MathResult<Expression> to_expression() const;

  bool operator==(const CharacteristicPolynomial&) const = default;
};

// A polynomial in the scalar symbol "lambda", the variable of the
// characteristic and minimal polynomials.
CharacteristicPolynomial in_lambda(std::vector<Expression> coefficients);
// Π (λ − r) over the roots, in order, multiplied out.
CharacteristicPolynomial product_of_linear_factors(std::span<const Expression> roots);
// The identity, zero, diagonal, scalar and triangular forms.
bool is_triangular_form(const Matrix& a);
// The elements (i, i) of a square matrix.
std::vector<Expression> diagonal_elements(const Matrix& a);

// det(λ·I − A) in the symbol "lambda", of degree n for an n × n matrix:
// exact numbers by the multi-modular kernel (modular/multimodular.hpp),
// small integer matrices, floats and symbolic entries by Berkowitz's
// division-free algorithm. A matrix that is not square has no
// determinant to expand: it gets Π (λ − μ) over the eigenvalues μ that
// `eigenvalues` lists for it (one zero per row of the zero form), and the
// coefficients [0] when that list is empty. [undefined()] beyond the size
// bounds, the bound on result terms or the multi-modular work bound. Float elements give float
// coefficients, ±∞ only for a coefficient beyond the doubles (or from an
// infinite element).
CharacteristicPolynomial characteristic_polynomial(const Matrix& a);

}  // namespace quorvane::matrices
