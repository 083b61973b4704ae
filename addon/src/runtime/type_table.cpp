/*
 * Builds one JSON text that describes the registered functions and classes, and returns it to the
 * script as a string. describe_types takes a snapshot of each registry table and writes its
 * entries by splicing: described puts the parameter names at the front of the object
 * callback.types() gives, and named puts the name and extra fields before those. The text is
 * joined by hand, so each helper must leave its commas and braces balanced.
 */
#include "runtime/type_table.hpp"

#include "runtime/node_api_table.hpp"
#include "runtime/registry.hpp"

namespace quorvane_node {
namespace {

// Only quotes and backslashes are escaped, so the text must hold no control characters.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// The callback's description with the names of its parameters added.
std::string described(const Callback& callback, ParameterNames parameters) {
  // substr(1) drops the opening brace of the types object, which must therefore be non-empty text
  // starting with that brace and hold at least one field.
  return "{\"names\":" + quoted(parameters) + "," + callback.types().substr(1);
}

// The description with the name (and the static flag) put first:
// `{"names"…}` becomes `{"name":…,"names"…}`.
std::string named(std::string_view name, const Callback& callback, ParameterNames parameters,
                  std::string_view more = "") {
  // `more` brings its own leading comma, as in `,"static":true`.
  return "{\"name\":" + quoted(name) + std::string(more) + "," + described(callback, parameters).substr(1);
}

// The names of the other entries whose callback is this one's: one native
// function registered under several names, as a JSON array.
template <class Entry>
std::string twins(const std::vector<Entry>& entries, const Entry& self) {
  std::string out;
  for (const Entry& other : entries) {
    // An entry recognises itself by its JavaScript name, so that name is left out of its own list.
    if (other.callback.callback == self.callback.callback && other.js_name != self.js_name) {
      out += (out.empty() ? "" : ",") + quoted(other.js_name);
    }
  }
  return ",\"same\":[" + out + "]";
}

}  // namespace

// One parameter "number", result "string" and codes "n" give
// `{"parameters":["number"],"result":"string","codes":"n"}`.
std::string signature_json(const std::vector<std::string>& parameters, const std::string& result,
                           std::string_view codes) {
  std::string out = "{\"parameters\":[";
  for (std::size_t i = 0; i < parameters.size(); ++i) out += (i ? "," : "") + quoted(parameters[i]);
  return out + "],\"result\":" + quoted(result) + ",\"codes\":" + quoted(codes) + "}";
}

napi_value describe_types(napi_env env, napi_callback_info) {
  std::string out = "{\"functions\":[";
  bool first = true;
  // One snapshot serves both the loop and twins, so both see the same entries.
  const std::vector<ExportEntry> exports = export_table_snapshot();
  for (const ExportEntry& entry : exports) {
    out += (first ? "" : ",") + named(entry.js_name, entry.callback, entry.parameters, twins(exports, entry));
    first = false;
  }
  out += "],\"classes\":[";
  first = true;
  for (const ClassEntry& entry : class_table_snapshot()) {
    std::string constructor = "null", members;
    for (const MemberEntry& member : entry.members) {
      if (member.is_constructor) {
        // The first constructor registered is the class's.
        if (constructor == "null") constructor = described(member.callback, member.parameters);
        continue;
      }
      const bool is_static = (member.attributes & napi_static) != 0;
      members += (members.empty() ? "" : ",") +
                 named(member.js_name, member.callback, member.parameters,
                       (is_static ? ",\"static\":true" : ",\"static\":false") + twins(entry.members, member));
    }
    out += (first ? "{\"name\":" : ",{\"name\":") + quoted(entry.info->js_name) + ",\"constructor\":" + constructor +
           ",\"members\":[" + members + "]}";
    first = false;
  }
  out += "]}";
  // If the string cannot be created, this stays null, which Node-API hands to the script as
  // undefined.
  napi_value text = nullptr;
  NAPI.napi_create_string_utf8(env, out.data(), out.size(), &text);
  return text;
}

}  // namespace quorvane_node
