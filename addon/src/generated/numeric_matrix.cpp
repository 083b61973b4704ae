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

const ClassRegistration registration{W::info, with_value_members<W>({
    method<W, &NumericMatrix::add>("add"),
    static_method<&NumericMatrix::can_convert>("canConvert"),
    static_method<&NumericMatrix::can_convert_matrix>("canConvertMatrix"),
    method<W, &NumericMatrix::determinant>("determinant"),
    method<W, &NumericMatrix::dimensions>("dimensions"),
    static_method<&m::from_flat>("fromFlat"),
    method<W, &m::get>("get"),
    static_method<&m::identity>("identity"),
    method<W, &NumericMatrix::inverse>("inverse"),
    method<W, &NumericMatrix::is_square>("isSquare"),
    method<W, &NumericMatrix::is_symmetric>("isSymmetric"),
    method<W, &NumericMatrix::multiply>("multiply"),
    method<W, &NumericMatrix::negate>("negate"),
    method<W, &NumericMatrix::scalar_mul>("scalarMul"),
    method<W, &m::set>("set"),
    method<W, &NumericMatrix::sub>("sub"),
    method<W, &NumericMatrix::to_expression>("toExpression"),
    method<W, &NumericMatrix::to_matrix>("toMatrix"),
    method<W, &NumericMatrix::transpose>("transpose"),
    static_method<&NumericMatrix::try_from_expression>("tryFromExpression"),
    static_method<&NumericMatrix::try_from_matrix>("tryFromMatrix"),
    static_method<&m::zeros>("zeros"),
})};

}  // namespace
}  // namespace quorvane_node::generated::numeric_matrix
