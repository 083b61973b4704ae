#include "runtime/shared_form.hpp"

namespace quorvane_node {

namespace {
thread_local bool t_shared_form = false;
}  // namespace

bool shared_form_call() noexcept { return t_shared_form; }

ScopedSharedFormCall::ScopedSharedFormCall(bool shared_form) noexcept : saved_(t_shared_form) {
  t_shared_form = shared_form;
}

ScopedSharedFormCall::~ScopedSharedFormCall() { t_shared_form = saved_; }

}  // namespace quorvane_node
