#pragma once
// The JavaScript face of Gröbner bases: the free function groebnerBasis and
// the members of GroebnerBasis that change their record.
#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "polynomials/groebner/groebner_basis.hpp"
#include "runtime/convert.hpp"
#include "runtime/js_error.hpp"
#include "runtime/keyword.hpp"

namespace quorvane_node {

// Arrays of texts (the variable names of groebnerBasis), read as arrays of
// class values are.
template <>
struct FromJs<std::vector<std::string>> {
  using Stored = std::vector<std::string>;
  static JsResult<Stored> read(napi_env env, napi_value v) {
    return read_array_of<std::string>(env, v, [&](napi_value element) { return read_string(env, element); });
  }
  static const Stored& get(const Stored& s) { return s; }
  static std::string type() { return "readonly string[]"; }
};

}  // namespace quorvane_node

namespace quorvane_node::groebner_members {

// The monomial orders groebnerBasis names.
struct MonomialOrders {
  static constexpr std::array<std::string_view, 3> words{"lex", "grlex", "grevlex"};
};

// A record of the polynomials, one scalar symbol per name and the order
// keyword ("lex", "grlex", "grevlex", matched exactly), computed. An other
// keyword is "InvalidArg"; a failed computation "GenericFailure" with the
// error's debug text.
JsResult<std::vector<quorvane::Expression>> groebner_basis(const std::vector<quorvane::Expression>& polynomials,
                                                           const std::vector<std::string>& variables,
                                                           const Keyword<MonomialOrders>& order);

quorvane::Result<std::monostate, quorvane::GroebnerError> compute(quorvane::GroebnerBasis& self);
quorvane::Result<std::monostate, quorvane::GroebnerError> reduce(quorvane::GroebnerBasis& self);

}  // namespace quorvane_node::groebner_members
