// The JavaScript class NumericMatrix: a dense row-major matrix of doubles.
// No constructor; instances come from the static factories and results.
#include "conversions/js_expression.hpp"
#include "conversions/matrix_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "operations/numeric_matrix_members.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::numeric_matrix {
namespace {

namespace m = numeric_matrix_members;
using quorvane::NumericMatrix;
using W = JsNumericMatrix;

// Built during static initialization; nothing else here refers to it. In each entry the template
// argument is the C++ function that runs, the first string is the name scripts call, and the
// second names the script's arguments in order. Most entries bind NumericMatrix members directly.
// The element accessors get and set, and the factories fromFlat, identity and zeros, go through
// free functions in numeric_matrix_members instead, so a change to how their arguments are handled
// belongs there. As free functions, get and set are still registered with method because they act
// on an instance. The with_value_members wrapper adds the shared copy and compare members to this
// list.
const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &NumericMatrix::add>("add", "other"),
    static_method<&NumericMatrix::can_convert>("canConvert", "expression"),
    static_method<&NumericMatrix::can_convert_matrix>("canConvertMatrix", "matrix"),
    method<W, &NumericMatrix::determinant>("determinant"),
    method<W, &NumericMatrix::dimensions>("dimensions"),
    static_method<&m::from_flat>("fromFlat", "rows, cols, data"),
    method<W, &m::get>("get", "row, col"),
    static_method<&m::identity>("identity", "n"),
    method<W, &NumericMatrix::inverse>("inverse"),
    method<W, &NumericMatrix::is_square>("isSquare"),
    method<W, &NumericMatrix::is_symmetric>("isSymmetric"),
    method<W, &NumericMatrix::multiply>("multiply", "other"),
    method<W, &NumericMatrix::negate>("negate"),
    method<W, &NumericMatrix::scalar_mul>("scalarMul", "scalar"),
    method<W, &m::set>("set", "row, col, value"),
    method<W, &NumericMatrix::sub>("sub", "other"),
    method<W, &NumericMatrix::to_expression>("toExpression"),
    method<W, &NumericMatrix::to_matrix>("toMatrix"),
    method<W, &NumericMatrix::transpose>("transpose"),
    static_method<&NumericMatrix::try_from_expression>("tryFromExpression", "expression"),
    static_method<&NumericMatrix::try_from_matrix>("tryFromMatrix", "matrix"),
    static_method<&m::zeros>("zeros", "rows, cols"),
})};

}  // namespace
}  // namespace quorvane_node::generated::numeric_matrix
