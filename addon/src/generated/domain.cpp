// The JavaScript class Domain: the set of arguments a function accepts. No constructor; equal
// domains are of one kind with equal bounds and members in order.
#include "conversions/function_record_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::domain {
namespace {

const ClassRegistration registration{JsDomain::info, with_value_members<JsDomain>({})};

}  // namespace
}  // namespace quorvane_node::generated::domain
