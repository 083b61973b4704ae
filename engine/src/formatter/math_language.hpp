#pragma once
#include <cstdint>
#include <string_view>

namespace quorvane::inline formatter {

// The output languages. Simple and Human both name plain text.
enum class MathLanguage : std::uint8_t { LaTeX, Wolfram, Simple, Human, Json, Markdown };

// "latex", "wolfram", "human" (Simple and Human), "json", "markdown".
std::string_view as_str(MathLanguage language) noexcept;
// The enumerator's own name ("LaTeX", "Simple", ...).
std::string_view math_language_name(MathLanguage language) noexcept;

}  // namespace quorvane::formatter
