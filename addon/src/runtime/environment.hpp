#pragma once
// The binding's state in one Node.js environment (the main thread or a
// worker thread): the constructors of its classes and the set of boxes it
// has attached to objects there.
//
// The state belongs to the environment's instance data. It outlives the
// environment while boxes are still attached, since the host may finalize
// the instance data before the last objects; the last of them frees it.
#include <node_api.h>

#include <string_view>
#include <unordered_map>

#include "runtime/box_set.hpp"

namespace quorvane_node {

class Environment {
 public:
  // Creates the state of `env` and hands it to the host.
  static napi_status install(napi_env env);
  // The state of `env`, or nullptr when it could not be installed.
  static Environment* of(napi_env env) noexcept;

  void remember_constructor(std::string_view js_name, napi_ref constructor);
  napi_ref find_constructor(std::string_view js_name) const noexcept;

  // Boxes attached to objects of this environment. A box is recorded
  // before it is attached and forgotten by its finalizer, which may free
  // the state itself (see above).
  void record_box(const void* box) { boxes_.insert(box); }
  bool holds_box(const void* box) const noexcept { return boxes_.contains(box); }
  void forget_box(const void* box) noexcept;

 private:
  Environment() = default;
  static void environment_closed(napi_env, void* data, void*);

  std::unordered_map<std::string_view, napi_ref> constructors_;
  BoxSet boxes_;
  bool closed_ = false;
};

}  // namespace quorvane_node
