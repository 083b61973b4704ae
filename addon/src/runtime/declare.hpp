#pragma once
// One-line declarations of class members and free functions. Each template
// turns a native function into a Node-API callback that reads exactly the
// declared arguments, converts them left to right, fails on the first
// failure before any engine work, calls the function and converts its
// result:
//
//   method<W, &add>("add", "other")      instance method: the first
//                                        parameter is the receiver (or
//                                        a const member function)
//   static_method<&pi>("pi")             static method
//   shared_form_method<&equals>("equals")
//   shared_form_static_method<&f>("f")   the same for functions that work
//                                        on the shared form of their
//                                        expressions (runtime/shared_form)
//   constructor<JsSymbol, &make>("name") class constructor
//   ExportRegistration r{"sin", "sin", &function<&sin_node>, "x"};
//
// The last text names the parameters scripts pass, separated by ", "
// (runtime/registry.hpp); a function without parameters leaves it out.
//
// Each also records the TypeScript types of its parameters and result, as
// its conversions name them (runtime/type_table.hpp).
//
// A callback returns its result, or the failure marker with the error
// (runtime/js_error.hpp); the functions of the JavaScript layer call it and
// throw that error. They pass the receiver of an instance method, and the
// object being constructed, as the first argument; each argument but the
// constructed object followed by its slot number (the number that the
// layer keeps beside each object whose box it saw attached, or undefined:
// runtime/wrap.hpp); and where the result is one value of a class, an
// object of that class made for it, after the declared arguments
// (result_is_prepared in runtime/convert.hpp), whose slot number the call
// returns in place of the object. A constructor returns the slot number of
// the object it filled.
#include <node_api.h>

#include <exception>
#include <functional>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/scoped_thread_flag.hpp"
#include "runtime/convert.hpp"
#include "runtime/registry.hpp"
#include "runtime/shared_form.hpp"
#include "runtime/type_table.hpp"

namespace quorvane_node {

namespace detail {

template <class F>
struct Signature;
template <class R, class... A>
struct Signature<R (*)(A...)> {
  using Result = R;
  using Args = std::tuple<std::decay_t<A>...>;
  static constexpr std::size_t arity = sizeof...(A);
};
template <class R, class... A>
struct Signature<R (*)(A...) noexcept> : Signature<R (*)(A...)> {};
// A const member function reads as a free function whose first parameter
// is the object.
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const> : Signature<R (*)(const C&, A...)> {};
template <class R, class C, class... A>
struct Signature<R (C::*)(A...) const noexcept> : Signature<R (*)(const C&, A...)> {};

template <class T>
using Stored = typename FromJs<T>::Stored;

// One declared argument: the value, with the slot number the JavaScript
// layer passes after it, which only class arguments read.
template <class T>
JsResult<Stored<T>> read_argument(napi_env env, const napi_value* pair) {
  if constexpr (requires { FromJs<T>::read(env, pair[0], pair[1]); }) {
    return FromJs<T>::read(env, pair[0], pair[1]);
  } else {
    return FromJs<T>::read(env, pair[0]);
  }
}

// Reads the arguments into `stored`, left to right, from their pairs in
// `argv`; the first failure is returned and nothing after it is read.
template <class... A, std::size_t... I>
std::optional<JsError> read_arguments(napi_env env, const napi_value* argv, std::tuple<Stored<A>...>& stored,
                                      std::index_sequence<I...>) {
  std::optional<JsError> failure;
  [[maybe_unused]] auto read_one = [&](auto index) {
    constexpr std::size_t i = decltype(index)::value;
    using T = std::tuple_element_t<i, std::tuple<A...>>;
    auto value = read_argument<T>(env, argv + 2 * i);
    if (!value) {
      failure = std::move(value).error();
      return false;
    }
    std::get<i>(stored) = std::move(value).value();
    return true;
  };
  (void)(read_one(std::integral_constant<std::size_t, I>{}) && ...);
  return failure;
}

// The result converted, into the object that the JavaScript layer made
// for it where the result type names a class (result_is_prepared).
template <class R>
JsResult<napi_value> make_result(napi_env env, R value, napi_value into) {
  if constexpr (result_is_prepared<R>()) {
    return ToJs<R>::make(env, std::move(value), into);
  } else {
    return ToJs<R>::make(env, std::move(value));
  }
}

template <auto Fn, class Receiver, class... A, std::size_t... I>
JsResult<napi_value> call_with(napi_env env, Receiver* receiver, const napi_value* argv, napi_value into,
                               std::index_sequence<I...> seq) {
  std::tuple<Stored<A>...> stored;
  if (auto failure = read_arguments<A...>(env, argv, stored, seq)) return *failure;
  using R = typename Signature<decltype(Fn)>::Result;
  if constexpr (std::is_void_v<R>) {
    if constexpr (std::is_void_v<Receiver>) {
      Fn(FromJs<A>::get(std::get<I>(stored))...);
    } else {
      std::invoke(Fn, *receiver, FromJs<A>::get(std::get<I>(stored))...);
    }
    return ToJs<std::monostate>::make(env, {});
  } else if constexpr (std::is_void_v<Receiver>) {
    return make_result<std::decay_t<R>>(env, Fn(FromJs<A>::get(std::get<I>(stored))...), into);
  } else {
    return make_result<std::decay_t<R>>(env, std::invoke(Fn, *receiver, FromJs<A>::get(std::get<I>(stored))...),
                                        into);
  }
}

// The class of the object the JavaScript layer passes for Fn's result, or
// nullptr; and the number of such arguments, after the declared ones.
template <auto Fn>
inline constexpr const ClassInfo* result_class_of =
    prepared_class<std::decay_t<typename Signature<decltype(Fn)>::Result>>();
template <auto Fn>
inline constexpr std::size_t prepared_slots =
    result_is_prepared<std::decay_t<typename Signature<decltype(Fn)>::Result>>() ? 1 : 0;

// A running call of the environment (Environment::enter_call), for a
// callback that reads boxes through slot numbers: its receiver or a
// declared argument is of a class. Other callbacks pin no box and skip it.
template <bool ReadsSlots>
class CallScope {
 public:
  explicit CallScope(napi_env env) noexcept : environment_(Environment::of(env)) {
    if (environment_ != nullptr) {
      environment_->enter_call();
      pins_ = environment_->pins();
    }
  }
  CallScope(const CallScope&) = delete;
  CallScope& operator=(const CallScope&) = delete;
  ~CallScope() {
    if (environment_ != nullptr) environment_->leave_call(pins_);
  }

 private:
  Environment* environment_;
  std::size_t pins_ = 0;
};
template <>
class CallScope<false> {
 public:
  explicit CallScope(napi_env) noexcept {}
};

template <class Args>
struct ReadsSlots;
template <class... A>
struct ReadsSlots<std::tuple<A...>> : std::bool_constant<(HasWrapper<A>::value || ...)> {};

// Engine code may throw (allocation failures above all); nothing may
// unwind into the host. An exception left pending by a Node-API call whose
// failure was not reported is the call's error too.
template <bool ReadsSlots, class Body>
napi_value guarded(napi_env env, Body&& body) {
  CallScope<ReadsSlots> call(env);
  try {
    JsResult<napi_value> result = body();
    if (!result) return return_error(env, result.error());
    if (napi_value pending = take_pending_exception(env)) {
      return return_error(env, JsError{napi_pending_exception, {}, pending});
    }
    return *result;
  } catch (const std::bad_alloc&) {
    return return_error(env, generic_failure("Out of memory"));
  } catch (const std::exception& e) {
    return return_error(env, generic_failure(e.what()));
  }
}

inline std::optional<JsError> read_call(napi_env env, napi_callback_info info, std::size_t argc, napi_value* argv) {
  std::size_t given = argc;
  if (napi_status s = NAPI.napi_get_cb_info(env, info, &given, argv, nullptr, nullptr); s != napi_ok) {
    return JsError{s, std::string(kCallSetupMessage)};
  }
  return std::nullopt;
}

// The object a constructor attaches its value to: undefined when the class
// was called without new.
inline JsResult<napi_value> construct_target(napi_env env, napi_value target) {
  napi_valuetype type;
  if (napi_status s = NAPI.napi_typeof(env, target, &type); s != napi_ok) {
    return JsError{s, std::string(kCallSetupMessage)};
  }
  if (type == napi_undefined) return invalid_arg("Class constructors cannot be invoked without 'new'");
  return target;
}

template <class Tuple>
struct Unpack;
template <class First, class... Rest>
struct Unpack<std::tuple<First, Rest...>> {
  using Receiver = First;
  template <auto Fn, class Self>
  static JsResult<napi_value> instance(napi_env env, Self* self, const napi_value* argv, napi_value into) {
    return call_with<Fn, Self, Rest...>(env, self, argv, into, std::index_sequence_for<Rest...>{});
  }
};
template <class... A>
struct Free {
  template <auto Fn>
  static JsResult<napi_value> call(napi_env env, const napi_value* argv, napi_value into) {
    return call_with<Fn, void, A...>(env, nullptr, argv, into, std::index_sequence_for<A...>{});
  }
};
template <class Tuple>
struct FreeOf;
template <class... A>
struct FreeOf<std::tuple<A...>> : Free<A...> {};

// The types of Fn's parameters from the Skip-th on (past the receiver of
// an instance method) and of its result.
template <auto Fn, std::size_t Skip>
std::string types_of() {
  using Sig = Signature<decltype(Fn)>;
  using R = typename Sig::Result;
  std::vector<std::string> parameters;
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (parameters.push_back(FromJs<std::tuple_element_t<I + Skip, typename Sig::Args>>::type()), ...);
  }(std::make_index_sequence<Sig::arity - Skip>{});
  if constexpr (std::is_void_v<R>) {
    return signature_json(parameters, "void", "");
  } else {
    using Made = ToJs<std::decay_t<R>>;
    if constexpr (requires { Made::codes(); }) {
      return signature_json(parameters, Made::type(), Made::codes());
    } else {
      return signature_json(parameters, Made::type(), "");
    }
  }
}

}  // namespace detail

// A callback that reads no call information at all (argumentless
// functions ignore whatever they are given) or exactly its parameters,
// and after them the object made for its result where it has one.
template <auto Fn, bool SharedForm>
napi_value function_callback(napi_env env, napi_callback_info info) {
  using Sig = detail::Signature<decltype(Fn)>;
  constexpr std::size_t kRead = 2 * Sig::arity + detail::prepared_slots<Fn>;
  return detail::guarded<detail::ReadsSlots<typename Sig::Args>::value>(env, [&]() -> JsResult<napi_value> {
    quorvane::ScopedThreadValue<bool> shared_form(shared_form_mark(), SharedForm);
    napi_value argv[kRead > 0 ? kRead : 1];
    if constexpr (kRead > 0) {
      if (auto failure = detail::read_call(env, info, kRead, argv)) return *failure;
    }
    napi_value into = nullptr;
    if constexpr (detail::prepared_slots<Fn> > 0) into = argv[2 * Sig::arity];
    return detail::FreeOf<typename Sig::Args>::template call<Fn>(env, argv, into);
  });
}

template <auto Fn, bool SharedForm = false>
inline constexpr Callback function{&function_callback<Fn, SharedForm>, detail::Signature<decltype(Fn)>::arity,
                                   &detail::types_of<Fn, 0>, detail::result_class_of<Fn>};

// An instance method of the wrapper W: the receiver is the first parameter
// of Fn and the first argument of the call.
template <class W, auto Fn, bool SharedForm = false>
napi_value instance_callback(napi_env env, napi_callback_info info) {
  using Sig = detail::Signature<decltype(Fn)>;
  constexpr std::size_t kRead = 2 * Sig::arity + detail::prepared_slots<Fn>;
  return detail::guarded<true>(env, [&]() -> JsResult<napi_value> {
    quorvane::ScopedThreadValue<bool> shared_form(shared_form_mark(), SharedForm);
    napi_value argv[kRead];
    if (auto failure = detail::read_call(env, info, kRead, argv)) return *failure;
    auto receiver = unwrap_receiver<W>(env, argv[0], argv[1]);
    if (!receiver) return std::move(receiver).error();
    napi_value into = nullptr;
    if constexpr (detail::prepared_slots<Fn> > 0) into = argv[2 * Sig::arity];
    return detail::Unpack<typename Sig::Args>::template instance<Fn>(env, *receiver, argv + 2, into);
  });
}

// A constructor: its first argument is the object that new made, to which
// it attaches the value built from the others.
template <class W, auto Fn>
napi_value constructor_callback(napi_env env, napi_callback_info info) {
  using Sig = detail::Signature<decltype(Fn)>;
  return detail::guarded<detail::ReadsSlots<typename Sig::Args>::value>(env, [&]() -> JsResult<napi_value> {
    quorvane::ScopedThreadValue<bool> shared_form(shared_form_mark(), false);
    napi_value argv[2 * Sig::arity + 1];
    if (auto failure = detail::read_call(env, info, 2 * Sig::arity + 1, argv)) return *failure;
    // Called as a plain function, the class wraps nothing: `this` is
    // whatever the caller chose (the global object, another instance).
    auto self = detail::construct_target(env, argv[0]);
    if (!self) return std::move(self).error();
    using Args = typename Sig::Args;
    return [&]<std::size_t... I>(std::index_sequence<I...>) -> JsResult<napi_value> {
      std::tuple<detail::Stored<std::tuple_element_t<I, Args>>...> stored;
      if (auto failure = detail::read_arguments<std::tuple_element_t<I, Args>...>(env, argv + 1, stored,
                                                                                  std::index_sequence<I...>{})) {
        return *failure;
      }
      return attach_to_this<W>(env, *self, Fn(FromJs<std::tuple_element_t<I, Args>>::get(std::get<I>(stored))...));
    }(std::make_index_sequence<Sig::arity>{});
  });
}

constexpr napi_property_attributes kInstanceAttributes =
    static_cast<napi_property_attributes>(napi_writable | napi_enumerable | napi_configurable);

// The arity of an instance method and of a constructor counts the receiver
// and the constructed object.
template <class W, auto Fn, bool SharedForm = false>
MemberEntry method(std::string_view js_name, ParameterNames parameters = {}) {
  constexpr unsigned arity = detail::Signature<decltype(Fn)>::arity;
  return MemberEntry{js_name,
                     Callback{&instance_callback<W, Fn, SharedForm>, arity, &detail::types_of<Fn, 1>,
                              detail::result_class_of<Fn>},
                     kInstanceAttributes, false, parameters};
}

template <auto Fn, bool SharedForm = false>
MemberEntry static_method(std::string_view js_name, ParameterNames parameters = {}) {
  return MemberEntry{js_name, function<Fn, SharedForm>, napi_static, false, parameters};
}

template <class W, auto Fn>
MemberEntry shared_form_method(std::string_view js_name, ParameterNames parameters = {}) {
  return method<W, Fn, true>(js_name, parameters);
}

template <auto Fn>
MemberEntry shared_form_static_method(std::string_view js_name, ParameterNames parameters = {}) {
  return static_method<Fn, true>(js_name, parameters);
}

template <class W, auto Fn>
MemberEntry constructor(ParameterNames parameters = {}) {
  constexpr unsigned arity = detail::Signature<decltype(Fn)>::arity + 1;
  return MemberEntry{"constructor", Callback{&constructor_callback<W, Fn>, arity, &detail::types_of<Fn, 0>},
                     kInstanceAttributes, true, parameters};
}

template <class Value>
Value default_value() {
  return Value{};
}

// A constructor without arguments that builds a default value.
template <class W>
MemberEntry default_constructor() {
  return constructor<W, &default_value<typename W::Value>>();
}

}  // namespace quorvane_node
