// The JavaScript class ParallelStatistics: a record nothing fills.
#include "conversions/performance_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::parallel_statistics {
namespace {

using W = JsParallelStatistics;

const ClassRegistration registration{W::info, with_clone_member<W>({
    default_constructor<W>(),
})};

}  // namespace
}  // namespace quorvane_node::generated::parallel_statistics
