/*
 * Exercises the extension layer: families are registered under a name, their property maps are
 * merged on request, and the stock validator and configuration hold fixed defaults. A tiny family
 * with one function stands in for a real extension, so the results depend on nothing but the
 * registry. The order of calls matters in the merge test, because the first request for all
 * properties fixes what later requests return.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "functions/extensibility/extension_records.hpp"
#include "functions/extensibility/extension_registry.hpp"
#include "functions/extensibility/intelligence_config.hpp"
#include "functions/extensibility/validation.hpp"
#include "functions/families/notation.hpp"

namespace quorvane {
namespace {

using namespace notation;

// An extension with one function whose record carries a marker value.
class OneFunctionFamily final : public FamilyExtension {
 public:
  // The marker makes records from different instances distinguishable, since it is the output of
  // their one special value.
  OneFunctionFamily(std::string function, std::int64_t marker) : function_(std::move(function)), marker_(marker) {}
  std::string_view family_name() const override { return "test"; }
  // Builds a fresh map on each call, with one entry under the same name that has_function accepts.
  // The two answers must agree for the registry tests to mean anything.
  PropertiesMap get_properties() const override {
    ElementaryProperties record;
    record.special_values = {value("0", num(marker_), "")};
    PropertiesMap map;
    map.emplace(function_, FunctionProperties(record));
    return map;
  }
  bool has_function(std::string_view name) const override { return name == function_; }

 private:
  std::string function_;
  std::int64_t marker_;
};

TEST(ExtensionRegistry, EmptyRegistryKnowsNothing) {
  ExtensionRegistry registry;
  // This registry is local and starts with no families, so even a built-in name such as sin is
  // unknown to it.
  EXPECT_TRUE(registry.get_all_properties().empty());
  EXPECT_FALSE(registry.has_function("sin"));
  EXPECT_TRUE(registry.registered_families().empty());
}

TEST(ExtensionRegistry, MergesExtensionsAndKeepsTheFirstCache) {
  ExtensionRegistry registry;
  registry.register_family("a", std::make_shared<OneFunctionFamily>("f", 1));
  registry.register_family("b", std::make_shared<OneFunctionFamily>("g", 2));
  EXPECT_TRUE(registry.has_function("g"));
  EXPECT_FALSE(registry.has_function("h"));
  auto families = registry.registered_families();
  // Sorted first so that the comparison does not depend on the order in which the registry lists
  // its families.
  std::sort(families.begin(), families.end());
  EXPECT_EQ(families, (std::vector<std::string>{"a", "b"}));
  // This first request creates the merged map of f and g, and the size checked after the third
  // registration still refers to it.
  const PropertiesMap first = registry.get_all_properties();
  EXPECT_EQ(first.size(), 2u);
  // The cache is never invalidated: a family added later is not merged.
  registry.register_family("c", std::make_shared<OneFunctionFamily>("h", 3));
  EXPECT_EQ(registry.get_all_properties().size(), 2u);
  // The lookup by name does find h, so it does not go through the merged map. After a late
  // registration the two queries disagree: has_function knows three names, the map two.
  EXPECT_TRUE(registry.has_function("h"));
}

TEST(DefaultValidator, AcceptsWithFixedMetrics) {
  const DefaultValidator validator;
  const ValidationResult result = validator.validate_performance("gamma", 100);
  EXPECT_TRUE(result.is_valid);
  EXPECT_EQ(result.message, "Performance validated for gamma with benchmark size 100");
  EXPECT_EQ(result.metrics, (ValidationMetrics{1000000.0, 1024, 1e-15}));
  // The largest 64-bit size must print in full, without wrapping or a sign, and an empty name is
  // accepted and leaves two spaces in a row.
  EXPECT_EQ(validator.validate_performance("", UINT64_MAX).message,
            "Performance validated for  with benchmark size 18446744073709551615");
}

TEST(IntelligenceConfig, Defaults) {
  const IntelligenceConfig config;
  EXPECT_TRUE(config.settings.empty());
  EXPECT_EQ(config.cache_capacity, 1024u);
  EXPECT_EQ(config.precision_level, 2);
  EXPECT_EQ(config.verbosity, 0);
  EXPECT_TRUE(config.caching_enabled);
  EXPECT_EQ((Version{1, 2, 3}), (Version{1, 2, 3}));
  EXPECT_NE((Version{1, 2, 3}), (Version{1, 2, 4}));
}

}  // namespace
}  // namespace quorvane
