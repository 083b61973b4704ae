// The JavaScript class BoundaryLocation: where a boundary condition holds.
// No script can obtain one; the ...At methods of BoundaryCondition build
// their locations themselves.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::boundary_location {
namespace {

const ClassRegistration registration{JsBoundaryLocation::info, with_value_members<JsBoundaryLocation>({})};

}  // namespace
}  // namespace quorvane_node::generated::boundary_location
