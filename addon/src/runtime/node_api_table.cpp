/*
 * Fills a process-wide table of Node-API function pointers: compile-time stubs stand in first,
 * then addresses looked up in the host process replace them. One macro list drives the name
 * strings, the stubs and the lookups, so the three stay in step.
 */
#include "runtime/node_api_table.hpp"

#include <dlfcn.h>

#include <cstdio>
#include <mutex>

namespace quorvane_node {
namespace {

template <class F, const char* Name>
struct Placeholder;

template <class... Args, const char* Name>
struct Placeholder<napi_status (*)(Args...), Name> {
  static napi_status call(Args...) {
    std::fprintf(stderr, "Node-API symbol %s has not been loaded\n", Name);
    return napi_generic_failure;
  }
};

// A string literal cannot be a template argument, so each name gets a constexpr array whose
// address can be one.
#define QUORVANE_NODE_API_NAME(name) constexpr char name##_text[] = #name;
QUORVANE_NODE_API_FUNCTIONS(QUORVANE_NODE_API_NAME)
#undef QUORVANE_NODE_API_NAME

}  // namespace

// constinit has the stubs in place before any dynamic initialiser runs.
constinit NodeApiTable NAPI = {
#define QUORVANE_NODE_API_PLACEHOLDER(name) &Placeholder<decltype(&::name), name##_text>::call,
    QUORVANE_NODE_API_FUNCTIONS(QUORVANE_NODE_API_PLACEHOLDER)
#undef QUORVANE_NODE_API_PLACEHOLDER
};

void resolve_node_api() {
  // Worker threads load the module again; the table is filled once.
  static std::once_flag resolved;
  std::call_once(resolved, [] {
    void* host = dlopen(nullptr, RTLD_LAZY);
    if (host == nullptr) return;
#define QUORVANE_NODE_API_RESOLVE(name)                       \
  if (void* found = dlsym(host, #name); found != nullptr) {   \
    NAPI.name = reinterpret_cast<decltype(&::name)>(found);  \
  }
    QUORVANE_NODE_API_FUNCTIONS(QUORVANE_NODE_API_RESOLVE)
#undef QUORVANE_NODE_API_RESOLVE
  });
}

}  // namespace quorvane_node
