#pragma once
// The symbols the tests name most, defined once for every test file: the
// files of a test binary compile in batches, where a second definition of
// `x` in the same batch would not compile.
#include "shared/builders.hpp"

namespace test_support {

inline const Expression a = sym("a"), b = sym("b"), c = sym("c"), d = sym("d"), e = sym("e"), f = sym("f");
inline const Expression k = sym("k"), n = sym("n"), x = sym("x"), y = sym("y"), z = sym("z");

}  // namespace test_support
