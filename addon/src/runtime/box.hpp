#pragma once
// The box that a wrapped object owns: the native value after a header that
// names its class. The header is read only once the object's native
// pointer is known to be one of this environment's slots
// (Environment::box_at), never on the word of the object alone.
#include <cstddef>
#include <cstdint>

#include "runtime/class_info.hpp"

namespace quorvane_node {

struct BoxHeader {
  const ClassInfo* info;
  // The native memory reported to the JavaScript engine for this box, given
  // back when the box is freed.
  std::size_t reported_bytes;
  // What the class's argument check reads of the value (W::check_facts),
  // taken when the box is made, so that a check reads the box alone and
  // not the memory behind the value; 0 for classes that record none.
  std::uint64_t check_facts;
};

template <class Value>
struct Box : BoxHeader {
  Value value;
};

}  // namespace quorvane_node
