/*
 * Holds what the addon keeps per Node.js environment: class constructors, attached boxes and the
 * native bytes still to be reported to the engine. The state is hung on the instance data at
 * install, and its deletion waits for both the closing of the environment and the release of the
 * last box, whichever comes later. Finalizers enter through forget_box, which only adjusts the
 * byte count; a later report_box_bytes passes the change on.
 */
#include "runtime/environment.hpp"

#include <algorithm>
#include <utility>

#include "runtime/node_api_table.hpp"

namespace quorvane_node {

napi_status Environment::install(napi_env env) {
  auto* state = new Environment();
  napi_status status = NAPI.napi_set_instance_data(env, state, &environment_closed, nullptr);
  if (status != napi_ok) delete state;
  return status;
}

Environment* Environment::of(napi_env env) noexcept {
  void* data = nullptr;
  if (NAPI.napi_get_instance_data(env, &data) != napi_ok) return nullptr;
  return static_cast<Environment*>(data);
}

void Environment::environment_closed(napi_env, void* data, void*) {
  auto* state = static_cast<Environment*>(data);
  state->closed_ = true;
  if (state->boxes_.empty()) delete state;
}

void Environment::remember_constructor(std::string_view js_name, napi_ref constructor) {
  // The map keeps only a view of the name, so its characters must outlive this state.
  constructors_[js_name] = constructor;
}

bool Environment::replace_constructor(std::string_view js_name, napi_ref constructor, napi_ref& replaced) {
  auto it = constructors_.find(js_name);
  if (it == constructors_.end()) return false;
  replaced = std::exchange(it->second, constructor);
  // The cached references include the one handed back for deletion, so the cache is emptied with
  // the swap.
  recent_constructors_ = {};
  return true;
}

napi_ref Environment::find_constructor(std::string_view js_name) const noexcept {
  auto it = constructors_.find(js_name);
  return it == constructors_.end() ? nullptr : it->second;
}

napi_ref Environment::find_constructor(const ClassInfo& info) const noexcept {
  for (const auto& [known, reference] : recent_constructors_)
    if (known == &info) return reference;
  napi_ref reference = find_constructor(info.js_name);
  if (reference != nullptr) {
    // A miss is not cached, so a class remembered later is still found. With four places, a fifth
    // class overwrites the first.
    recent_constructors_[next_recent_] = {&info, reference};
    next_recent_ = (next_recent_ + 1) % recent_constructors_.size();
  }
  return reference;
}

void Environment::forget_box(void* slot, void (*destroy)(BoxHeader*) noexcept) noexcept {
  BoxHeader* box = boxes_.release(slot);
  unreported_bytes_ -= static_cast<std::int64_t>(box->reported_bytes);
  if (!pinned_.empty() && std::find(pinned_.begin(), pinned_.end(), box) != pinned_.end()) {
    // A box that cannot be queued is kept rather than freed under a call
    // that may read it.
    try {
      deferred_.emplace_back(destroy, box);
    } catch (...) {
    }
    return;
  }
  destroy(box);
  if (closed_ && boxes_.empty()) delete this;
}

void Environment::free_deferred() noexcept {
  std::vector<std::pair<void (*)(BoxHeader*) noexcept, BoxHeader*>> boxes;
  boxes.swap(deferred_);
  for (const auto& [destroy, box] : boxes) destroy(box);
}

void Environment::report_box_bytes(napi_env env, std::size_t bytes) noexcept {
  constexpr std::int64_t kReportStep = std::int64_t{1} << 18;
  unreported_bytes_ += static_cast<std::int64_t>(bytes);
  if (unreported_bytes_ < kReportStep && unreported_bytes_ > -kReportStep) return;
  // Taken before the call: a collection that the report starts runs
  // finalizers, which count what they free afresh.
  const std::int64_t change = std::exchange(unreported_bytes_, 0);
  std::int64_t total = 0;
  // Added rather than assigned, since finalizers run by the call may have changed the count. For
  // example, 200000 bytes wait, and 70000 more pass the step of 262144, reporting 270000.
  if (NAPI.napi_adjust_external_memory(env, change, &total) != napi_ok) unreported_bytes_ += change;
}

}  // namespace quorvane_node
