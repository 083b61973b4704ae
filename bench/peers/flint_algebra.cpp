// The algebra workloads of bench/js/algebra_speed.js that FLINT's
// polynomial and matrix types express, timed in this process: one "key
// milliseconds" line per workload, the minimum of five rounds after one
// warm-up call. Built and run by that script where libflint-dev is
// installed, with the arguments of algebra_workloads.hpp.
#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>
#include <flint/fmpz_mpoly.h>
#include <flint/fmpz_poly.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "algebra_workloads.hpp"
#include "fixed_shuffle.hpp"

namespace {

// (x+y+z+1)^n by the sparse power of fmpz_mpoly.
void expand_power(const fmpz_mpoly_ctx_t ctx, const fmpz_mpoly_t s, unsigned n) {
  fmpz_mpoly_t p;
  fmpz_mpoly_init(p, ctx);
  fmpz_mpoly_pow_ui(p, s, n, ctx);
  fmpz_mpoly_clear(p, ctx);
}

// The sum of the terms i·x^i in the given order: pushed as they come, then
// sorted and like terms combined, the canonical form of a sparse sum.
void canonical_sum(const fmpz_mpoly_ctx_t ctx, const std::vector<int>& order) {
  fmpz_mpoly_t sum;
  fmpz_mpoly_init(sum, ctx);
  for (int i : order) {
    const ulong exponent = static_cast<ulong>(i);
    fmpz_mpoly_push_term_si_ui(sum, i, &exponent, ctx);
  }
  fmpz_mpoly_sort_terms(sum, ctx);
  fmpz_mpoly_combine_like_terms(sum, ctx);
  fmpz_mpoly_clear(sum, ctx);
}

}  // namespace

int main(int argc, char** argv) {
  const AlgebraWorkloads workloads(argc, argv);

  fmpz_mpoly_ctx_t xyz;
  fmpz_mpoly_ctx_init(xyz, 3, ORD_LEX);
  fmpz_mpoly_t s, v;
  fmpz_mpoly_init(s, xyz);
  fmpz_mpoly_init(v, xyz);
  for (slong i = 0; i < 3; ++i) {
    fmpz_mpoly_gen(v, i, xyz);
    fmpz_mpoly_add(s, s, v, xyz);
  }
  fmpz_mpoly_add_ui(s, s, 1, xyz);
  for (unsigned n : {5u, 10u, 15u, 20u}) {
    workloads.report("expand-" + std::to_string(n), [&] { expand_power(xyz, s, n); }, n <= 10 ? 20 : 5);
  }

  fmpz_mpoly_ctx_t x_only;
  fmpz_mpoly_ctx_init(x_only, 1, ORD_LEX);
  for (int n : {1000, 10000, 100000}) {
    std::vector<int> indices(static_cast<std::size_t>(n));
    for (int i = 1; i <= n; ++i) indices[static_cast<std::size_t>(i - 1)] = i;
    const std::vector<int> order = shuffled(indices, static_cast<std::uint64_t>(n));
    workloads.report("sum-" + std::to_string(n), [&] { canonical_sum(x_only, order); }, n > 10000 ? 1 : 5);
  }

  // Twenty factors (x+1)^10 multiplied out one at a time, then d/dx.
  fmpz_poly_t factor;
  fmpz_poly_init(factor);
  fmpz_poly_set_coeff_si(factor, 0, 1);
  fmpz_poly_set_coeff_si(factor, 1, 1);
  fmpz_poly_pow(factor, factor, 10);
  workloads.report("power-200-diff", [&] {
    fmpz_poly_t p;
    fmpz_poly_init(p);
    fmpz_poly_set(p, factor);
    for (int i = 1; i < 20; ++i) fmpz_poly_mul(p, p, factor);
    fmpz_poly_derivative(p, p);
    fmpz_poly_clear(p);
  }, 5);

  if (!workloads.matrix_file().empty() && workloads.wanted("charpoly10")) {
    std::ifstream in(workloads.matrix_file());
    fmpz_mat_t m;
    fmpz_mat_init(m, 10, 10);
    for (slong i = 0; i < 10; ++i)
      for (slong j = 0; j < 10; ++j) {
        long value = 0;
        in >> value;
        fmpz_set_si(fmpz_mat_entry(m, i, j), value);
      }
    workloads.report("charpoly10", [&] {
      fmpz_poly_t c;
      fmpz_poly_init(c);
      fmpz_mat_charpoly(c, m);
      fmpz_poly_clear(c);
    }, 200);
    fmpz_mat_clear(m);
  }

  // FLINT has no equation solver: the figure of the 3 × 3 row is the linear
  // system alone, solved exactly over the rationals.
  fmpz_mat_t a, b;
  fmpz_mat_init(a, 3, 3);
  fmpz_mat_init(b, 3, 1);
  const long entries[3][3] = {{1, 2, 3}, {2, -1, 1}, {3, 1, -2}};
  const long rhs[3] = {14, 3, -1};
  for (slong i = 0; i < 3; ++i) {
    for (slong j = 0; j < 3; ++j) fmpz_set_si(fmpz_mat_entry(a, i, j), entries[i][j]);
    fmpz_set_si(fmpz_mat_entry(b, i, 0), rhs[i]);
  }
  workloads.report("solve", [&] {
    fmpq_mat_t solution;
    fmpq_mat_init(solution, 3, 1);
    (void)fmpq_mat_solve_fmpz_mat(solution, a, b);
    fmpq_mat_clear(solution);
  }, 2000);

  fmpz_mat_clear(a);
  fmpz_mat_clear(b);
  fmpz_poly_clear(factor);
  fmpz_mpoly_clear(v, xyz);
  fmpz_mpoly_clear(s, xyz);
  fmpz_mpoly_ctx_clear(x_only);
  fmpz_mpoly_ctx_clear(xyz);
}
