/*
 * Plain value types for versions, compatibility data and extension failures. An ExtensionError
 * holds exactly one of the three failure structs, so a handler chooses by type and finds the
 * details inside.
 */
#pragma once
// Records an extension may use to describe itself and its failures.
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace quorvane::inline functions {

struct Version {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t patch = 0;

  // Only equality is defined; testing a minimum version means comparing major, then minor, then
  // patch by hand.
  bool operator==(const Version& other) const = default;
};

namespace extension_error {
struct FamilyNotFound {
  std::string family;
};
struct FunctionConflict {
  std::string function;
  std::string family;
};
struct IncompatibleVersion {
  std::string family;
  Version required;
  Version found;
};
}  // namespace extension_error

using ExtensionError = std::variant<extension_error::FamilyNotFound, extension_error::FunctionConflict,
                                    extension_error::IncompatibleVersion>;

struct CompatibilityInfo {
  std::vector<std::string> required_features;
  std::vector<std::string> provided_functions;
  // Empty differs from a present 0.0.0, which is what a default Version holds.
  std::optional<Version> minimum_version;
  std::uint64_t flags = 0;
  std::uint64_t reserved = 0;
};

}  // namespace quorvane::functions
