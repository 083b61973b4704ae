// Calls of Giac functions, timed in this process, for the JavaScript
// benchmarks that set Giac beside Quorvane on the same inputs. Each line of
// standard input is "key<TAB>repeats<TAB>function<TAB>arguments", the
// arguments in Giac's syntax (for example "diff" and "x^3*sin(x), x"); they
// are parsed and evaluated before the timing, so the figure is the call
// alone. One "key milliseconds" line per input line: the mean of a loop,
// the minimum of five rounds after one warm-up call, Giac held to one
// thread as Quorvane is. A key that ends in ".single" is timed as the best
// single call instead, over as many calls as the five rounds make
// ("diff-600.single 2.7"). Built and run where libgiac-dev is installed.
#include <giac/config.h>
#include <giac/giac.h>

#include <iostream>
#include <sstream>
#include <string>

#include "peer_timing.hpp"

constexpr int kRounds = 5;

int main() {
  giac::context ctx;
  giac::threads = 1;
  giac::threads_allowed = false;
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream fields(line);
    std::string key, repeats, function, arguments;
    if (!std::getline(fields, key, '\t') || !std::getline(fields, repeats, '\t') ||
        !std::getline(fields, function, '\t') || !std::getline(fields, arguments)) {
      continue;
    }
    const giac::gen call(function, &ctx);
    const giac::gen args = giac::eval(giac::gen(arguments, &ctx), 1, &ctx);
    const auto run = [&] { (void)call(args, &ctx); };
    const std::string ending = ".single";
    const bool single = key.size() > ending.size() && key.compare(key.size() - ending.size(), ending.size(), ending) == 0;
    const int calls = std::stoi(repeats);
    std::cout << key << " " << (single ? best_single_ms(run, calls * kRounds) : best_ms(run, calls, kRounds)) << std::endl;
  }
}
