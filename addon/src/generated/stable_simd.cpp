// The JavaScript class StableSIMD: a registered name without members.
#include "conversions/performance_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::stable_s_i_m_d {
namespace {

const ClassRegistration registration{JsStableSIMD::info, {}};

}  // namespace
}  // namespace quorvane_node::generated::stable_s_i_m_d
