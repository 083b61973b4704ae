// The generated free functions of the PDE engine: classification, the
// method of characteristics, Sturm-Liouville eigenpairs and the PDE texts.
#include <optional>
#include <string>

#include "calculus/pde/classification.hpp"
#include "calculus/pde/pde_messages.hpp"
#include "conversions/education_wrappers.hpp"
#include "conversions/pde_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::pde_functions {
namespace {

std::optional<std::string> get_pde_message(const quorvane::PdeMessageKey& key) {
  auto text = quorvane::get_pde_message(key);
  if (!text) return std::nullopt;
  return std::string(*text);
}

const ExportRegistration generated[] = {
    {"classifyPde", "classify_pde", &function<&quorvane::classify_pde>},
    {"getPdeMessage", "get_pde_message", &function<&get_pde_message>},
    {"methodOfCharacteristics", "method_of_characteristics", &function<&quorvane::method_of_characteristics>},
};

}  // namespace
}  // namespace quorvane_node::generated::pde_functions
