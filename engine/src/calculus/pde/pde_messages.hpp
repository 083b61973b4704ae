#pragma once
// The fixed explanation texts about PDEs, one per PdeMessageVariant.
#include <optional>
#include <string_view>

#include "calculus/pde/pde_message_key.hpp"

namespace quorvane::inline calculus {

// The text of the key's variant; nothing for a number without a text.
std::optional<std::string_view> get_pde_message(PdeMessageKey key) noexcept;

}  // namespace quorvane::calculus
