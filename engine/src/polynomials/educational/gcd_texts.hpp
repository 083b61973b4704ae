#pragma once
// The texts of the polynomial algebra about greatest-common-divisor
// methods: seven fixed texts, the rationale of a method choice and the
// report of one iteration of a modular computation. They describe methods;
// the system's own gcd is computed as polynomial_gcd computes it.
#include <cstdint>
#include <string>

namespace quorvane::inline polynomials {

std::string algorithm_overview();
std::string explain_algorithm_selection();
std::string explain_content_extraction();
std::string explain_crt_reconstruction();
std::string explain_multivariate_evaluation();
std::string explain_sparse_optimization();
std::string explain_trial_division();

// The method suited to a polynomial with these traits and why: the
// multivariate method for several variables, else the modular method for
// sparse, large-coefficient or degree-10-and-above polynomials, else the
// classical Euclidean algorithm.
std::string explain_selection_rationale(bool univariate, std::int64_t max_degree, bool sparse, bool large_coefficients);

// One iteration of a modular computation: its number, prime and gcd degree
// in unsigned decimal, and whether the coefficients have converged.
std::string explain_iteration_step(std::uint64_t iteration, std::uint64_t prime, std::uint64_t degree, bool converged);

}  // namespace quorvane::polynomials
