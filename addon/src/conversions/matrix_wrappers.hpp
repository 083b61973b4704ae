/*
 * Makes the symbolic and numeric matrices, and the results of factoring them or solving for
 * eigenvalues, available as script classes. Each entry uses the value macro, so the header for
 * static classes, which the integration list needs, is not included.
 */
#pragma once
// The wrappers of the matrix classes: the symbolic and the numeric matrix,
// the decomposition and eigenvalue records, and the characteristic
// polynomial.
#include "matrices/decomposition/cholesky.hpp"
#include "matrices/decomposition/lu.hpp"
#include "matrices/decomposition/qr.hpp"
#include "matrices/decomposition/svd.hpp"
#include "matrices/eigenvalues/characteristic.hpp"
#include "matrices/eigenvalues/computation.hpp"
#include "matrices/eigenvalues/eigen_records.hpp"
#include "matrices/numeric/numeric_matrix.hpp"
#include "core/matrix.hpp"
#include "runtime/wrapper_declaration.hpp"

namespace quorvane_node {

// In the last argument a run of capitals is one word, except that its final capital starts the
// next word: LUDecomposition gives lu_decomposition and SVDDecomposition gives svd_decomposition.
// The string is still an argument of its own and not derived from the class name: in
// groebner_wrappers.hpp PolynomialArithmetic goes with polynomial_advanced.
QUORVANE_VALUE_WRAPPER(JsMatrix, quorvane::Matrix, "Matrix", "matrix")
QUORVANE_VALUE_WRAPPER(JsNumericMatrix, quorvane::NumericMatrix, "NumericMatrix", "numeric_matrix")
QUORVANE_VALUE_WRAPPER(JsLUDecomposition, quorvane::LUDecomposition, "LUDecomposition", "lu_decomposition")
QUORVANE_VALUE_WRAPPER(JsQRDecomposition, quorvane::QRDecomposition, "QRDecomposition", "qr_decomposition")
QUORVANE_VALUE_WRAPPER(JsCholeskyDecomposition, quorvane::CholeskyDecomposition, "CholeskyDecomposition",
                       "cholesky_decomposition")
QUORVANE_VALUE_WRAPPER(JsSVDDecomposition, quorvane::SVDDecomposition, "SVDDecomposition", "svd_decomposition")
QUORVANE_VALUE_WRAPPER(JsEigenDecomposition, quorvane::EigenDecomposition, "EigenDecomposition",
                       "eigen_decomposition")
QUORVANE_VALUE_WRAPPER(JsComplexEigenDecomposition, quorvane::ComplexEigenDecomposition,
                       "ComplexEigenDecomposition", "complex_eigen_decomposition")
QUORVANE_VALUE_WRAPPER(JsComplexEigenvalue, quorvane::ComplexEigenvalue, "ComplexEigenvalue", "complex_eigenvalue")
QUORVANE_VALUE_WRAPPER(JsEigenvalueSolution, quorvane::EigenvalueSolution, "EigenvalueSolution",
                       "eigenvalue_solution")
QUORVANE_VALUE_WRAPPER(JsCharacteristicPolynomial, quorvane::CharacteristicPolynomial, "CharacteristicPolynomial",
                       "characteristic_polynomial")

}  // namespace quorvane_node
