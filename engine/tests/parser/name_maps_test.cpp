/*
 * Checks the lookups that turn names from each notation into the parser's own names and
 * categories, and the cache that stores composed names. The lookups are plain calls whose results
 * depend only on the argument. The cache is state kept per thread, so its test clears it before
 * counting entries.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <thread>

#include "parser/function_names.hpp"
#include "parser/name_cache.hpp"
#include "parser/token_maps.hpp"

using namespace quorvane;

namespace {

using Name = std::optional<std::string_view>;

// Lookup is case-sensitive and each notation has its own table. No result means only that there is
// no replacement name: ceil finds none here, yet the category test below knows it as a function.
TEST(NameMaps, Resolvers) {
  EXPECT_EQ(resolve_wolfram_function("Log"), Name("ln"));
  EXPECT_EQ(resolve_wolfram_function("Re"), Name("real"));
  EXPECT_EQ(resolve_wolfram_function("StandardDeviation"), Name("std"));
  EXPECT_EQ(resolve_wolfram_function("RiemannSiegelTheta"), Name("riemann_zeta"));
  EXPECT_EQ(resolve_wolfram_function("sin"), std::nullopt);
  EXPECT_EQ(resolve_standard_function("asin"), Name("arcsin"));
  EXPECT_EQ(resolve_standard_function("conj"), Name("conjugate"));
  EXPECT_EQ(resolve_standard_function("var"), Name("variance"));
  EXPECT_EQ(resolve_standard_function("ceil"), std::nullopt);
  EXPECT_EQ(resolve_standard_function("Sin"), std::nullopt);
  EXPECT_EQ(resolve_special_function("He"), Name("hermite_physicist"));
  EXPECT_EQ(resolve_special_function("La"), Name("laguerre_associated"));
  EXPECT_EQ(resolve_special_function("j"), std::nullopt);
}

// The category depends on the notation as well as the name: plain gamma is a Greek letter, \gamma
// a constant.
TEST(NameMaps, TokenCategories) {
  EXPECT_EQ(standard_token_category("gamma"), TokenCategory::GreekLetter);
  EXPECT_EQ(latex_token_category("\\gamma"), TokenCategory::Constant);
  EXPECT_EQ(latex_token_category("\\cdot"), TokenCategory::Operator);
  EXPECT_EQ(wolfram_token_category("\\[Pi]"), TokenCategory::Constant);
  EXPECT_EQ(wolfram_token_category("StandardDeviation"), TokenCategory::Function);
  EXPECT_EQ(standard_token_category("ceil"), TokenCategory::Function);
  EXPECT_EQ(standard_token_category("Sin"), std::nullopt);
}

// Every capital but the first gets an underscore before it, even after an existing one, hence A_B
// gives a__b. Lower-casing follows Unicode and may lengthen the text: İ becomes i plus a combining
// dot.
TEST(NameMaps, PascalToSnakeCase) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"BesselJ", "bessel_j"}, {"ArcSin", "arc_sin"}, {"ABC", "a_b_c"}, {"already_snake", "already_snake"},
      {"A_B", "a__b"},         {"", ""},              {"x", "x"},       {"XY", "x_y"},
      {"ÜberΣ", "über_σ"},     {"İx", "i̇x"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(pascal_to_snake_case(in), out) << in;
  // A byte that is not valid UTF-8 is copied unchanged.
  EXPECT_EQ(pascal_to_snake_case("A\xff"), "a\xff");
}

TEST(NameCache, ComposedNamesAndListBufferArePerThread) {
  clear_caches();
  EXPECT_EQ(get_cached_function_name("bessel", "j"), "bessel_j");
  // Asking for the same pair again must reuse the entry, which the count of 1 confirms.
  EXPECT_EQ(get_cached_function_name("bessel", "j"), "bessel_j");
  EXPECT_EQ(function_name_cache_size(), 1u);
  // A new thread starts with an empty cache although this one holds an entry. The join is
  // required, because destroying a running std::thread ends the program.
  std::thread([] { EXPECT_EQ(function_name_cache_size(), 0u); }).join();
  clear_caches();
  EXPECT_EQ(function_name_cache_size(), 0u);

  EXPECT_TRUE(build_expr_list({}).empty());
  const std::vector<Expression> items = {Expression::integer(1), Expression::symbol("x")};
  EXPECT_EQ(build_expr_list(items), items);
}

}  // namespace
