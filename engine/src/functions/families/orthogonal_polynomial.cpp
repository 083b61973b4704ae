/*
 * Supplies the parts of a record that the orthogonal polynomial families share, leaving each
 * family to add its own weight, formulas and special values.
 */
#include "functions/families/orthogonal_polynomial.hpp"

#include <string>

#include "functions/families/notation.hpp"

namespace quorvane::inline functions {

AntiderivativeRule orthogonal_antiderivative_rule(std::string_view name, char letter) {
  // `name` is always a literal, so the builder holds no state of its own.
  return AntiderivativeRule::custom(
      [name](const Symbol& variable) {
        // Wraps the polynomial in an unevaluated integral over the same variable, so no closed
        // form is attempted.
        return Expression::integral(notation::call(name, Expression::symbol(variable)), variable);
      },
      std::string("∫") + letter + "_n(x) dx (symbolic - orthogonal polynomial integration requires specialized techniques)");
}

PolynomialProperties orthogonal_record(std::string_view name, char letter, PolynomialFamily family,
                                       ThreeTermRecurrence recurrence) {
  // Fields not set here keep their defaults until the calling family fills them.
  PolynomialProperties record;
  record.family = family;
  record.recurrence = std::move(recurrence);
  record.evaluation_method = EvaluationMethod::Recurrence;
  record.antiderivative_rule = orthogonal_antiderivative_rule(name, letter);
  return record;
}

}  // namespace quorvane::functions
