/*
 * Maps an output language to fixed text through two switches, one giving a lowercase name that two
 * languages share and one giving a distinct name per enumerator.
 */
#include "formatter/math_language.hpp"

namespace quorvane::inline formatter {

std::string_view as_str(MathLanguage language) noexcept {
  switch (language) {
    case MathLanguage::LaTeX: return "latex";
    case MathLanguage::Wolfram: return "wolfram";
    case MathLanguage::Simple:
    case MathLanguage::Human: return "human";
    case MathLanguage::Json: return "json";
    case MathLanguage::Markdown: return "markdown";
  }
  // Reached only for a value outside the enumerators, since each case above returns.
  return "latex";
}

std::string_view math_language_name(MathLanguage language) noexcept {
  switch (language) {
    case MathLanguage::LaTeX: return "LaTeX";
    case MathLanguage::Wolfram: return "Wolfram";
    case MathLanguage::Simple: return "Simple";
    case MathLanguage::Human: return "Human";
    case MathLanguage::Json: return "Json";
    case MathLanguage::Markdown: return "Markdown";
  }
  return "LaTeX";
}

}  // namespace quorvane::formatter
