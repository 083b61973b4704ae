#pragma once
// The shape shared by the heat, wave and Laplace solvers: a term count, a
// check that the PDE has exactly two independent variables and that its
// equation is the model problem, and the model problem's series built from
// them. Any other equation is refused, since the series solves the model
// problem alone.
#include <cstdint>
#include <span>
#include <string>

#include "calculus/pde/pde_solver.hpp"

namespace quorvane::inline calculus {

// Series longer than this are refused with InvalidForm before any term is
// built.
inline constexpr std::uint64_t kMaxSeriesTerms = 10000;

// One term of a model equation: the coefficient of the derivative taken
// first_order times in the first independent variable and second_order
// times in the second.
struct ModelTerm {
  std::uint32_t first_order;
  std::uint32_t second_order;
  std::int64_t coefficient;
};

// The PDE's equation, moved to one side, is the model equation times a
// nonzero number.
bool reads_as_model(const Pde& pde, std::span<const ModelTerm> model);

// Model supplies kType, kName, kDescription, kVariableCountReason,
// kEquation with kEquationReason, and build(first variable, second
// variable, term count).
template <class Model>
class SeparationSolver final : public PDESolver {
 public:
  static constexpr std::uint64_t kDefaultTerms = 10;

  SeparationSolver() = default;
  // Any count is kept as given; solve refuses the ones above the bound.
  static SeparationSolver with_max_terms(std::uint64_t n) {
    SeparationSolver s;
    s.max_terms_ = n;
    return s;
  }
  std::uint64_t max_terms() const noexcept { return max_terms_; }

  PDEResult solve(const Pde& pde) const override {
    if (pde.independent_variables.size() != 2) {
      return PDEError::with_reason(PDEError::Kind::InvalidForm, Model::kVariableCountReason);
    }
    if (max_terms_ > kMaxSeriesTerms) {
      return PDEError::with_reason(PDEError::Kind::InvalidForm,
                                   "A series solution holds at most " + std::to_string(kMaxSeriesTerms) + " terms");
    }
    if (!reads_as_model(pde, Model::kEquation)) {
      return PDEError::with_reason(PDEError::Kind::InvalidForm, Model::kEquationReason);
    }
    return Model::build(Expression::symbol(pde.independent_variables[0]),
                        Expression::symbol(pde.independent_variables[1]), max_terms_);
  }
  bool can_solve(PdeType type) const override { return type == Model::kType; }
  std::uint8_t priority() const override { return 100; }
  std::string_view name() const override { return Model::kName; }
  std::string_view description() const override { return Model::kDescription; }

  bool operator==(const SeparationSolver&) const = default;

 private:
  std::uint64_t max_terms_ = kDefaultTerms;
};

}  // namespace quorvane::calculus
