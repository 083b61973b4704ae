#pragma once
// ICU's full lower-case mapping of one code point alone (no context, root
// locale): what the tables record, and what the tests compare them with.
#include <unicode/ustring.h>
#include <unicode/utf16.h>

#include <vector>

inline std::vector<UChar32> icu_full_lower_case(UChar32 c) {
  UChar source[2];
  int32_t length = 0;
  U16_APPEND_UNSAFE(source, length, c);
  UChar lower[16];
  UErrorCode status = U_ZERO_ERROR;
  const int32_t n = u_strToLower(lower, 16, source, length, "", &status);
  std::vector<UChar32> out;
  for (int32_t i = 0; U_SUCCESS(status) && i < n;) {
    UChar32 d;
    U16_NEXT(lower, i, n, d);
    out.push_back(d);
  }
  return out;
}
