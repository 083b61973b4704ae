// The JavaScript class PDESolution: a solution with the data of its
// series. No constructor; the static methods store the script's values
// unchanged.
#include "conversions/pde_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::p_d_e_solution {
namespace {

using W = JsPDESolution;
using quorvane::PDESolution;

const ClassRegistration registration{W::info, with_value_members<W>({
    static_method<&PDESolution::general>("general", "solution"),
    static_method<&PDESolution::heat>("heat", "solution, alpha, eigenvalues, coefficients"),
    static_method<&PDESolution::wave>("wave", "solution, waveSpeed, eigenvalues, coefficients"),
    static_method<&PDESolution::laplace>("laplace", "solution, eigenvalues, coefficients"),
})};

}  // namespace
}  // namespace quorvane_node::generated::p_d_e_solution
