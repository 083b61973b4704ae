#pragma once
// The binding's state in one Node.js environment (the main thread or a
// worker thread): the constructors of its classes, the slots of the boxes
// it has attached to objects there and the native memory they hold, which
// the JavaScript engine is told of so that it collects when that memory
// grows.
//
// The state belongs to the environment's instance data. It outlives the
// environment while boxes are still attached, since the host may finalize
// the instance data before the last objects; the last of them frees it.
#include <node_api.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "runtime/box_slots.hpp"
#include "runtime/class_info.hpp"

namespace quorvane_node {

class Environment {
 public:
  // Creates the state of `env` and hands it to the host.
  static napi_status install(napi_env env);
  // The state of `env`, or nullptr when it could not be installed.
  static Environment* of(napi_env env) noexcept;

  void remember_constructor(std::string_view js_name, napi_ref constructor);
  // Puts `constructor` in place of the one remembered for the class; false,
  // and nothing changed, for a class not registered. The old reference is
  // given back in `replaced` for the caller to delete.
  bool replace_constructor(std::string_view js_name, napi_ref constructor, napi_ref& replaced);
  napi_ref find_constructor(std::string_view js_name) const noexcept;
  // The same by the class's identity, answered from the last few classes
  // asked for without hashing the name: each result wraps one.
  napi_ref find_constructor(const ClassInfo& info) const noexcept;

  // The object that callbacks return in place of a result when they fail
  // (runtime/js_error.hpp).
  void remember_failure_marker(napi_ref marker) noexcept { failure_marker_ = marker; }
  napi_ref failure_marker() const noexcept { return failure_marker_; }

  // Boxes attached to objects of this environment, each through the slot
  // that the object holds (runtime/box_slots.hpp). A box is recorded
  // before it is attached (throws std::bad_alloc when no slot can be
  // made) and forgotten by its finalizer, which may free the state itself
  // (see above) and must not call Node-API: the bytes the box had reported
  // are given back by the next report.
  BoxSlots::Taken record_box(BoxHeader* box) { return boxes_.take(box); }
  // The box behind the native pointer of an object, or behind a slot
  // number; nullptr when the pointer or number is no live slot of this
  // environment.
  BoxHeader* box_at(const void* slot) const noexcept { return boxes_.box_at(slot); }
  BoxHeader* box_numbered(std::uint64_t number) const noexcept { return boxes_.box_numbered(number); }
  // Gives back the slot and frees its box with `destroy`, its bytes
  // counted as freed; a box that a running call read through a slot
  // number (pin_box) is freed only once the outermost call ends: that call
  // may not hold the box's object (runtime/wrap.hpp).
  void forget_box(void* slot, void (*destroy)(BoxHeader*) noexcept) noexcept;
  // Gives back the slot of a box that could not be attached.
  void unrecord_box(void* slot) noexcept { boxes_.release(slot); }

  // The calls of this environment that are running (a call may enter
  // JavaScript, which may call again), and the boxes they read through
  // slot numbers. A call's pins end with it (leave_call with the count
  // at its start); the end of the outermost frees the boxes whose freeing
  // waited.
  void enter_call() noexcept { ++calls_; }
  std::size_t pins() const noexcept { return pinned_.size(); }
  void pin_box(const BoxHeader* box) { pinned_.push_back(box); }
  void leave_call(std::size_t pins) noexcept {
    pinned_.resize(pins);
    if (--calls_ == 0 && !deferred_.empty()) free_deferred();
  }

  // Counts the native bytes of a box just attached, and tells the engine
  // the change since its last report once that has grown past a step
  // either way (one call per many boxes).
  void report_box_bytes(napi_env env, std::size_t bytes) noexcept;

 private:
  Environment() = default;
  static void environment_closed(napi_env, void* data, void*);
  void free_deferred() noexcept;

  std::unordered_map<std::string_view, napi_ref> constructors_;
  mutable std::array<std::pair<const ClassInfo*, napi_ref>, 4> recent_constructors_{};
  mutable std::size_t next_recent_ = 0;
  napi_ref failure_marker_ = nullptr;
  BoxSlots boxes_;
  unsigned calls_ = 0;
  std::vector<const BoxHeader*> pinned_;
  std::vector<std::pair<void (*)(BoxHeader*) noexcept, BoxHeader*>> deferred_;
  // Bytes attached less bytes freed since the last report.
  std::int64_t unreported_bytes_ = 0;
  bool closed_ = false;
};

}  // namespace quorvane_node
