/*
 * Keeps one flag per thread, read by value or changed through a reference.
 */
#include "runtime/shared_form.hpp"

namespace quorvane_node {

namespace {
thread_local bool t_shared_form = false;
}  // namespace

bool shared_form_call() noexcept { return t_shared_form; }
bool& shared_form_mark() noexcept { return t_shared_form; }

}  // namespace quorvane_node
