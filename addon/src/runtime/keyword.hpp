#pragma once
// A text argument that scripts give as one of a fixed set of words. The
// conversion reads any string and hands it on, so that the operation
// decides what another word means (an error or a null result); the
// declarations type the argument as the union of the words:
//
//   struct MonomialOrders {
//     static constexpr std::array<std::string_view, 3> words{"lex", "grlex", "grevlex"};
//   };
//   Result f(const Keyword<MonomialOrders>& order);   // order.text
#include <string>

#include "runtime/convert.hpp"

namespace quorvane_node {

template <class Words>
struct Keyword {
  std::string text;
};

template <class Words>
struct FromJs<Keyword<Words>> {
  using Stored = Keyword<Words>;
  static JsResult<Stored> read(napi_env env, napi_value v) {
    auto text = read_string(env, v);
    if (!text) return std::move(text).error();
    return Stored{std::move(*text)};
  }
  static const Stored& get(const Stored& s) { return s; }
  static std::string type() {
    std::string out;
    for (std::string_view word : Words::words) out += (out.empty() ? "'" : " | '") + std::string(word) + "'";
    return out;
  }
};

}  // namespace quorvane_node
