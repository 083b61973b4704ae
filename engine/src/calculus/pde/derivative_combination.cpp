#include "calculus/pde/derivative_combination.hpp"

#include <algorithm>
#include <numeric>

#include "core/expression_data.hpp"
#include "core/tree_walk.hpp"
#include "simplify/expand/expand.hpp"
#include "simplify/term_reader.hpp"

namespace quorvane::inline calculus {

namespace {

// Orders beyond this are not read; no solver looks past the second.
constexpr std::int64_t kMaxReadOrder = 1000;

bool is_exact_coefficient(const Expression& e) { return e.is_number() && !e.is_float(); }

// One differentiation of a call: its operand, variable and order.
struct Differentiation {
  const Expression* operand;
  Symbol variable;
  std::uint32_t order;
};

std::optional<Differentiation> read_call(const Expression& call) {
  if (!is_partial_derivative_call(call)) return std::nullopt;
  const auto args = call.function_args();
  if (args.size() < 2 || args.size() > 3 || !args[1].is_symbol()) return std::nullopt;
  std::int64_t order = 1;
  if (args.size() == 3) {
    if (!args[2].is_integer() || args[2].integer_value() < 1 || args[2].integer_value() > kMaxReadOrder) {
      return std::nullopt;
    }
    order = args[2].integer_value();
  }
  return Differentiation{&args[0], args[1].symbol(), static_cast<std::uint32_t>(order)};
}

// The differentiations of a nest of calls around the unknown, outermost
// first; nothing when the innermost operand is not the unknown (null: any
// operand that is not itself a derivative call).
std::optional<std::vector<Differentiation>> read_nest(const Expression& call, const Symbol* unknown) {
  std::vector<Differentiation> out;
  const Expression* e = &call;
  while (auto step = read_call(*e)) {
    out.push_back(*step);
    e = step->operand;
  }
  if (out.empty() || (unknown != nullptr && !e->is_symbol(*unknown))) return std::nullopt;
  return out;
}

std::optional<DerivativeOrders> read_orders(const Expression& call, const Pde& pde) {
  auto nest = read_nest(call, &pde.dependent_variable);
  if (!nest) return std::nullopt;
  const auto& variables = pde.independent_variables;
  DerivativeOrders orders(variables.size(), 0);
  for (const Differentiation& d : *nest) {
    auto at = std::ranges::find(variables, d.variable);
    if (at == variables.end()) return std::nullopt;
    auto& order = orders[static_cast<std::size_t>(at - variables.begin())];
    if (order + d.order > kMaxReadOrder) return std::nullopt;
    order += d.order;
  }
  return orders;
}

std::uint32_t total_order(const DerivativeOrders& orders) { return std::accumulate(orders.begin(), orders.end(), 0u); }

}  // namespace

Expression one_sided(const Expression& equation) {
  if (equation.kind() != ExprKind::Relation || equation.relation_data().relation_type != RelationType::Equal) {
    return equation;
  }
  return Expression::sub(equation.relation_data().left, equation.relation_data().right);
}

bool is_partial_derivative_call(const Expression& e) {
  if (!e.is_function()) return false;
  const std::string& name = e.function_name();
  return name == "pdiff" || name == "partial" || name == "Partial";
}

bool holds_partial_derivative(const Expression& equation, const Symbol* unknown) {
  return !walk_tree(equation, [&](const Expression* e, std::vector<const Expression*>& stack) {
    if (is_partial_derivative_call(*e) && read_nest(*e, unknown)) return false;
    push_arithmetic_children(*e, stack);
    return true;
  });
}

Expression DerivativeCombination::coefficient_of(const DerivativeOrders& orders) const {
  auto at = terms.find(orders);
  return at == terms.end() ? Expression::integer(0) : at->second;
}

std::uint32_t DerivativeCombination::highest_order() const {
  std::uint32_t highest = 0;
  for (const auto& [orders, coefficient] : terms) highest = std::max(highest, total_order(orders));
  return highest;
}

bool DerivativeCombination::is_multiple_of(const DerivativeCombination& other) const {
  if (terms.empty() || terms.size() != other.terms.size()) return false;
  // c_k = r · o_k for every k with r = c_first / o_first, compared as
  // c_k · o_first = o_k · c_first to stay with exact products.
  const Expression& c_first = terms.begin()->second;
  const Expression& o_first = other.terms.begin()->second;
  return std::ranges::equal(terms, other.terms, [&](const auto& mine, const auto& theirs) {
    return mine.first == theirs.first &&
           Expression::mul(mine.second, o_first) == Expression::mul(theirs.second, c_first);
  });
}

std::optional<DerivativeCombination> read_derivative_combination(const Pde& pde) {
  const Expression expanded = expand(one_sided(pde.equation));
  const std::span<const Expression> terms = expanded.is_add() ? expanded.operands() : std::span(&expanded, 1);
  DerivativeCombination out;
  for (const Expression& term : terms) {
    if (is_exact_coefficient(term) && term.number().is_exact_zero()) continue;
    const TermParts parts = read_term(term);
    if (parts.factors.size() != 1 || !is_exact_coefficient(parts.coefficient)) return std::nullopt;
    auto orders = read_orders(parts.factors[0], pde);
    if (!orders) return std::nullopt;
    auto [at, inserted] = out.terms.try_emplace(std::move(*orders), parts.coefficient);
    if (!inserted) at->second = Expression::add(at->second, parts.coefficient);
  }
  std::erase_if(out.terms, [](const auto& term) { return term.second.number().is_exact_zero(); });
  return out;
}

}  // namespace quorvane::calculus
