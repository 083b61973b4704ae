// The canonical sum against results recorded from the straightforward
// grouping and sort: random sums long enough to reach the hashed grouping
// and the merge sort, with like terms, every kind of number (NaN included,
// which leaves the order without a strict weak order), nested products,
// sums and numbers times sums, sin²+cos² pairs and noncommuting symbols,
// must give the same trees. Each result is recorded as a hash of its debug
// text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "builders.hpp"

namespace quorvane::testing {
namespace {

class SumMaker {
 public:
  explicit SumMaker(std::uint32_t seed) : rng_(seed) {}

  std::vector<Expression> terms(std::size_t count) {
    std::vector<Expression> out;
    for (std::size_t i = 0; i < count; ++i) out.push_back(term(2));
    // Repeats, so that like terms meet far apart.
    for (std::size_t i = 0; i < count / 4; ++i) out.push_back(out[static_cast<std::size_t>(pick(static_cast<int>(out.size())))]);
    std::shuffle(out.begin(), out.end(), rng_);
    return out;
  }

 private:
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  Expression name() {
    static const char* names[] = {"x", "y", "z", "a", "v1", "v10", "x\xff"};
    return sym(names[pick(7)]);
  }

  Expression power() { return Expression::pow(sym("x"), num(pick(300) + 1)); }

  Expression number() {
    switch (pick(12)) {
      case 0: return num(0);
      case 1: return flt(0.5 * (pick(5) - 2));
      case 2: return flt(std::nan(""));
      case 3: return flt(-0.0);
      case 4: return flt(1e-11);
      case 5: return rat(pick(5) - 2, pick(3) + 2);
      case 6: return big("1180591620717411303424");
      case 7: return num(1);
      default: return num(pick(9) - 4);
    }
  }

  Expression term(int depth) {
    switch (pick(depth > 0 ? 16 : 11)) {
      case 0:
      case 1: {
        const std::int64_t i = pick(300) + 1;
        return Expression::mul({num(i), Expression::pow(sym("x"), num(i))});
      }
      case 2: return power();
      case 3: return raw_mul({number(), power()});
      case 4: return raw_mul({number(), name()});
      case 5: return raw_mul({number(), name(), name()});
      case 6: return name();
      case 7: return number();
      case 8: return Expression::mul({number(), call(pick(2) ? "f" : "sin", {name()})});
      case 9: return raw_pow(call(pick(2) ? "sin" : "cos", {pick(2) ? sym("x") : sym("y")}), num(2));
      case 10: return Expression::mul({number(), name(), power()});
      case 11: return raw_add({term(depth - 1), term(depth - 1)});
      case 12: return raw_mul({number(), raw_add({name(), term(depth - 1)})});
      case 13: return raw_mul({raw_add({name(), name()}), number()});
      case 14: return pick(8) == 0 ? matrix_sym(pick(2) ? "A" : "B") : name();
      default: return Expression::add({term(depth - 1), power()});
    }
  }

  std::mt19937 rng_;
};

std::uint64_t text_hash(const Expression& e) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (const unsigned char c : e.fmt_debug()) h = (h ^ c) * 0x100000001b3ull;
  return h;
}

// Two results per sum: the smart constructor on the terms, and simplify of
// the raw sum node of them.
std::vector<std::uint64_t> computed_results() {
  std::vector<std::uint64_t> out;
  SumMaker maker(2024);
  for (int round = 0; round < 240; ++round) {
    const std::vector<Expression> terms = maker.terms(2 + static_cast<std::size_t>(round * 37 % 160));
    out.push_back(text_hash(Expression::add(terms)));
    out.push_back(text_hash(Expression::raw_add(terms).simplify()));
  }
  // The monomials i·x^i, i = 1..3000, shuffled.
  std::vector<Expression> monomials;
  for (std::int64_t i = 1; i <= 3000; ++i) monomials.push_back(Expression::mul({num(i), Expression::pow(sym("x"), num(i))}));
  std::shuffle(monomials.begin(), monomials.end(), std::mt19937(5));
  out.push_back(text_hash(Expression::add(monomials)));
  return out;
}

constexpr std::uint64_t kRecorded[] = {
    0xb1d8fe348145c07eull, 0xb1d8fe348145c07eull, 0xf714902c66f9dd16ull,
    0xf714902c66f9dd16ull, 0x67ab6c80b514994full, 0x67ab6c80b514994full,
    0xfaf9d4007049412eull, 0xfaf9d4007049412eull, 0xb34c5a7c699eedddull,
    0xb34c5a7c699eedddull, 0x91acc1b0d87bed53ull, 0x91acc1b0d87bed53ull,
    0x346e9fe2b19a91ddull, 0x346e9fe2b19a91ddull, 0x9d655df50e4a8da3ull,
    0x9d655df50e4a8da3ull, 0x94868ba4fcc4386dull, 0x94868ba4fcc4386dull,
    0x188c5e8dc629829bull, 0x188c5e8dc629829bull, 0x3752331f3772f809ull,
    0x3752331f3772f809ull, 0x1396dc0b9ba6a143ull, 0x1396dc0b9ba6a143ull,
    0x3e34d26a2d7e2684ull, 0x3e34d26a2d7e2684ull, 0xb180e6d87c7aa3eull,
    0xb180e6d87c7aa3eull, 0xf4188538339187a5ull, 0xf4188538339187a5ull,
    0xb03c16940754c3f8ull, 0xb03c16940754c3f8ull, 0x2608beb499723c78ull,
    0x2608beb499723c78ull, 0xcd3ca205255e5747ull, 0xcd3ca205255e5747ull,
    0x17060185bce10929ull, 0x17060185bce10929ull, 0xf4fac396c0b8a4f0ull,
    0xf4fac396c0b8a4f0ull, 0xd87b2a27b4254436ull, 0xd87b2a27b4254436ull,
    0xb19c6daf0435a0ccull, 0xb19c6daf0435a0ccull, 0x1d67e5cbe8058afull,
    0x1d67e5cbe8058afull, 0x88ddc4d71e7278f0ull, 0x88ddc4d71e7278f0ull,
    0xd76b0fc36cf06ae1ull, 0xd76b0fc36cf06ae1ull, 0x1fadb9b4e2a4b239ull,
    0x1fadb9b4e2a4b239ull, 0x978d60212a24a0c1ull, 0x978d60212a24a0c1ull,
    0xc4db5200dc2aa94dull, 0xc4db5200dc2aa94dull, 0xe0e6b0b0abe5d5cfull,
    0xe0e6b0b0abe5d5cfull, 0x74eb43abe41592deull, 0x74eb43abe41592deull,
    0x243cc78c8b21b4caull, 0x243cc78c8b21b4caull, 0x3776369fd2267251ull,
    0x3776369fd2267251ull, 0x53221374f9bd5e65ull, 0x53221374f9bd5e65ull,
    0xe55517536a6f7662ull, 0xe55517536a6f7662ull, 0x57c5179bb4f198d2ull,
    0x57c5179bb4f198d2ull, 0xa7e552945f789c26ull, 0xa7e552945f789c26ull,
    0x84a223b4e1c0f233ull, 0x84a223b4e1c0f233ull, 0xd0a4f68dbe51c3b6ull,
    0xd0a4f68dbe51c3b6ull, 0x63433df841cbb2cull, 0x63433df841cbb2cull,
    0x5668c6cc0eb6b686ull, 0x5668c6cc0eb6b686ull, 0xec73160fee6e02e2ull,
    0xec73160fee6e02e2ull, 0xff473486f9cdea68ull, 0xff473486f9cdea68ull,
    0x588ccbbb37a05119ull, 0x588ccbbb37a05119ull, 0x86b2b73ed409a78cull,
    0x86b2b73ed409a78cull, 0x463ff172d6e6a8daull, 0x463ff172d6e6a8daull,
    0xc2967e91123f0e81ull, 0xc2967e91123f0e81ull, 0x8e1919a2460da8a9ull,
    0x8e1919a2460da8a9ull, 0x669e2c0d78b64bd4ull, 0x669e2c0d78b64bd4ull,
    0x4612e0b2f06c1516ull, 0x4612e0b2f06c1516ull, 0x90dfa88c584156e8ull,
    0x90dfa88c584156e8ull, 0x9df3579b31ce59cbull, 0x9df3579b31ce59cbull,
    0xe21e046a53f4f0c3ull, 0xe21e046a53f4f0c3ull, 0xbd26997fbf799c2full,
    0xbd26997fbf799c2full, 0xe1a7ca0fa1eaf30full, 0xe1a7ca0fa1eaf30full,
    0x6c4f2f68185d7468ull, 0x6c4f2f68185d7468ull, 0x4f1c4c037c417eabull,
    0x4f1c4c037c417eabull, 0x9facbc7defcc37a8ull, 0x9facbc7defcc37a8ull,
    0x8ec1b38f26bfe01aull, 0x8ec1b38f26bfe01aull, 0x98ed1c6a6942d36cull,
    0x98ed1c6a6942d36cull, 0xe54a8946c6c289d0ull, 0xe54a8946c6c289d0ull,
    0x8706b54adc5f61baull, 0x8706b54adc5f61baull, 0xee0ca89ebdb6fa02ull,
    0xee0ca89ebdb6fa02ull, 0xb73253e80679c93aull, 0xb73253e80679c93aull,
    0x1d5bb62a06031f5cull, 0x1d5bb62a06031f5cull, 0x65cdc6d09d6263ecull,
    0x65cdc6d09d6263ecull, 0x1c70a3059496d480ull, 0x1c70a3059496d480ull,
    0x2960e7c9d74c2b6bull, 0x2960e7c9d74c2b6bull, 0x28dbdcb9ca8439d8ull,
    0x28dbdcb9ca8439d8ull, 0x123e3d0609265436ull, 0x123e3d0609265436ull,
    0xec16da303430f830ull, 0xec16da303430f830ull, 0x8a2ce3b26c1b20bcull,
    0x8a2ce3b26c1b20bcull, 0xf62e5903c656f401ull, 0xf62e5903c656f401ull,
    0x60b1abb5d18625ddull, 0x60b1abb5d18625ddull, 0x5c1fc1c2908131a9ull,
    0x5c1fc1c2908131a9ull, 0x83ab2c99ab11428ull, 0x83ab2c99ab11428ull,
    0xddfd385e89808e4full, 0xddfd385e89808e4full, 0x8eb4b806bf51298eull,
    0x8eb4b806bf51298eull, 0x2ad1a53baa812489ull, 0x2ad1a53baa812489ull,
    0xc7a9cfbe0c6fcf49ull, 0xc7a9cfbe0c6fcf49ull, 0x9f411d5aeb5e1848ull,
    0x9f411d5aeb5e1848ull, 0x519d68002d71e84dull, 0x519d68002d71e84dull,
    0x348b3c5578d2404dull, 0x348b3c5578d2404dull, 0xf6fdad884f5cf528ull,
    0xf6fdad884f5cf528ull, 0x72ead3addbfe1b02ull, 0x72ead3addbfe1b02ull,
    0xe4138443b76812b2ull, 0xe4138443b76812b2ull, 0xb38a46f1388cf5c0ull,
    0xb38a46f1388cf5c0ull, 0xa41342c6b855f32dull, 0xa41342c6b855f32dull,
    0xf9ea734eb1508067ull, 0xf9ea734eb1508067ull, 0x6290578832c8d65cull,
    0x6290578832c8d65cull, 0x15123f761dbb9195ull, 0x15123f761dbb9195ull,
    0x31ae7952dc6832a8ull, 0x31ae7952dc6832a8ull, 0x1c05f98b8f5447c4ull,
    0x1c05f98b8f5447c4ull, 0x5ca6be21f135c4c0ull, 0x5ca6be21f135c4c0ull,
    0x6d4a0d152b374f9dull, 0x6d4a0d152b374f9dull, 0x5f6a3d6f6d256d31ull,
    0x5f6a3d6f6d256d31ull, 0x6ad3df45d63bb4afull, 0x6ad3df45d63bb4afull,
    0x560adf1dd68daafdull, 0x560adf1dd68daafdull, 0x5d59df8eac94e94aull,
    0x5d59df8eac94e94aull, 0xa4aabfcc89fefc1full, 0xa4aabfcc89fefc1full,
    0xf9dadde36e287725ull, 0xf9dadde36e287725ull, 0xf3aa7a096859afdcull,
    0xf3aa7a096859afdcull, 0xb9457d9addfb529eull, 0xb9457d9addfb529eull,
    0x281428e4be00a359ull, 0x281428e4be00a359ull, 0x45d7c4e0dbcaeeb0ull,
    0x45d7c4e0dbcaeeb0ull, 0xd63ec7c2b8cee15eull, 0xd63ec7c2b8cee15eull,
    0x20bab67d84d37773ull, 0x20bab67d84d37773ull, 0x7ccb2f53157921b6ull,
    0x7ccb2f53157921b6ull, 0x7dd51457af48d2b7ull, 0x7dd51457af48d2b7ull,
    0x618dc355d0f63cb6ull, 0x618dc355d0f63cb6ull, 0xc359d84e9e4419a2ull,
    0xc359d84e9e4419a2ull, 0x2d1e813db9b35895ull, 0x2d1e813db9b35895ull,
    0xbfa66a98575c96b4ull, 0xbfa66a98575c96b4ull, 0x8fdee27becb179bcull,
    0x8fdee27becb179bcull, 0xc72864cc5ddd0aadull, 0xc72864cc5ddd0aadull,
    0xe1e14ef963bc14b7ull, 0xe1e14ef963bc14b7ull, 0x24d776b70cb85bb6ull,
    0x24d776b70cb85bb6ull, 0x129773d8de4e9e7bull, 0x129773d8de4e9e7bull,
    0x344c4809df53af91ull, 0x344c4809df53af91ull, 0x810e18f962b5b8aeull,
    0x810e18f962b5b8aeull, 0x6318d72d63cd6f29ull, 0x6318d72d63cd6f29ull,
    0xa8cfd71bf8c5d5eaull, 0xa8cfd71bf8c5d5eaull, 0xbe985b20bc2d2e11ull,
    0xbe985b20bc2d2e11ull, 0xb9fbcbb77c1af964ull, 0xb9fbcbb77c1af964ull,
    0xa4fd0e30cb91b7cbull, 0xa4fd0e30cb91b7cbull, 0xdfd0d88de3f0411cull,
    0xdfd0d88de3f0411cull, 0x90a7ec2cec8ed292ull, 0x90a7ec2cec8ed292ull,
    0x3388a2aafa30e282ull, 0x3388a2aafa30e282ull, 0x647d63022aeb9a6aull,
    0x647d63022aeb9a6aull, 0x2d2fa13181847d54ull, 0x2d2fa13181847d54ull,
    0x9e5bb3b2cab88fc0ull, 0x9e5bb3b2cab88fc0ull, 0x9a6b47ff008cc23aull,
    0x9a6b47ff008cc23aull, 0x68750c330baa88dcull, 0x68750c330baa88dcull,
    0xc433f82009e03deull, 0xc433f82009e03deull, 0xc0e586b4ef193faaull,
    0xc0e586b4ef193faaull, 0xfd9466d2385044e8ull, 0xfd9466d2385044e8ull,
    0x402c018514d9acfaull, 0x402c018514d9acfaull, 0x1332e6b70cdc012cull,
    0x1332e6b70cdc012cull, 0x61cc7e4cad08141cull, 0x61cc7e4cad08141cull,
    0xaa28b45d08ccbc20ull, 0xaa28b45d08ccbc20ull, 0x8936c67dea38f11full,
    0x8936c67dea38f11full, 0xe19bac3946d92c3ull, 0xe19bac3946d92c3ull,
    0x88223021c972bc81ull, 0x88223021c972bc81ull, 0x7944e11c043294beull,
    0x7944e11c043294beull, 0x39020d48a57bebc5ull, 0x39020d48a57bebc5ull,
    0x31d2c121ab0dc546ull, 0x31d2c121ab0dc546ull, 0x884e3a9ef53de4cull,
    0x884e3a9ef53de4cull, 0x5b1d14ecc5c35a3aull, 0x5b1d14ecc5c35a3aull,
    0x7cb93ea76d6515bfull, 0x7cb93ea76d6515bfull, 0xd47e6a8bbb397ca5ull,
    0xd47e6a8bbb397ca5ull, 0x7e4a20ab89af286cull, 0x7e4a20ab89af286cull,
    0x839b8d98070d475cull, 0x839b8d98070d475cull, 0x6c00e1870ba5dc31ull,
    0x6c00e1870ba5dc31ull, 0x5a4789c6bd6aa2d7ull, 0x5a4789c6bd6aa2d7ull,
    0xb47731505db5255bull, 0xb47731505db5255bull, 0xcfde2a96bc614002ull,
    0xcfde2a96bc614002ull, 0x4c18e9d998a7f26dull, 0x4c18e9d998a7f26dull,
    0xffb4d61208a3fbcull, 0xffb4d61208a3fbcull, 0x1e27dfbf0f142bebull,
    0x1e27dfbf0f142bebull, 0x67878fb361ca9a8cull, 0x67878fb361ca9a8cull,
    0xe923db96cf97f350ull, 0xe923db96cf97f350ull, 0x25e943c0fd3e0668ull,
    0x25e943c0fd3e0668ull, 0x27042a301737a0bdull, 0x27042a301737a0bdull,
    0x52ddea484810a0e0ull, 0x52ddea484810a0e0ull, 0xb85ded52306e31aull,
    0xb85ded52306e31aull, 0x8cc175e4cb0ad7d0ull, 0x8cc175e4cb0ad7d0ull,
    0xd9a6adee578d6bd9ull, 0xd9a6adee578d6bd9ull, 0x1e26e8ddd7854dfcull,
    0x1e26e8ddd7854dfcull, 0x868ff2ffae01bb70ull, 0x868ff2ffae01bb70ull,
    0xe61f28ebc22c503aull, 0xe61f28ebc22c503aull, 0xfbf336e0ea53ceefull,
    0xfbf336e0ea53ceefull, 0x47ea14970eb00ed1ull, 0x47ea14970eb00ed1ull,
    0x3fe138adc2b25b84ull, 0x3fe138adc2b25b84ull, 0x2d52ef30039a7e4aull,
    0x2d52ef30039a7e4aull, 0x3c7c9e409eb29f8full, 0x3c7c9e409eb29f8full,
    0xdb6367d34937cee9ull, 0xdb6367d34937cee9ull, 0x4a4503f564a4b257ull,
    0x4a4503f564a4b257ull, 0x528e4a0bb4f3d6a8ull, 0x528e4a0bb4f3d6a8ull,
    0x96f7846129f21795ull, 0x96f7846129f21795ull, 0x2bf0929487499da8ull,
    0x2bf0929487499da8ull, 0xbba4c64a3a469b08ull, 0xbba4c64a3a469b08ull,
    0xac5cc21eda5f6d49ull, 0xac5cc21eda5f6d49ull, 0x4e0f13c4ee0c7b77ull,
    0x4e0f13c4ee0c7b77ull, 0xfcc9911bc561a4c5ull, 0xfcc9911bc561a4c5ull,
    0x67c29d39143b95a7ull, 0x67c29d39143b95a7ull, 0xd2776afe22e0df5cull,
    0xd2776afe22e0df5cull, 0xb3df050de21876bcull, 0xb3df050de21876bcull,
    0xefc494e50ad01d08ull, 0xefc494e50ad01d08ull, 0xfacad016c8553fb5ull,
    0xfacad016c8553fb5ull, 0xb9da2e00846cc4f6ull, 0xb9da2e00846cc4f6ull,
    0xfc7691ecd4658d66ull, 0xfc7691ecd4658d66ull, 0xed7757124a556ff3ull,
    0xed7757124a556ff3ull, 0x6c301abb5630caa9ull, 0x6c301abb5630caa9ull,
    0x95a14e710dfa62c8ull, 0x95a14e710dfa62c8ull, 0xa71fa7cfd17b23c3ull,
    0xa71fa7cfd17b23c3ull, 0x3c9c7ea4f4f29f67ull, 0x3c9c7ea4f4f29f67ull,
    0xaa50a74e18198eeeull, 0xaa50a74e18198eeeull, 0xd184ec1a1a1b7832ull,
    0xd184ec1a1a1b7832ull, 0xc65c2a327bebcd0cull, 0xc65c2a327bebcd0cull,
    0xb96ca51d4b7e016cull, 0xb96ca51d4b7e016cull, 0x99531384cac6ddcdull,
    0x99531384cac6ddcdull, 0x62b52e655049256full, 0x62b52e655049256full,
    0x4393d971be973483ull, 0x4393d971be973483ull, 0xa21395a357cd5a69ull,
    0xa21395a357cd5a69ull, 0x64a33aca1d5e7194ull, 0x64a33aca1d5e7194ull,
    0x1d5ba373235cd2f5ull, 0x1d5ba373235cd2f5ull, 0xf99e7fa464693f9ull,
    0xf99e7fa464693f9ull, 0x1563ba3a770a2d2dull, 0x1563ba3a770a2d2dull,
    0x80d0254c3a5f6736ull, 0x80d0254c3a5f6736ull, 0xc85603bcd59b0e07ull,
    0xc85603bcd59b0e07ull, 0xe8066dcd40feeaa6ull, 0xe8066dcd40feeaa6ull,
    0x5be5cc5f398b7e58ull, 0x5be5cc5f398b7e58ull, 0x98d76384d17bb646ull,
    0x98d76384d17bb646ull, 0x212b55a529b07403ull, 0x212b55a529b07403ull,
    0x5ffc3326c5a98eadull, 0x5ffc3326c5a98eadull, 0xefbd8e39e894c696ull,
    0xefbd8e39e894c696ull, 0x6b7390e7a07c21f8ull, 0x6b7390e7a07c21f8ull,
    0xed023046655e2dcaull, 0xed023046655e2dcaull, 0x24b94fceb579b515ull,
    0x24b94fceb579b515ull, 0xa00ce0462c6def1eull, 0xa00ce0462c6def1eull,
    0x1354dff6b55daf43ull, 0x1354dff6b55daf43ull, 0x586e6243d7a08c5cull,
    0x586e6243d7a08c5cull, 0xec72c00e755c00cfull, 0xec72c00e755c00cfull,
    0x8138d4842489bc2cull, 0x8138d4842489bc2cull, 0x5dba69b6d9aaabbcull,
    0x5dba69b6d9aaabbcull, 0xf259f948f7a2e7b2ull, 0xf259f948f7a2e7b2ull,
    0x874a81b77a52f136ull, 0x874a81b77a52f136ull, 0xa4985b94422e0b17ull,
    0xa4985b94422e0b17ull, 0x4bfd3fd4a5d4b6b8ull, 0x4bfd3fd4a5d4b6b8ull,
    0x8b306c5b651f85b1ull, 0x8b306c5b651f85b1ull, 0x57f807843468e32eull,
    0x57f807843468e32eull, 0x7cb1721b567ccfa5ull, 0x7cb1721b567ccfa5ull,
    0xbc83b04db8e90fa1ull, 0xbc83b04db8e90fa1ull, 0xf8fdfa5e9f559c8bull,
    0xf8fdfa5e9f559c8bull, 0xd742ced66f1a9de0ull, 0xd742ced66f1a9de0ull,
    0x3f6674027cd168b8ull, 0x3f6674027cd168b8ull, 0x3719bd736a97bd97ull,
    0x3719bd736a97bd97ull, 0x13d79b32c7918fb4ull, 0x13d79b32c7918fb4ull,
    0xbe02ff434b6083e6ull, 0xbe02ff434b6083e6ull, 0xdea188bc361a0faaull,
    0xdea188bc361a0faaull, 0xf84c2eb137abfdd8ull, 0xf84c2eb137abfdd8ull,
    0xae681281bddcdb7full,
};

TEST(SumRecorded, RandomSumsGiveTheRecordedTrees) {
  const std::vector<std::uint64_t> computed = computed_results();
  std::ostringstream table;
  for (std::size_t i = 0; i < computed.size(); ++i) table << "0x" << std::hex << computed[i] << "ull," << (i % 3 == 2 ? "\n" : " ");
  ASSERT_EQ(computed.size(), std::size(kRecorded)) << "computed table:\n" << table.str();
  for (std::size_t i = 0; i < computed.size(); ++i) EXPECT_EQ(computed[i], kRecorded[i]) << "result " << i;
}

}  // namespace
}  // namespace quorvane::testing
