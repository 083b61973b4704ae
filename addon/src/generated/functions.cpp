// The generated free functions whose engine operations exist, in their
// registration order. They register after every hand-written function.
#include "conversions/js_expression.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::functions {
namespace {

// `expand` and `factor` share one callback: both return a copy of their
// argument.
quorvane::Expression expand(const quorvane::Expression& x) { return x; }

const ExportRegistration generated[] = {
    {"expand", "expand", &function<&expand>},
    {"factor", "factor", &function<&expand>},
};

}  // namespace
}  // namespace quorvane_node::generated::functions
