#pragma once
// The function-name maps: the canonical lower-case name of a written
// special-function letter, Wolfram head or plain function name. Built once
// per process, read-only afterwards.
#include <optional>
#include <string>
#include <string_view>

namespace quorvane::inline parser {

// "J" -> "bessel_j", "He" -> "hermite_physicist", ...
std::optional<std::string_view> resolve_special_function(std::string_view name);
// "Sin" -> "sin", "Log" -> "ln", "Re" -> "real", ...
std::optional<std::string_view> resolve_wolfram_function(std::string_view name);
// "asin" -> "arcsin", "conj" -> "conjugate", "var" -> "variance", ...
std::optional<std::string_view> resolve_standard_function(std::string_view name);
// The name the parser gives a plain call name(args): the standard map, then
// the special-function letters, else the name as written. Code that builds
// calls by name goes through it, so that its results equal parsed input.
std::string_view canonical_function_name(std::string_view name);

// "BesselJ" -> "bessel_j": every upper-case letter (Unicode Uppercase)
// becomes "_" and its full lower-case mapping, with no "_" at the start.
std::string pascal_to_snake_case(std::string_view name);

}  // namespace quorvane::parser
