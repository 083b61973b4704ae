#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "functions/accuracy/verified_records.hpp"
#include "functions/properties/properties_map.hpp"

namespace quorvane::inline functions {

// Reference constants and relationships with their sources, and the
// relative-error tolerance of each function domain.
class AccuracyVerifier {
 public:
  AccuracyVerifier();

  // True when |(computed − reference) / reference| is strictly below the
  // domain's tolerance (1e-12 for an unknown domain); a zero reference or a
  // NaN quotient gives false.
  bool verify_accuracy(std::string_view domain, double computed, double reference) const;
  // The whole tables as Markdown.
  std::string generate_accuracy_report() const;
  std::optional<VerifiedConstant> get_verified_constant(std::string_view key) const;
  std::optional<VerifiedRelationship> get_verified_relationship(std::string_view key) const;

 private:
  template <class T>
  using TextMap = std::unordered_map<std::string, T, TextHash, std::equal_to<>>;

  TextMap<VerifiedConstant> constants_;
  TextMap<VerifiedRelationship> relationships_;
  TextMap<double> error_bounds_;
};

}  // namespace quorvane::functions
