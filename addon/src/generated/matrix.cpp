// The JavaScript class Matrix: the symbolic matrix in its nine forms. No
// constructor; instances come from the static factories (fromRows for a
// general matrix) and from results.
#include "conversions/js_expression.hpp"
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "matrices/eigenvalues/power_methods.hpp"
#include "operations/matrix_class_members.hpp"
#include "operations/matrix_rows.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::matrix {
namespace {

namespace m = matrix_class;
namespace engine = quorvane;
using W = JsMatrix;

// Builds the script interface of the matrix from two sources: helpers in matrix_class and free
// engine functions that take the matrix as their first argument. Many names are aliases. Each name
// ending in All shares its function with the name without it, so eigenvalues and eigenvaluesAll
// give the same answer; rank and rankViaSvd, or matrixSqrt and matrixSqrtEigen, pair up likewise.
// Rebinding one name of a pair would make the two differ. Similar names are not always aliases:
// determinant and determinantViaEigenvalues run different functions, as do eigenvalues and
// powerIterationEigenvalues. The static entries are the factories, and they need no existing
// matrix.
const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &m::add>("add", "other"),
    method<W, &m::as_numeric>("asNumeric"),
    method<W, &engine::characteristic_polynomial>("characteristicPolynomial"),
    method<W, &engine::cholesky_decomposition>("choleskyDecomposition"),
    method<W, &engine::cholesky_decomposition>("choleskyDecompositionAll"),
    method<W, &m::complex_eigen_decomposition>("complexEigenDecomposition"),
    method<W, &m::complex_eigen_decomposition>("complexEigenDecompositionAll"),
    method<W, &engine::condition_number_via_svd>("conditionNumber"),
    method<W, &engine::condition_number_via_svd>("conditionNumberViaSvd"),
    method<W, &m::determinant>("determinant"),
    method<W, &engine::determinant_via_eigenvalues>("determinantViaEigenvalues"),
    static_method<&m::diagonal>("diagonal", "elements"),
    method<W, &m::dimensions>("dimensions"),
    method<W, &engine::eigen_decomposition>("eigenDecomposition"),
    method<W, &engine::eigen_decomposition>("eigenDecompositionAll"),
    method<W, &engine::eigenvalues>("eigenvalues"),
    method<W, &engine::eigenvalues>("eigenvaluesAll"),
    static_method<&m::from_rows>("fromRows", "rows"),
    method<W, &m::get_element>("getElement", "row, col"),
    static_method<&m::identity>("identity", "n"),
    method<W, &m::inverse>("inverse"),
    method<W, &m::is_diagonal>("isDiagonal"),
    method<W, &engine::is_diagonalizable>("isDiagonalizable"),
    method<W, &engine::is_diagonalizable>("isDiagonalizableAll"),
    method<W, &m::is_identity>("isIdentity"),
    method<W, &engine::is_nilpotent>("isNilpotent"),
    method<W, &engine::is_nilpotent>("isNilpotentAll"),
    method<W, &engine::is_positive_definite_cholesky>("isPositiveDefinite"),
    method<W, &engine::is_positive_definite_cholesky>("isPositiveDefiniteCholesky"),
    method<W, &m::is_small_value>("isSmallValue", "value, reference"),
    method<W, &m::is_square>("isSquare"),
    method<W, &m::is_symmetric>("isSymmetric"),
    method<W, &m::is_zero>("isZero"),
    static_method<&m::lower_triangular>("lowerTriangular", "size, elements"),
    method<W, &engine::lu_decomposition>("luDecomposition"),
    method<W, &engine::lu_decomposition>("luDecompositionAll"),
    method<W, &engine::matrix_exponential_eigen>("matrixExponential"),
    method<W, &engine::matrix_exponential_eigen>("matrixExponentialEigen"),
    method<W, &engine::matrix_logarithm_eigen>("matrixLogarithm"),
    method<W, &engine::matrix_logarithm_eigen>("matrixLogarithmEigen"),
    method<W, &m::matrix_power_eigen>("matrixPowerEigen", "n"),
    method<W, &m::matrix_power_eigen>("matrixPowerEigenWithN", "n"),
    method<W, &m::matrix_power_special>("matrixPowerSpecial", "n"),
    method<W, &engine::matrix_sqrt_eigen>("matrixSqrt"),
    method<W, &engine::matrix_sqrt_eigen>("matrixSqrtEigen"),
    method<W, &engine::minimal_polynomial>("minimalPolynomial"),
    method<W, &m::multiply>("multiply", "other"),
    method<W, &m::optimize>("optimize"),
    static_method<&m::permutation>("permutation", "permutation"),
    method<W, &engine::power_iteration_eigenvalues>("powerIterationEigenvalues"),
    method<W, &engine::qr_decomposition_by_column_coefficients>("qrDecomposition"),
    method<W, &engine::qr_decomposition_by_column_coefficients>("qrDecompositionAll"),
    method<W, &engine::rank_via_svd>("rank"),
    method<W, &engine::rank_via_svd>("rankViaSvd"),
    static_method<&m::scalar>("scalar", "size, value"),
    method<W, &m::scalar_multiply>("scalarMultiply", "scalar"),
    method<W, &engine::svd_decomposition>("svdDecomposition"),
    method<W, &engine::svd_decomposition>("svdDecompositionAll"),
    static_method<&m::symmetric>("symmetric", "size, elements"),
    method<W, &m::trace>("trace"),
    method<W, &m::trace>("traceAll"),
    method<W, &m::transpose>("transpose"),
    static_method<&m::upper_triangular>("upperTriangular", "size, elements"),
    static_method<&m::zero>("zero", "rows, cols"),
})};

}  // namespace
}  // namespace quorvane_node::generated::matrix
