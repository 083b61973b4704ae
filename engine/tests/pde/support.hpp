/*
 * Lets a PDE test give its variables as plain names: pde_in turns them into symbols, keeping their
 * order, and builds a Pde around the equation with the symbol u already filled in.
 */
#pragma once
// Builders shared by the PDE tests.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

#include "calculus/pde/pde.hpp"
#include "shared/builders.hpp"
#include "shared/parse.hpp"

namespace pde_test {

using namespace quorvane;
using test_support::parse;

using test_support::num;
using test_support::sym;

inline std::vector<Symbol> symbols(std::initializer_list<std::string_view> names) {
  std::vector<Symbol> out;
  for (auto n : names) out.emplace_back(n);
  return out;
}

inline Pde pde_in(const Expression& equation, std::initializer_list<std::string_view> variables) {
  return Pde{equation, Symbol("u"), symbols(variables)};
}

}  // namespace pde_test
