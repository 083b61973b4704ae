/*
 * Evaluates the six circular functions and the arctangent. Each circular function first classifies
 * its argument with special_angle and takes an exact value, or an unevaluated call at a pole, from
 * its own switch. Arguments that match no special angle go to numeric_or_call, which yields a
 * Float for numbers and the call for symbolic input. Only the zero test simplifies the argument;
 * the fractions of Pi are recognised by the shape they arrive in. The arctangent uses a separate
 * chain of tests.
 */
#include <cmath>

#include "functions/elementary/trig_angles.hpp"
#include "functions/evaluators.hpp"
#include "functions/numeric/exact_angle.hpp"
#include "functions/numeric/float_checks.hpp"
#include "functions/unevaluated_call.hpp"

namespace quorvane::inline functions::evaluators {

namespace {
// Matches by structure, not by value: a product of three factors, or a Float factor 0.5 beside Pi,
// is not recognised.
bool is_pi_over(const Expression& e, long n) {
  if (!e.is_mul() || e.operands().size() != 2) return false;
  const Expression& first = e.operands()[0];
  // Picks the factor that is not Pi. If neither is Pi this is simply the first one, and the next
  // test rejects the product; for Pi * Pi the Rational test does.
  const Expression& other = first.is_constant(MathConstant::Pi) ? e.operands()[1] : first;
  if (!first.is_constant(MathConstant::Pi) && !e.operands()[1].is_constant(MathConstant::Pi)) return false;
  if (!other.is_rational()) return false;
  const mpq_class& q = other.rational_value();
  return q.get_num() == 1 && q.get_den() == n;
}

// A Float within the tolerance of zero counts as zero, so a tiny Float argument gets the exact
// value or pole of angle zero. Exact numbers must be exactly zero.
bool is_zero_number(const Expression& e) {
  if (!e.is_number()) return false;
  if (e.is_float()) return std::fabs(e.float_value()) < numeric::kFloatTolerance;
  return e.number().is_exact_zero();
}

// The zero test of the evaluators: a number is tested as it is, anything
// else after simplification.
bool is_zero(const Expression& e) { return is_zero_number(e.is_number() ? e : e.simplify()); }

// sqrt(k) * 1/2
Expression half_root(std::int64_t k) {
  return Expression::mul({Expression::pow(Expression::integer(k), Expression::rational(1, 2)), Expression::rational(1, 2)});
}

// The angles with an entry in the switches; None sends the argument on to numeric evaluation.
enum class Angle { None, Zero, Pi, PiOver2, PiOver6, PiOver4, PiOver3 };

// Sorts an argument into one special angle. tangent_order only swaps the tests for Pi/4 and Pi/6;
// a Rational has one denominator, so at most one can match and the result is the same either way.
Angle special_angle(const Expression& x, bool tangent_order) {
  if (is_zero(x)) return Angle::Zero;
  // Only the bare constant matches here; 2*Pi or -Pi falls through to None unless another test
  // accepts it.
  if (x.is_constant(MathConstant::Pi)) return Angle::Pi;
  if (is_pi_over_2(x)) return Angle::PiOver2;
  if (tangent_order) {
    if (is_pi_over_4(x)) return Angle::PiOver4;
    if (is_pi_over_6(x)) return Angle::PiOver6;
  } else {
    if (is_pi_over_6(x)) return Angle::PiOver6;
    if (is_pi_over_4(x)) return Angle::PiOver4;
  }
  if (is_pi_over_3(x)) return Angle::PiOver3;
  return Angle::None;
}

// 2/√3
Expression two_over_root3() {
  Expression inverse_root = Expression::pow(Expression::integer(3), Expression::rational(-1, 2));
  return Expression::mul({Expression::integer(2), std::move(inverse_root)});
}

using numeric::CircularFunction;

// The Float value of f at a number: a Float through of_float, an exact
// number reduced exactly first (its double may be off by whole turns); the
// call when there is none.
Expression numeric_or_call(const char* name, const Expression& x, CircularFunction f, double (*of_float)(double)) {
  if (x.is_float()) return Expression::floating(of_float(x.float_value()));
  if (x.is_number())
    if (const std::optional<double> v = numeric::exact_angle_value(f, x.number())) return Expression::floating(*v);
  return unevaluated(name, x);
}
}  // namespace

bool is_pi_over_2(const Expression& e) { return is_pi_over(e, 2); }
bool is_pi_over_3(const Expression& e) { return is_pi_over(e, 3); }
bool is_pi_over_4(const Expression& e) { return is_pi_over(e, 4); }
bool is_pi_over_6(const Expression& e) { return is_pi_over(e, 6); }

// Roots stay symbolic powers, so sin(Pi/3) is 3^(1/2) * 1/2 rather than a Float. An angle outside
// the table, such as 2/3 * Pi, is not a number and therefore stays a call.
Expression sin(const Expression& x) {
  switch (special_angle(x, false)) {
    case Angle::Zero: return Expression::integer(0);
    case Angle::Pi: return Expression::integer(0);
    case Angle::PiOver2: return Expression::integer(1);
    case Angle::PiOver6: return Expression::rational(1, 2);
    case Angle::PiOver4: return half_root(2);
    case Angle::PiOver3: return half_root(3);
    case Angle::None: break;
  }
  return numeric_or_call("sin", x, CircularFunction::Sin, [](double v) { return std::sin(v); });
}

// Mirrors the sine table with Pi/6 and Pi/3 exchanged, since cos(t) = sin(Pi/2 - t).
Expression cos(const Expression& x) {
  switch (special_angle(x, false)) {
    case Angle::Zero: return Expression::integer(1);
    case Angle::Pi: return Expression::integer(-1);
    case Angle::PiOver2: return Expression::integer(0);
    case Angle::PiOver6: return half_root(3);
    case Angle::PiOver4: return half_root(2);
    case Angle::PiOver3: return Expression::rational(1, 2);
    case Angle::None: break;
  }
  return numeric_or_call("cos", x, CircularFunction::Cos, [](double v) { return std::cos(v); });
}

Expression tan(const Expression& x) {
  switch (special_angle(x, true)) {
    case Angle::Zero: return Expression::integer(0);
    case Angle::Pi: return Expression::integer(0);
    // The tangent has a pole at Pi/2, so the call is kept instead of a number.
    case Angle::PiOver2: return unevaluated("tan", x);
    case Angle::PiOver4: return Expression::integer(1);
    // 3^(-1/2) is 1/√3, the quotient of sin = 1/2 and cos = √3/2 at this angle.
    case Angle::PiOver6: return Expression::pow(Expression::integer(3), Expression::rational(-1, 2));
    case Angle::PiOver3: return Expression::pow(Expression::integer(3), Expression::rational(1, 2));
    case Angle::None: break;
  }
  return numeric_or_call("tan", x, CircularFunction::Tan, [](double v) { return std::tan(v); });
}

// The reciprocal functions: exact at the special angles, a pole left as
// the unevaluated call, the Float value for a numeric argument.
Expression sec(const Expression& x) {
  // Entries are the reciprocals of the cosine table: cos(Pi/6) = √3/2 gives 2/√3, and cos(Pi/4) =
  // √2/2 gives √2.
  switch (special_angle(x, false)) {
    case Angle::Zero: return Expression::integer(1);
    case Angle::Pi: return Expression::integer(-1);
    case Angle::PiOver2: return unevaluated("sec", x);
    case Angle::PiOver6: return two_over_root3();
    case Angle::PiOver4: return Expression::pow(Expression::integer(2), Expression::rational(1, 2));
    case Angle::PiOver3: return Expression::integer(2);
    case Angle::None: break;
  }
  return numeric_or_call("sec", x, CircularFunction::Sec, [](double v) { return 1.0 / std::cos(v); });
}

Expression csc(const Expression& x) {
  switch (special_angle(x, false)) {
    // Zero and Pi are poles because the sine vanishes there. A Float inside the zero tolerance
    // also ends here and never reaches the division 1 / sin.
    case Angle::Zero: return unevaluated("csc", x);
    case Angle::Pi: return unevaluated("csc", x);
    case Angle::PiOver2: return Expression::integer(1);
    case Angle::PiOver6: return Expression::integer(2);
    case Angle::PiOver4: return Expression::pow(Expression::integer(2), Expression::rational(1, 2));
    case Angle::PiOver3: return two_over_root3();
    case Angle::None: break;
  }
  return numeric_or_call("csc", x, CircularFunction::Csc, [](double v) { return 1.0 / std::sin(v); });
}

// The reciprocal of the tangent table, so its poles lie at Zero and Pi, and Pi/2 gives an exact 0.
Expression cot(const Expression& x) {
  switch (special_angle(x, true)) {
    case Angle::Zero: return unevaluated("cot", x);
    case Angle::Pi: return unevaluated("cot", x);
    case Angle::PiOver2: return Expression::integer(0);
    case Angle::PiOver4: return Expression::integer(1);
    case Angle::PiOver6: return Expression::pow(Expression::integer(3), Expression::rational(1, 2));
    case Angle::PiOver3: return Expression::pow(Expression::integer(3), Expression::rational(-1, 2));
    case Angle::None: break;
  }
  return numeric_or_call("cot", x, CircularFunction::Cot, [](double v) { return std::cos(v) / std::sin(v); });
}

// Exact only for the Integers 0, 1 and -1; the Float 1.0 gives a Float near 0.785. Rationals, big
// integers and symbols stay calls.
Expression arctan(const Expression& x) {
  if (x.is_integer(0)) return Expression::integer(0);
  // Builds the product 1/4 * Pi, the two-factor shape that is_pi_over_4 looks for.
  if (x.is_integer(1)) return Expression::mul({Expression::rational(1, 4), Expression::pi()});
  if (x.is_integer(-1)) return Expression::mul({Expression::rational(-1, 4), Expression::pi()});
  if (x.is_integer()) return Expression::floating(std::atan(static_cast<double>(x.integer_value())));
  if (x.is_float()) return Expression::floating(std::atan(x.float_value()));
  return unevaluated("arctan", x);
}

}  // namespace quorvane::functions::evaluators
