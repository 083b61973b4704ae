#include "core/decimal_text.hpp"

namespace quorvane::inline core::detail {

void DecimalText::append(const mpz_class& v, std::string& out) const {
  if (mpz_size(v.get_mpz_t()) < kKeptFromLimbs) {
    out += v.get_str();
    return;
  }
  const std::string* kept = text_.load(std::memory_order_acquire);
  if (kept == nullptr) {
    // Threads that meet here write the text each; the first kept wins.
    const auto* written = new std::string(v.get_str());
    if (text_.compare_exchange_strong(kept, written, std::memory_order_acq_rel)) {
      kept = written;
    } else {
      delete written;
    }
  }
  out += *kept;
}

}  // namespace quorvane::core::detail
