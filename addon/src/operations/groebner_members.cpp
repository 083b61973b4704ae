/*
 * Turns variable names and an order keyword into a GroebnerBasis record, computes it and returns
 * its polynomials, or runs one step on a record the caller already holds.
 */
#include "operations/groebner_members.hpp"

namespace quorvane_node::groebner_members {

JsResult<std::vector<quorvane::Expression>> groebner_basis(const std::vector<quorvane::Expression>& polynomials,
                                                           const std::vector<std::string>& variables,
                                                           const Keyword<MonomialOrders>& order) {
  std::vector<quorvane::Symbol> symbols;
  symbols.reserve(variables.size());
  // Symbols keep the order of the names, and a repeated name is not dropped.
  for (const auto& name : variables) symbols.push_back(quorvane::Symbol::scalar(name));
  auto parsed = quorvane::parse_monomial_order(order.text);
  if (!parsed) return invalid_arg("Invalid monomial order: " + order.text + ". Use 'lex', 'grlex', or 'grevlex'");
  quorvane::GroebnerBasis record(polynomials, std::move(symbols), *parsed);
  // The basis is read only after compute() has succeeded.
  if (auto done = record.compute(); !done) return generic_failure(done.error().fmt_debug());
  return record.basis();
}

// Works in place on the caller's record and passes the typed error on.
quorvane::Result<std::monostate, quorvane::GroebnerError> compute(quorvane::GroebnerBasis& self) {
  return self.compute();
}

quorvane::Result<std::monostate, quorvane::GroebnerError> reduce(quorvane::GroebnerBasis& self) {
  return self.reduce();
}

}  // namespace quorvane_node::groebner_members
