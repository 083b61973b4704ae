/*
 * Free functions behind the class members: those that read an object take it as their first
 * argument, and the others make a new one.
 */
#pragma once
// The members of the Symbol, SymbolType, Commutativity and MathConstant
// classes.
#include <string>

#include "core/expression.hpp"
#include "core/math_constant.hpp"
#include "core/symbol.hpp"

namespace quorvane_node::symbol_members {

using quorvane::Symbol;
using quorvane::SymbolType;

Symbol scalar(const std::string& name);
Symbol matrix(const std::string& name);
// The trailing underscore is there because operator is a C++ keyword.
Symbol operator_(const std::string& name);
Symbol quaternion(const std::string& name);

std::string name(const Symbol& self);
SymbolType symbol_type(const Symbol& self);
quorvane::Commutativity commutativity(const Symbol& self);

SymbolType new_symbol_type();
bool can_sort(const quorvane::Commutativity& self);

// The result can be NaN or infinite, so callers must not assume a finite number.
double to_f64(const quorvane::MathConstant& self);

}  // namespace quorvane_node::symbol_members
