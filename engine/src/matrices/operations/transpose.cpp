#include "matrices/operations/element_steps.hpp"

namespace quorvane::inline matrices {

namespace {

using u64 = std::uint64_t;

// The packed list of the transposed triangle: the source triangle read
// column by column. Sizes 1 and 2 keep the list as it is.
template <class Target, class Source>
Matrix transposed_triangle(const Matrix& source, const Source& data) {
  const u64 n = data.size;
  if (n <= 2) return Matrix(Target{n, data.elements});
  if (static_cast<unsigned __int128>(n) * (n + 1) / 2 > kMaxDenseMatrixElements) return source;  // kept as it is
  std::vector<Expression> elements;
  elements.reserve(n * (n + 1) / 2);
  if constexpr (std::is_same_v<Source, UpperTriangularMatrixData>) {
    for (u64 c = 0; c < n; ++c)
      for (u64 r = 0; r <= c; ++r) elements.push_back(source.get_element(r, c));
  } else {
    for (u64 c = 0; c < n; ++c)
      for (u64 r = c; r < n; ++r) elements.push_back(source.get_element(r, c));
  }
  return Matrix(Target{n, std::move(elements)});
}

}  // namespace

}  // namespace quorvane::matrices

// Members of Matrix, declared with the value type in core.
namespace quorvane::inline core {

Matrix Matrix::transpose() const {
  switch (form()) {
    case MatrixForm::Identity:
    case MatrixForm::Diagonal:
    case MatrixForm::Scalar:
    case MatrixForm::Symmetric: return *this;
    case MatrixForm::Zero: {
      const auto& z = *get_if<ZeroMatrixData>();
      return Matrix(ZeroMatrixData{z.cols, z.rows});
    }
    case MatrixForm::UpperTriangular:
      return transposed_triangle<LowerTriangularMatrixData>(*this, *get_if<UpperTriangularMatrixData>());
    case MatrixForm::LowerTriangular:
      return transposed_triangle<UpperTriangularMatrixData>(*this, *get_if<LowerTriangularMatrixData>());
    case MatrixForm::Dense:
    case MatrixForm::Permutation: break;
  }
  const auto [rows, cols] = dimensions();
  if (!dense_copy_fits(rows, cols)) return *this;
  return dense_of_shape(cols, rows, [&](u64 i, u64 j) { return get_element(j, i); }).optimize();
}

}  // namespace quorvane::core
