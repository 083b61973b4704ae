/*
 * Collects named values and puts them into a registered template to make a step. The values are
 * stored until build looks up the key and passes the template's content through fill_placeholders.
 */
#include "educational/message_builder.hpp"

#include "educational/message_registry.hpp"

namespace quorvane::inline educational {

MessageBuilder& MessageBuilder::with_substitution(std::string_view name, std::string_view value) & {
  substitutions_.insert_or_assign(std::string(name), std::string(value));
  return *this;
}

MessageBuilder&& MessageBuilder::with_substitution(std::string_view name, std::string_view value) && {
  // Inside the body the object is an lvalue, so this calls the & overload and does not recurse.
  return std::move(with_substitution(name, value));
}

std::string fill_placeholders(std::string_view text,
                              const std::map<std::string, std::string, std::less<>>& substitutions) {
  std::string out;
  out.reserve(text.size());
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t open = text.find('{', pos);
    if (open == std::string_view::npos) break;
    out.append(text, pos, open - pos);
    // The name runs to the next "}" and holds no "{": "{{x}" keeps its
    // first brace and fills "{x}".
    const std::size_t close = text.find_first_of("{}", open + 1);
    if (close != std::string_view::npos && text[close] == '}') {
      // The map's transparent comparison finds the name as a string_view without building a
      // string.
      if (const auto it = substitutions.find(text.substr(open + 1, close - open - 1)); it != substitutions.end()) {
        out += it->second;
        pos = close + 1;
        continue;
      }
    }
    // Only the brace is copied and the scan resumes right after it, so a later "{" can still open
    // a placeholder.
    out += '{';
    pos = open + 1;
  }
  out.append(text, pos);
  return out;
}

std::optional<Step> MessageBuilder::build() const {
  const MessageTemplate* found = find_message(key_);
  if (found == nullptr) return std::nullopt;
  return Step(std::string(found->title), fill_placeholders(found->content, substitutions_));
}

}  // namespace quorvane::educational
