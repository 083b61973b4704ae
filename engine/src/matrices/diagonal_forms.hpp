#pragma once
// The identity, zero, diagonal and scalar forms: diagonal by their
// structure, so that products, inverses and eigenvalues are read from
// their payload element by element.
#include "core/matrix.hpp"

namespace quorvane::inline matrices {

inline bool is_diagonal_form(const Matrix& m) {
  switch (m.form()) {
    case MatrixForm::Identity:
    case MatrixForm::Zero:
    case MatrixForm::Diagonal:
    case MatrixForm::Scalar: return true;
    default: return false;
  }
}

}  // namespace quorvane::matrices
