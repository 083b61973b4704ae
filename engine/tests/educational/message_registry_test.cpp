/*
 * Checks the message table as a whole, the lookup by key and the hash of the keys. The table test
 * walks all entries, compares the placeholders found in each text with the names listed beside it,
 * and tallies categories and types. The other tests look up single keys, compare key hashes with
 * fixed values and go back from a hash to its message. Adding, removing or renumbering an entry
 * therefore means updating the counts and the two combined hash values as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "educational/message_hash_system.hpp"
#include "educational/message_registry.hpp"

namespace quorvane {
namespace {

// The names of the "{name}" placeholders of a text, in order of first use.
std::vector<std::string> placeholders_of(std::string_view text) {
  std::vector<std::string> names;
  // The search resumes one character after the last opening brace, not after the closing one, so
  // nested braces are seen too. "{a {b}" gives "a {b" and then "b", and the first of these fails
  // the snake case check.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    const std::size_t close = text.find('}', open);
    // Without a closing brace from here on, no later opening brace can be closed either.
    if (close == std::string_view::npos) break;
    std::string name(text.substr(open + 1, close - open - 1));
    // A name used several times is recorded once, so the result can be compared with a list free
    // of duplicates.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

bool is_snake_case(std::string_view name) {
  // Rejects the empty name that "{}" in a text would produce.
  if (name.empty()) return false;
  for (char c : name) {
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  }
  return true;
}

TEST(MessageRegistry, WholeTableIsWellFormed) {
  // Keys are the numeric category values, and the counts add up to the 188 entries checked below.
  // Categories 7 and 8 are left out because they have no entries; a single entry there would add a
  // key to the tally and break the equality.
  const std::map<int, int> expected_counts{{0, 8}, {1, 5}, {2, 24}, {3, 10}, {4, 26},
                                           {5, 66}, {6, 2}, {9, 18}, {10, 29}};
  std::map<int, int> counts;
  std::vector<bool> type_used(kMessageTypeCount, false);
  // This entry's text contains braces although its placeholder list is empty, so the loop checks
  // it separately.
  const MessageKey commutator_significance{MessageCategory::NoncommutativeAlgebra, MessageType::Commutator, 1};
  for (const auto& [key, entry] : *MESSAGE_REGISTRY) {
    SCOPED_TRACE(std::string(entry.title));
    ++counts[static_cast<int>(key.category)];
    // Has to come before the next line, which uses the type as an index into a vector of
    // kMessageTypeCount flags.
    ASSERT_LT(static_cast<std::size_t>(key.message_type), kMessageTypeCount);
    type_used[static_cast<std::size_t>(key.message_type)] = true;
    EXPECT_FALSE(entry.title.empty());
    EXPECT_FALSE(entry.content.empty());
    EXPECT_EQ(entry.title.find('{'), std::string_view::npos);
    EXPECT_NE(entry.content, entry.title);
    std::vector<std::string> used = placeholders_of(entry.content);
    for (const std::string& name : used) EXPECT_TRUE(is_snake_case(name)) << name;
    if (key == commutator_significance) {
      EXPECT_TRUE(entry.placeholders.empty());
      EXPECT_EQ(used, (std::vector<std::string>{"position", "momentum"}));
    } else {
      // The same names; a few lists follow the order of the formula rather
      // than of the text (a, b, c, then the variable).
      std::vector<std::string> listed(entry.placeholders.begin(), entry.placeholders.end());
      // Sorting both sides ignores order but not repetition: a list of a, a, b still differs from
      // the names a, b found in the text.
      std::ranges::sort(listed);
      std::ranges::sort(used);
      EXPECT_EQ(listed, used);
    }
  }
  EXPECT_EQ(MESSAGE_REGISTRY->size(), 188u);
  EXPECT_EQ(counts, expected_counts);
  // No flag may remain false, so each type value below kMessageTypeCount needs at least one entry.
  EXPECT_EQ(std::count(type_used.begin(), type_used.end(), false), 0);
  EXPECT_TRUE(MessageHashSystem::validate_registry());
}

TEST(MessageRegistry, LooksUpByAllThreeBytes) {
  const MessageTemplate* no_solution = find_message({MessageCategory::LinearEquations, MessageType::SpecialCase, 0});
  ASSERT_NE(no_solution, nullptr);
  EXPECT_EQ(no_solution->title, "No Solution");
  EXPECT_EQ(no_solution->content, "This equation has no solution.\nWe get {contradiction}, which is impossible.");
  // The misses vary the key one part at a time: first a variant that does not exist, then a
  // category without this type and variant, then a category number with no entries.
  EXPECT_EQ(find_message({MessageCategory::LinearEquations, MessageType::Introduction, 1}), nullptr);
  EXPECT_EQ(find_message({MessageCategory::GeneralMath, MessageType::SpecialCase, 0}), nullptr);
  EXPECT_EQ(find_message({static_cast<MessageCategory>(7), MessageType::Introduction, 0}), nullptr);
}

// Expected values from a SipHash-1-3 written separately from the core's,
// after the reference description (checked there against the published
// SipHash-2-4 vector).
TEST(MessageHashSystem, HashesMatchAnIndependentSipHash13) {
  using C = MessageCategory;
  using T = MessageType;
  struct Case {
    MessageKey key;
    std::uint64_t hash;
  };
  const Case cases[] = {
      {{C::LinearEquations, T::Introduction, 0}, 0x9845044618bd249eULL},
      {{C::QuadraticEquations, T::Result, 0}, 0xa4fdb6b05d115eceULL},
      {{C::Calculus, T::PowerSum, 4}, 0x385cb71fb4c1b7e5ULL},
      {{C::NoncommutativeAlgebra, T::Commutator, 1}, 0x1e394ecd7c7cc66cULL},
      {{C::OrdinaryDifferentialEquations, T::OdeSubstitution, 1}, 0xc1710e6e692ee1c6ULL},
      {{C::GeneralMath, T::Insight, 1}, 0x960033278b58b1c7ULL},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MessageHashSystem::hash_message_key(c.key.category, c.key.message_type, c.key.variant), c.hash);
  }
  // Every key at once: the wrapping sum and the xor of all 188 hashes.
  std::uint64_t sum = 0;
  std::uint64_t x = 0;
  for (const auto& entry : *MESSAGE_REGISTRY) {
    const MessageKey& k = entry.first;
    const std::uint64_t h = MessageHashSystem::hash_message_key(k.category, k.message_type, k.variant);
    // Unsigned addition wraps modulo 2^64. Neither the sum nor the xor depends on the order of the
    // entries, so the table may be iterated in any order.
    sum += h;
    x ^= h;
  }
  EXPECT_EQ(sum, 0x51dd9cb14cc90a1bULL);
  EXPECT_EQ(x, 0xfc6a8d60f988a997ULL);
}

TEST(MessageHashSystem, GetMessageByHashFindsOnlyTheKeyOfThatHash) {
  // This is the hash of the general insight with variant 1 from the table above.
  const auto found = MessageHashSystem::get_message_by_hash(0x960033278b58b1c7ULL);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->title, "Problem-Solving Tip");
  EXPECT_EQ(MessageHashSystem::get_message_by_hash(0), std::nullopt);
  // Differs from the hash above in the lowest bit alone, so a match on part of the value would be
  // noticed.
  EXPECT_EQ(MessageHashSystem::get_message_by_hash(0x960033278b58b1c6ULL), std::nullopt);
}

}  // namespace
}  // namespace quorvane
