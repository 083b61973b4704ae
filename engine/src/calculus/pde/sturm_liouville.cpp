/*
 * Checks a pair of boundary conditions, then reduces the problem on [a, b] to one on [0, b − a] by
 * shifting the variable. The kinds of the two conditions pick one of four eigenpair solvers, and
 * its pairs are returned together with the variable and both positions.
 */
#include "calculus/pde/sturm_liouville.hpp"

#include <string>

#include "calculus/pde/eigenvalue_problem.hpp"

namespace quorvane::inline calculus {

namespace {

namespace ep = eigenvalue_problem;

constexpr const char* kOnlySimpleLocations = "Only simple boundary locations (var = value) are supported";
constexpr const char* kRobinUnsupported = "Robin boundary conditions not yet implemented";
constexpr const char* kEmptyInterval = "Boundary positions coincide: the interval has length zero";

// Null when the condition sits at another kind of location. The pointer looks into c, so it holds
// only while c lives.
const SimpleLocation* simple_location(const BoundaryCondition& c) {
  return std::get_if<SimpleLocation>(&c.location().place);
}

bool is_robin(const BoundaryCondition& c) { return std::holds_alternative<RobinCondition>(c.condition); }
bool is_dirichlet(const BoundaryCondition& c) { return std::holds_alternative<DirichletCondition>(c.condition); }

}  // namespace

Result<EigenvalueSolution, ErrorText> solve_sturm_liouville(const BoundaryCondition& first,
                                                            const BoundaryCondition& second, std::uint64_t n) {
  const SimpleLocation* left = simple_location(first);
  if (!left) return ErrorText{kOnlySimpleLocations};
  const SimpleLocation* right = simple_location(second);
  if (!right) return ErrorText{kOnlySimpleLocations};
  if (left->variable != right->variable) {
    return ErrorText{"Boundary conditions have different variables: " + std::string(left->variable.name()) +
                     " and " + std::string(right->variable.name())};
  }
  // The dispatch below knows two kinds of condition, so Robin has to be gone before it.
  if (is_robin(first) || is_robin(second)) return ErrorText{kRobinUnsupported};

  const Expression& a = left->value;
  const Expression& b = right->value;
  // Signed, second position minus first: a = 2 and b = 5 give 3. The zero test needs a number, so
  // a length that stays symbolic passes it.
  const Expression length = Expression::add({b, Expression::mul({Expression::integer(-1), a})});
  if (length.is_number() && length.number().is_exact_zero()) return ErrorText{kEmptyInterval};
  // Measured from the left end, so that the eigenfunctions meet the
  // conditions at a and b rather than at 0 and b − a.
  const Expression x = Expression::symbol(left->variable);
  // With a = 0 the plain symbol is kept, so the eigenfunctions carry no shift by zero.
  const Expression position =
      a.is_number() && a.number().is_exact_zero() ? x : Expression::add({x, Expression::mul({Expression::integer(-1), a})});

  ep::Eigenpairs pairs;
  // Whatever is not Dirichlet is treated as Neumann from here on. The order matters: the first
  // condition belongs to position 0, the second to position length.
  if (is_dirichlet(first)) {
    pairs = is_dirichlet(second) ? ep::solve_dirichlet_dirichlet(position, length, n)
                                 : ep::solve_dirichlet_neumann(position, length, n);
  } else {
    pairs = is_dirichlet(second) ? ep::solve_neumann_dirichlet(position, length, n)
                                 : ep::solve_neumann_neumann(position, length, n);
  }
  return EigenvalueSolution{std::move(pairs.eigenvalues), std::move(pairs.eigenfunctions), left->variable, a, b};
}

}  // namespace quorvane::calculus
