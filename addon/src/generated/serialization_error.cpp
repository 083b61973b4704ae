// The JavaScript class SerializationError: the serializer error. No constructor.
#include "conversions/parser_wrappers.hpp"
#include "conversions/value_wrappers.hpp"
#include "runtime/declare.hpp"

namespace quorvane_node::generated::serialization_error {
namespace {

const ClassRegistration registration{JsSerializationError::info, with_clone_member<JsSerializationError>({})};

}  // namespace
}  // namespace quorvane_node::generated::serialization_error
