#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <mpfr.h>

#include "core/evaluation/exact.hpp"
#include "shared/parse.hpp"

using namespace quorvane;

namespace {

// The test's own values, by MPFR at 200 bits in its default exponent range
// (about ±2^30 bits), rounded once to a double.
class Reference {
 public:
  Reference() { mpfr_init2(v_, 200); }
  ~Reference() { mpfr_clear(v_); }
  Reference(const Reference&) = delete;
  Reference& operator=(const Reference&) = delete;
  mpfr_ptr get() { return v_; }
  double to_double() const { return mpfr_get_d(v_, MPFR_RNDN); }

 private:
  mpfr_t v_;
};

// f(value of the integer n / d).
using Kernel = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);
void call(Reference& out, Kernel f, long n, long d = 1) {
  Reference a;
  mpfr_set_si(a.get(), n, MPFR_RNDN);
  mpfr_div_si(a.get(), a.get(), d, MPFR_RNDN);
  f(out.get(), a.get(), MPFR_RNDN);
}

// out · 10^k.
void times_power_of_ten(Reference& out, long k) {
  Reference p;
  mpfr_set_si(p.get(), 10, MPFR_RNDN);
  mpfr_pow_si(p.get(), p.get(), k, MPFR_RNDN);
  mpfr_mul(out.get(), out.get(), p.get(), MPFR_RNDN);
}

double ulps_apart(double a, double b) {
  if (a == b) return 0;
  return std::fabs(a - b) / (std::nextafter(std::fabs(b), INFINITY) - std::fabs(b));
}

struct Case {
  const char* text;
  std::function<void(Reference&)> value;
};

std::vector<Case> cases() {
  return {
      {"sqrt(2)/10^20", [](Reference& r) { call(r, mpfr_sqrt, 2), times_power_of_ten(r, -20); }},
      {"sin(1)/10^11", [](Reference& r) { call(r, mpfr_sin, 1), times_power_of_ten(r, -11); }},
      {"tan(1/2)/10^20", [](Reference& r) { call(r, mpfr_tan, 1, 2), times_power_of_ten(r, -20); }},
      {"sqrt(2)*10^400/10^399", [](Reference& r) { call(r, mpfr_sqrt, 2), times_power_of_ten(r, 1); }},
      {"exp(705)*exp(5)*exp(-10)", [](Reference& r) { call(r, mpfr_exp, 700); }},
      {"exp(2^50)/exp(2^50-1)", [](Reference& r) { call(r, mpfr_exp, 1); }},
      {"sin(9/10^308)", [](Reference& r) {
         Reference a;
         mpfr_set_si(a.get(), 9, MPFR_RNDN);
         Reference p;
         mpfr_set_si(p.get(), 10, MPFR_RNDN);
         mpfr_pow_si(p.get(), p.get(), -308, MPFR_RNDN);
         mpfr_mul(a.get(), a.get(), p.get(), MPFR_RNDN);
         mpfr_sin(r.get(), a.get(), MPFR_RNDN);
       }},
      {"exp(-800)*10^340", [](Reference& r) { call(r, mpfr_exp, -800), times_power_of_ten(r, 340); }},
      {"cosh(709)^(-3)*10^900", [](Reference& r) {
         call(r, mpfr_cosh, 709);
         mpfr_pow_si(r.get(), r.get(), -3, MPFR_RNDN);
         times_power_of_ten(r, 900);
       }},
      {"sin(1)*10^300*3", [](Reference& r) { call(r, mpfr_sin, 1), times_power_of_ten(r, 300), mpfr_mul_si(r.get(), r.get(), 3, MPFR_RNDN); }},
  };
}

// The listed values of calls of exact numbers: the double of each is
// within a unit in the last place of the test's own value.
TEST(MadeValues, DoublesOfTheListedValues) {
  for (const Case& c : cases()) {
    Reference r;
    c.value(r);
    auto d = evaluate_to_f64(test_support::parse(c.text));
    ASSERT_TRUE(d.ok()) << c.text;
    EXPECT_LE(ulps_apart(*d, r.to_double()), 1.0) << c.text << ": " << *d << " against " << r.to_double();
  }
}

// MPFR's exponent range is state of each thread: worker threads, which
// never set it before, work out the same values as the first thread.
TEST(MadeValues, WorkerThreadsComputeInTheWideRange) {
  const std::vector<Case> all = cases();
  std::vector<double> first;
  for (const Case& c : all) first.push_back(*evaluate_to_f64(test_support::parse(c.text)));
  std::vector<std::vector<double>> seen(4);
  std::vector<std::thread> workers;
  for (auto& out : seen)
    workers.emplace_back([&all, &out] {
      for (const Case& c : all) {
        auto d = evaluate_to_f64(test_support::parse(c.text));
        out.push_back(d.ok() ? *d : NAN);
      }
    });
  for (std::thread& t : workers) t.join();
  for (const auto& out : seen) EXPECT_EQ(out, first);
}

}  // namespace
