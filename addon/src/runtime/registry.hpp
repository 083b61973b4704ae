#pragma once
// The registration tables that load-time initialisers fill: the ordered
// export table of free functions and the class table of method
// descriptors.
#include <node_api.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/class_info.hpp"
#include "runtime/js_error.hpp"

namespace quorvane_node {

// Names are string literals: Node-API receives them as NUL-terminated
// texts.
//
// A callback with the number of arguments it reads: the declared
// parameters, after the receiver of an instance method or the object of a
// constructor, which come first (see runtime/declare.hpp); and the
// TypeScript types of the parameters scripts pass and of the result, as a
// JSON object (runtime/type_table.hpp).
//
// A callback whose result is one value of a class names that class in
// `result_class`: the JavaScript layer passes it an object of the class,
// made before the call, after the declared arguments (runtime/declare.hpp).
struct Callback {
  napi_callback callback;
  unsigned arity;
  std::string (*types)();
  const ClassInfo* result_class = nullptr;
};

// The names of a callback's parameters as scripts see them, in order and
// separated by ", " ("rows, cols, data"); empty for none. The declarations
// give each parameter its name from here.
using ParameterNames = std::string_view;

// One free function: its JavaScript name, the native name used in the
// registration failure, its callback and the names of its parameters.
struct ExportEntry {
  std::string_view js_name;
  std::string_view native_name;
  Callback callback;
  ParameterNames parameters;
};

// One class member. Instance methods are writable, enumerable and
// configurable; static methods carry only napi_static.
struct MemberEntry {
  std::string_view js_name;
  Callback callback;
  napi_property_attributes attributes;
  bool is_constructor;
  ParameterNames parameters = {};
};

struct ClassEntry {
  const ClassInfo* info;
  std::vector<MemberEntry> members;  // ascending byte order of the names
};

// Load-time registrations. Each constructor appends to its table.
struct ExportRegistration {
  ExportRegistration(std::string_view js_name, std::string_view native_name, const Callback* callback,
                     ParameterNames parameters = {});
};
struct ClassRegistration {
  ClassRegistration(const ClassInfo& info, std::vector<MemberEntry> members);
};

// Snapshots read under the tables' read locks by the module entry.
std::vector<ExportEntry> export_table_snapshot();
std::vector<ClassEntry> class_table_snapshot();

}  // namespace quorvane_node
