/*
 * Collects the functions and classes that registration objects announce from their constructors,
 * and hands out copies. Each table has its own lock: registrations append under the exclusive lock
 * and snapshots copy under the shared one, so callers walk their copy without holding it.
 */
#include "runtime/registry.hpp"

#include <algorithm>
#include <map>
#include <mutex>
#include <shared_mutex>

namespace quorvane_node {
namespace {

struct ExportTable {
  std::shared_mutex lock;
  std::vector<ExportEntry> entries;
};

struct ClassTable {
  std::shared_mutex lock;
  std::map<const ClassInfo*, ClassEntry> classes;
};

// Built on first use, so initialisers in any order find it ready, and never deleted, so it
// outlives static destructors.
ExportTable& export_table() {
  static ExportTable* table = new ExportTable();
  return *table;
}

ClassTable& class_table() {
  static ClassTable* table = new ClassTable();
  return *table;
}

}  // namespace

ExportRegistration::ExportRegistration(std::string_view js_name, std::string_view native_name, const Callback* callback,
                                       ParameterNames parameters) {
  auto& table = export_table();
  std::unique_lock guard(table.lock);
  // The callback is copied, but the names stay views, so their text must outlive the table.
  table.entries.push_back(ExportEntry{js_name, native_name, *callback, parameters});
}

ClassRegistration::ClassRegistration(const ClassInfo& info, std::vector<MemberEntry> members) {
  std::sort(members.begin(), members.end(), [](const MemberEntry& a, const MemberEntry& b) { return a.js_name < b.js_name; });
  auto& table = class_table();
  std::unique_lock guard(table.lock);
  // Classes are keyed by the address of their ClassInfo; a repeated registration finds the
  // existing entry and adds to it.
  auto [it, fresh] = table.classes.try_emplace(&info, ClassEntry{&info, {}});
  auto& list = it->second.members;
  list.insert(list.end(), members.begin(), members.end());
}

std::vector<ExportEntry> export_table_snapshot() {
  auto& table = export_table();
  std::shared_lock guard(table.lock);
  return table.entries;
}

std::vector<ClassEntry> class_table_snapshot() {
  auto& table = class_table();
  std::shared_lock guard(table.lock);
  std::vector<ClassEntry> out;
  // Classes come out in address order, not by name.
  for (const auto& [info, entry] : table.classes) out.push_back(entry);
  return out;
}

}  // namespace quorvane_node
