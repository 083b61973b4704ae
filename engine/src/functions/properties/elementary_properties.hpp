#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "functions/properties/antiderivative_rule.hpp"
#include "functions/properties/derivative_rule.hpp"
#include "functions/properties/domain.hpp"
#include "functions/properties/math_identity.hpp"
#include "functions/properties/special_value.hpp"

namespace quorvane::inline functions {

// What is known of an elementary (or number-theory) function.
struct ElementaryProperties {
  std::optional<DerivativeRule> derivative_rule;
  std::optional<AntiderivativeRule> antiderivative_rule;
  std::vector<SpecialValue> special_values;
  std::vector<MathIdentity> identities;
  DomainRangeData domain_range;
  std::optional<Expression> periodicity;
  // The Wolfram Language head; always a literal.
  std::optional<std::string_view> wolfram_name;
};

}  // namespace quorvane::functions
