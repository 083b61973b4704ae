#pragma once
// The registration tables that load-time initialisers fill: the ordered
// export table of free functions and the class table of method
// descriptors, plus the per-thread factory flag.
#include <node_api.h>

#include <string_view>
#include <vector>

#include "runtime/class_info.hpp"
#include "runtime/js_error.hpp"

namespace quorvane_node {

// Names are string literals: Node-API receives them as NUL-terminated
// texts.
//
// One free function: its JavaScript name, the native name used in the
// registration failure, and its callback.
struct ExportEntry {
  std::string_view js_name;
  std::string_view native_name;
  napi_callback callback;
};

// One class member. Instance methods are writable, enumerable and
// configurable; static methods carry only napi_static.
struct MemberEntry {
  std::string_view js_name;
  napi_callback callback;
  napi_property_attributes attributes;
  bool is_constructor;
};

struct ClassEntry {
  const ClassInfo* info;
  std::vector<MemberEntry> members;  // ascending byte order of the names
};

// Load-time registrations. Each constructor appends to its table.
struct ExportRegistration {
  ExportRegistration(std::string_view js_name, std::string_view native_name, napi_callback callback);
};
struct ClassRegistration {
  ClassRegistration(const ClassInfo& info, std::vector<MemberEntry> members);
};

// Snapshots read under the tables' read locks by the module entry.
std::vector<ExportEntry> export_table_snapshot();
std::vector<ClassEntry> class_table_snapshot();

// Set while a native value is being wrapped into a new instance.
bool factory_flag() noexcept;
void set_factory_flag(bool on) noexcept;

}  // namespace quorvane_node
