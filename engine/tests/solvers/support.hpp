#pragma once
// Builders shared by the solver tests: expressions from text, numbers, and
// results compared through their debug text so failures print readably.
#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "solving/solvers/solver_result.hpp"
#include "shared/builders.hpp"
#include "shared/parse.hpp"

namespace solver_test {

using namespace quorvane;
using test_support::parse;

using test_support::flt;
using test_support::num;
using test_support::rat;
inline const Symbol x_var("x");

// A complex root with float parts, as the solvers give them.
inline Expression complex(double re, double im) { return Expression::complex(flt(re), flt(im)); }

inline SolverResult single(Expression e) { return SolverResult::single(std::move(e)); }
inline SolverResult multiple(std::vector<Expression> v) { return SolverResult::multiple(std::move(v)); }
inline SolverResult partial(std::vector<Expression> v) { return SolverResult::partial(std::move(v)); }
inline SolverResult none() { return SolverResult::no_solution(); }
inline SolverResult all() { return SolverResult::infinite_solutions(); }

// The step titles and descriptions as "title: description" lines.
inline std::vector<std::string> step_texts(const StepByStepExplanation& e) {
  std::vector<std::string> out;
  for (const Step& s : e.steps) out.push_back(s.title + ": " + s.description);
  return out;
}

}  // namespace solver_test

#define EXPECT_RESULT(actual, expected) EXPECT_EQ((actual).fmt_debug(), (expected).fmt_debug())
