/*
 * Splits a term into one numeric coefficient and its remaining factors, whatever the nesting:
 * 2·(x·y) reads as 2 and x, y. The term is first flattened into a factor list, whose entries are
 * then sorted into numbers and the rest; the monomial is multiplied back from that rest on
 * request.
 */
#include "simplify/term_reader.hpp"

#include <span>
#include <utility>

#include "simplify/products.hpp"

namespace quorvane::inline simplify {

std::vector<Expression> flat_factors(const Expression& e) {
  std::vector<Expression> out;
  if (!e.is_mul()) {
    out.push_back(e);
    return out;
  }
  // An explicit stack of pending factor lists keeps deep nestings off the
  // call stack; each list is read left to right.
  struct Pending {
    std::span<const Expression> factors;
    std::size_t next = 0;
  };
  std::vector<Pending> stack{{e.operands()}};
  while (!stack.empty()) {
    Pending& top = stack.back();
    if (top.next == top.factors.size()) {
      stack.pop_back();
      continue;
    }
    // Step past `f` before any push: growing the stack can move its entries and leave `top`
    // dangling.
    const Expression& f = top.factors[top.next++];
    if (f.is_mul()) {
      stack.push_back({f.operands()});
    } else {
      out.push_back(f);
    }
  }
  return out;
}

TermParts read_term(const Expression& term) {
  TermParts parts{Expression::integer(1), {}};
  std::vector<Expression> numbers;
  for (Expression& f : flat_factors(term)) {
    if (f.is_number()) {
      numbers.push_back(std::move(f));
    } else {
      parts.factors.push_back(std::move(f));
    }
  }
  // A lone number is kept as it stands; only several, as in 2·(3·x), are multiplied, here to 6.
  if (numbers.size() == 1) {
    parts.coefficient = std::move(numbers.front());
  } else if (!numbers.empty()) {
    parts.coefficient = simplify_multiplication(numbers);
  }
  return parts;
}

Expression TermParts::monomial() const {
  if (factors.empty()) return Expression::integer(1);
  if (factors.size() == 1) return factors.front();
  return simplify_multiplication(factors);
}

}  // namespace quorvane::simplify
