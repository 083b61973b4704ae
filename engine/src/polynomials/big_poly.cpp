/*
 * Turns expression trees into dense vectors of exact rationals, does arithmetic on them and turns
 * them back into expressions. Reader walks the tree bottom-up, multiplying out as it goes, and
 * stops at the first node that is no polynomial or passes a bound. The vectors hold the constant
 * first and no trailing zero, so the zero polynomial is the empty vector; the degree, the zero
 * tests and the division all rely on that, and code that may leave a zero on top has to trim.
 */
#include "polynomials/big_poly.hpp"

#include <algorithm>

#include "core/deep_walk.hpp"
#include "core/gmp_from_double.hpp"
#include "polynomials/coefficient_ops.hpp"
#include "polynomials/poly.hpp"

namespace quorvane::inline polynomials {

namespace {

using Status = BigPolyRead::Status;

void trim(BigRationalCoeffs& p) { big_poly_trim(p); }
BigRationalCoeffs multiply(const BigRationalCoeffs& a, const BigRationalCoeffs& b) { return big_poly_multiply(a, b); }


// Zero passes for any bound of at least 1, since mpz_sizeinbase gives 1 for it.
bool within_coefficient_bound(const BigRationalCoeffs& p, std::size_t bits) {
  for (const auto& c : p) {
    if (mpz_sizeinbase(c.get_num_mpz_t(), 2) > bits || mpz_sizeinbase(c.get_den_mpz_t(), 2) > bits) return false;
  }
  return true;
}

// The zero polynomial gets -1, which callers must keep out of sums and divisions of degrees.
std::int64_t degree_of(const BigRationalCoeffs& p) { return static_cast<std::int64_t>(p.size()) - 1; }

class Reader {
 public:
  Reader(const Symbol& x, FloatCoefficients floats, BigPolyBounds bounds) : x_(x), floats_(floats), bounds_(bounds) {}

  BigPolyRead read(const Expression& e) {
    BigPolyRead out;
    out.status = walk(e, out.coeffs);
    // Moves the message out, so a Reader serves a single read.
    out.bound = std::move(bound_);
    return out;
  }

 private:
  Status over(std::string what) {
    bound_ = std::move(what);
    return Status::OverBound;
  }
  Status over_degree() { return over("degree above " + std::to_string(bounds_.degree)); }
  Status checked(BigRationalCoeffs& p) {
    if (degree_of(p) > bounds_.degree) return over_degree();
    if (!within_coefficient_bound(p, bounds_.coefficient_bits))
      return over("coefficients above " + std::to_string(bounds_.coefficient_bits) + " bits");
    return Status::Ok;
  }

  // Leaves `out` trimmed when it returns Ok; after any other status its content is partial and
  // must not be used.
  Status walk(const Expression& e, BigRationalCoeffs& out) {
    switch (e.kind()) {
      case ExprKind::Number:
        if (e.is_float()) {
          std::optional<mpq_class> exact = mpq_from_double(e.number().float_value());
          if (floats_ == FloatCoefficients::Rejected || !exact) return Status::NotPolynomial;
          out = {std::move(*exact)};
        } else {
          out = {e.number().to_mpq()};
        }
        // Turns a plain 0 into the empty vector, the form that the Mul and Pow cases test for.
        trim(out);
        return checked(out);
      case ExprKind::Symbol:
        if (!e.is_symbol(x_)) return Status::NotPolynomial;
        out = {mpq_class(0), mpq_class(1)};
        return Status::Ok;
      case ExprKind::Add: {
        out.clear();
        for (const Expression& term : e.operands()) {
          BigRationalCoeffs t;
          if (Status s = walk(term, t); s != Status::Ok) return s;
          if (t.size() > out.size()) out.resize(t.size());
          for (std::size_t i = 0; i < t.size(); ++i)
            if (sgn(t[i]) != 0) out[i] += t[i];
        }
        // Terms can cancel at the top, as in x^2 + x - x^2, so the degree is known only after
        // trimming.
        trim(out);
        return checked(out);
      }
      case ExprKind::Mul: {
        // The factors' degrees add up, so the product's is known before a
        // coefficient is multiplied; a zero factor makes it zero.
        std::vector<BigRationalCoeffs> factors(e.operands().size());
        std::int64_t degree = 0;
        bool zero = false;
        for (std::size_t i = 0; i < factors.size(); ++i) {
          // Each factor is read even after a zero one, so that 0 times a function is still
          // NotPolynomial.
          if (Status s = walk(e.operands()[i], factors[i]); s != Status::Ok) return s;
          zero = zero || factors[i].empty();
          // Counts a zero factor as degree 0 instead of -1, which would lower the sum.
          degree += std::max<std::int64_t>(degree_of(factors[i]), 0);
          if (degree > bounds_.degree) return over_degree();
        }
        out = zero ? BigRationalCoeffs{} : BigRationalCoeffs{mpq_class(1)};
        for (std::size_t i = 0; i < factors.size() && !zero; ++i) {
          out = multiply(out, factors[i]);
          if (Status s = checked(out); s != Status::Ok) return s;
        }
        return Status::Ok;
      }
      case ExprKind::Pow: {
        const Expression& k = e.exponent();
        if (!k.is_integer() || k.integer_value() < 0) return Status::NotPolynomial;
        const std::int64_t n = k.integer_value();
        if (e.base().is_symbol(x_)) {
          // x^n directly: squaring a dense x would cost the square of n.
          if (n > bounds_.degree) return over_degree();
          out.assign(static_cast<std::size_t>(n) + 1, mpq_class(0));
          out.back() = 1;
          return Status::Ok;
        }
        BigRationalCoeffs base;
        if (Status s = walk(e.base(), base); s != Status::Ok) return s;
        // The zero base is settled here: 0^0 gives 1 and any higher power gives 0.
        if (base.empty()) {
          out = n == 0 ? BigRationalCoeffs{mpq_class(1)} : BigRationalCoeffs{};
          return Status::Ok;
        }
        // Dividing the bound avoids an overflow in n times the degree: with a bound of 100 and a
        // base of degree 3, n may be at most 33. A constant base skips the test, which would
        // divide by zero, and is held by the coefficient bound alone.
        if (degree_of(base) > 0 && n > bounds_.degree / degree_of(base)) return over_degree();
        // Square and multiply, checking the bounds after every product.
        out = {mpq_class(1)};
        BigRationalCoeffs square = std::move(base);
        // For n = 5, binary 101, the first round makes `out` b and `square` b^2, the second only
        // makes `square` b^4, and the third makes `out` b^5.
        for (std::int64_t bits = n; bits > 0; bits >>= 1) {
          if (bits & 1) {
            out = multiply(out, square);
            if (Status s = checked(out); s != Status::Ok) return s;
          }
          // Skips the square after the last bit: it is not needed, and its size could fail a bound
          // that the result itself keeps.
          if (bits > 1) {
            square = multiply(square, square);
            if (Status s = checked(square); s != Status::Ok) return s;
          }
        }
        return Status::Ok;
      }
      default: return Status::NotPolynomial;
    }
  }

  const Symbol& x_;
  FloatCoefficients floats_;
  BigPolyBounds bounds_;
  std::string bound_;
};

}  // namespace

void big_poly_trim(BigRationalCoeffs& p) {
  while (!p.empty() && sgn(p.back()) == 0) p.pop_back();
}

BigRationalCoeffs big_poly_multiply(const BigRationalCoeffs& a, const BigRationalCoeffs& b) {
  if (a.empty() || b.empty()) return {};
  // Degrees add, so the length is one less than the sum of the lengths; with an empty operand this
  // formula would be wrong, hence the early return.
  BigRationalCoeffs out(a.size() + b.size() - 1);
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (sgn(a[i]) == 0) continue;
    for (std::size_t j = 0; j < b.size(); ++j)
      if (sgn(b[j]) != 0) out[i + j] += a[i] * b[j];
  }
  big_poly_trim(out);
  return out;
}

BigPolyRead read_big_poly(const Expression& e, const Symbol& x, FloatCoefficients floats, BigPolyBounds bounds) {
  return walk_on_fitting_stack(e, [&] { return Reader(x, floats, bounds).read(e); });
}

Expression big_poly_to_expression(const BigRationalCoeffs& p, const Symbol& x) {
  std::vector<Expression> terms;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (sgn(p[i]) == 0) continue;
    const Expression c = p[i].get_den() == 1 ? Expression::big_integer(p[i].get_num()) : Expression::big_rational(p[i]);
    if (i == 0) {
      terms.push_back(c);
      continue;
    }
    const Expression power = i == 1 ? Expression::symbol(x)
                                    : Expression::pow(Expression::symbol(x), Expression::integer(static_cast<std::int64_t>(i)));
    // A coefficient of 1 is left out, so x is written as x and not as 1*x.
    terms.push_back(p[i] == 1 ? power : Expression::mul({c, power}));
  }
  if (terms.empty()) return Expression::integer(0);
  if (terms.size() == 1) return terms[0];
  return Expression::add(std::move(terms));
}

// Long division from the top coefficient down; b must be trimmed, because each step divides by its
// last entry. For x^2 - 1 by x - 1, k = 1 gives q[1] = 1 and leaves x - 1, then k = 0 gives q[0] =
// 1 and leaves nothing, so the quotient is x + 1.
std::pair<BigRationalCoeffs, BigRationalCoeffs> big_poly_divide(const BigRationalCoeffs& a, const BigRationalCoeffs& b) {
  if (a.size() < b.size()) return {BigRationalCoeffs{}, a};
  BigRationalCoeffs r = a;
  const std::size_t db = b.size() - 1;
  BigRationalCoeffs q(a.size() - db);
  for (std::size_t k = q.size(); k-- > 0;) {
    if (sgn(r[k + db]) == 0) continue;
    q[k] = r[k + db] / b.back();
    for (std::size_t j = 0; j <= db; ++j) r[k + j] -= q[k] * b[j];
  }
  // Every position from db up has been cancelled to zero by now, so the cut loses nothing.
  r.resize(db);
  big_poly_trim(r);
  big_poly_trim(q);
  return {std::move(q), std::move(r)};
}

std::optional<BigRationalCoeffs> big_poly_exact_quotient(const BigRationalCoeffs& a, const BigRationalCoeffs& b) {
  if (b.empty()) return std::nullopt;
  auto [q, r] = big_poly_divide(a, b);
  if (!r.empty()) return std::nullopt;
  return std::move(q);
}

// The content is the gcd of the numerators over the lcm of the denominators. For coefficients 2/3
// and 4/9 that is 2/9, and dividing by it leaves 3 and 2.
ContentAndPrimitive content_and_primitive(const BigRationalCoeffs& p) {
  // The gcd starts at 0 because gcd(0, n) is |n|; this also keeps the content positive, so the
  // signs stay in the primitive part.
  mpz_class denominators = 1, numerators = 0;
  for (const auto& c : p) {
    mpz_lcm(denominators.get_mpz_t(), denominators.get_mpz_t(), c.get_den_mpz_t());
    mpz_gcd(numerators.get_mpz_t(), numerators.get_mpz_t(), c.get_num_mpz_t());
  }
  ContentAndPrimitive out;
  out.content = mpq_class(numerators, denominators);
  out.content.canonicalize();
  out.primitive.reserve(p.size());
  for (const auto& c : p) {
    const mpq_class scaled = c / out.content;
    // The division leaves a denominator of 1, so the numerator is the whole value.
    out.primitive.push_back(scaled.get_num());
  }
  return out;
}

}  // namespace quorvane::polynomials
