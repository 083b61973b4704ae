#pragma once
// Constructors of the root-finding settings: the numbers are stored as
// read, in argument order.
namespace quorvane_node::root_finding_members {

// One routine for the two-number settings (bisection and secant).
template <class Settings>
Settings from_two_numbers(double first, double second) {
  return Settings{first, second};
}

}  // namespace quorvane_node::root_finding_members
