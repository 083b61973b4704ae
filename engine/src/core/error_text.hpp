#pragma once
// An error that is nothing but a sentence. Its debug text is the sentence
// in double quotes, escaped as every quoted debug text is.
#include <string>

#include "core/quoted_text.hpp"

namespace quorvane {

struct ErrorText {
  std::string text;

  std::string fmt_debug() const {
    std::string out;
    append_quoted(out, text);
    return out;
  }
  bool operator==(const ErrorText&) const = default;
};

}  // namespace quorvane
