/*
 * Builds numbered symbols in one reused buffer, cutting it back to the stem before each number:
 * prefix A with n = 2 gives A_1, then A_2.
 */
#include "calculus/pde/fourier.hpp"

#include <string>

namespace quorvane::inline calculus::fourier {

std::vector<Expression> create_symbolic_coefficients(std::string_view prefix, std::uint64_t n) {
  std::vector<Expression> out;
  out.reserve(n);
  std::string name(prefix);
  name += '_';
  const std::size_t stem = name.size();
  for (std::uint64_t k = 1; k <= n; ++k) {
    name.resize(stem);
    name += std::to_string(k);
    out.push_back(Expression::symbol(Symbol(name)));
  }
  return out;
}

}  // namespace quorvane::calculus::fourier
