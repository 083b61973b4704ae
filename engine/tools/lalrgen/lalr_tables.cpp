/*
 * Builds LALR(1) parse tables from a numbered grammar. An extra start rule is added, then the
 * builder finds which nonterminals can be empty and which tokens can begin them, and forms the
 * LR(0) states. Lookaheads are found per kernel item and passed along between states until nothing
 * changes, which needs both earlier results. The last step writes shifts, gotos and reductions,
 * and records clashes as text instead of throwing.
 */
#include "lalr_tables.hpp"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>

namespace lalrgen {

namespace {

// A set of columns: the tokens, the end of input and one marker column used
// while discovering which lookaheads propagate.
class Columns {
 public:
  // Rounds up to whole 64-bit words, so 65 columns take two.
  explicit Columns(int size = 0) : words_((size + 63) / 64, 0) {}
  void set(int i) { words_[i / 64] |= std::uint64_t{1} << (i % 64); }
  void reset(int i) { words_[i / 64] &= ~(std::uint64_t{1} << (i % 64)); }
  bool test(int i) const { return (words_[i / 64] >> (i % 64)) & 1; }
  // Adds the other set; true when something was new.
  bool merge(const Columns& other) {
    // Both sets must have the same width, since the other's words are indexed by this set's count.
    // The returned flag is what ends the repeat-until-stable loops below.
    bool changed = false;
    for (std::size_t i = 0; i < words_.size(); ++i) {
      const std::uint64_t next = words_[i] | other.words_[i];
      changed |= next != words_[i];
      words_[i] = next;
    }
    return changed;
  }
  void clear() { std::fill(words_.begin(), words_.end(), 0); }
  bool empty() const {
    return std::all_of(words_.begin(), words_.end(), [](std::uint64_t w) { return w == 0; });
  }

 private:
  std::vector<std::uint64_t> words_;
};

// The order by rule and then dot gives a kernel one sorted form, which serves as map key and
// allows binary search.
struct Item {
  int rule;  // rules.size() is the augmented start rule
  int dot;
  bool operator<(const Item& o) const { return rule != o.rule ? rule < o.rule : dot < o.dot; }
  bool operator==(const Item& o) const { return rule == o.rule && dot == o.dot; }
};

class Builder {
 public:
  // With 10 tokens, columns 0 to 9 are the tokens, 10 is the end of input, 11 the marker, and the
  // width is 12. Members are initialised in the order they are declared, so tokens_ must stay
  // declared ahead of those computed from it.
  explicit Builder(const Grammar& g)
      : g_(g),
        tokens_(g.token_count()),
        eof_(tokens_),
        marker_(tokens_ + 1),
        width_(tokens_ + 2),
        augmented_(static_cast<int>(g.rules.size())) {
    rules_ = g.rules;
    Rule start;
    start.lhs = static_cast<int>(g.nonterminals.size());  // the augmented start symbol
    start.rhs = {tokens_ + g.start};
    rules_.push_back(start);
    // One more entry than the grammar has nonterminals, for the added start symbol.
    rules_of_.resize(g.nonterminals.size() + 1);
    for (int r = 0; r < static_cast<int>(rules_.size()); ++r) rules_of_[rules_[r].lhs].push_back(r);
  }

  Tables build() {
    compute_first_sets();
    build_lr0();
    compute_lookaheads();
    return fill_tables();
  }

 private:
  bool is_token(int symbol) const { return symbol < tokens_; }
  int nonterminal(int symbol) const { return symbol - tokens_; }
  // Gives -1 when the dot is at the end, which can't be mistaken for a symbol because those are
  // numbered from 0.
  int symbol_after_dot(const Item& it) const {
    const auto& rhs = rules_[it.rule].rhs;
    return it.dot < static_cast<int>(rhs.size()) ? rhs[it.dot] : -1;
  }

  void compute_first_sets() {
    const std::size_t n = rules_of_.size();
    first_.assign(n, Columns(width_));
    nullable_.assign(n, false);
    // Rules may refer to nonterminals whose sets are still growing, so passes repeat until one
    // adds nothing. An empty right side leaves all_nullable true and marks its nonterminal in the
    // first pass.
    for (bool changed = true; changed;) {
      changed = false;
      for (const Rule& r : rules_) {
        bool all_nullable = true;
        for (const int s : r.rhs) {
          if (is_token(s)) {
            if (!first_[r.lhs].test(s)) {
              first_[r.lhs].set(s);
              changed = true;
            }
            all_nullable = false;
            break;
          }
          // Scanning goes on only past nonterminals that can be empty: for A -> B c, the token c
          // gets into FIRST of A just when B can vanish.
          changed |= first_[r.lhs].merge(first_[nonterminal(s)]);
          if (!nullable_[nonterminal(s)]) {
            all_nullable = false;
            break;
          }
        }
        if (all_nullable && !nullable_[r.lhs]) {
          nullable_[r.lhs] = true;
          changed = true;
        }
      }
    }
  }

  // FIRST of rhs[from..]; the flag tells whether that suffix can be empty.
  bool first_of_suffix(int rule, int from, Columns& out) const {
    const auto& rhs = rules_[rule].rhs;
    // A start position at the end of the rule skips the loop and returns true, as an empty suffix
    // is trivially empty. The set passed in is only added to.
    for (std::size_t i = from; i < rhs.size(); ++i) {
      if (is_token(rhs[i])) {
        out.set(rhs[i]);
        return false;
      }
      out.merge(first_[nonterminal(rhs[i])]);
      if (!nullable_[nonterminal(rhs[i])]) return false;
    }
    return true;
  }

  // The LR(0) closure of a kernel: the kernel and every rule with the dot at
  // its start that it reaches.
  std::vector<Item> closure0(const std::vector<Item>& kernel) const {
    std::vector<Item> items = kernel;
    std::vector<bool> added(rules_of_.size(), false);
    // The list grows while it is walked, hence the index and the fresh size check on each turn.
    for (std::size_t i = 0; i < items.size(); ++i) {
      const int s = symbol_after_dot(items[i]);
      if (s < 0 || is_token(s) || added[nonterminal(s)]) continue;
      added[nonterminal(s)] = true;
      for (const int r : rules_of_[nonterminal(s)]) items.push_back({r, 0});
    }
    return items;
  }

  // A state is identified by its sorted kernel, and state 0 is the added rule with its dot at the
  // start. New kernels are appended to the list being walked, so the loop ends when no unseen
  // kernel turns up.
  void build_lr0() {
    std::map<std::vector<Item>, int> index;
    kernels_.push_back({{augmented_, 0}});
    index[kernels_[0]] = 0;
    for (std::size_t s = 0; s < kernels_.size(); ++s) {
      std::map<int, std::vector<Item>> next;
      for (const Item& it : closure0(kernels_[s])) {
        const int x = symbol_after_dot(it);
        if (x >= 0) next[x].push_back({it.rule, it.dot + 1});
      }
      std::map<int, int> edges;
      for (auto& [symbol, kernel] : next) {
        // Without sorting, the same set of items met in another order would become a second state.
        std::sort(kernel.begin(), kernel.end());
        kernel.erase(std::unique(kernel.begin(), kernel.end()), kernel.end());
        auto [it, inserted] = index.emplace(kernel, static_cast<int>(kernels_.size()));
        if (inserted) kernels_.push_back(kernel);
        edges[symbol] = it->second;
      }
      transitions_.push_back(std::move(edges));
    }
  }

  // The item must be in that kernel. The result is also its index in lookaheads_ for the state.
  int kernel_position(int state, const Item& item) const {
    const auto& k = kernels_[state];
    return static_cast<int>(std::lower_bound(k.begin(), k.end(), item) - k.begin());
  }

  // The LR(1) closure of kernel items with the given lookaheads. Returns the
  // lookaheads of the kernel items (unchanged) and of every rule started in
  // the closure (indexed by rule).
  void closure1(int state, const std::vector<Columns>& kernel_lookaheads, std::vector<Columns>& started) const {
    // The caller's buffer is reused between calls and must hold one entry per rule.
    for (Columns& c : started) c.clear();
    std::deque<int> work;
    std::vector<bool> queued(rules_.size(), false);
    auto spread = [&](const Item& it, const Columns& lookahead) {
      const int s = symbol_after_dot(it);
      if (s < 0 || is_token(s)) return;
      Columns f(width_);
      // The item's own lookahead passes on only if everything behind the nonterminal can vanish.
      // From S -> . A b the rules of A get b; from S -> . A they get the lookahead of S.
      if (first_of_suffix(it.rule, it.dot + 1, f)) f.merge(lookahead);
      for (const int r : rules_of_[nonterminal(s)]) {
        if (started[r].merge(f) && !queued[r]) {
          queued[r] = true;
          work.push_back(r);
        }
      }
    };
    const auto& kernel = kernels_[state];
    for (std::size_t i = 0; i < kernel.size(); ++i) spread(kernel[i], kernel_lookaheads[i]);
    while (!work.empty()) {
      const int r = work.front();
      work.pop_front();
      // Cleared before spreading, so that a left-recursive rule which gains columns can queue
      // itself again.
      queued[r] = false;
      spread({r, 0}, started[r]);
    }
  }

  void compute_lookaheads() {
    lookaheads_.resize(kernels_.size());
    for (std::size_t s = 0; s < kernels_.size(); ++s) lookaheads_[s].assign(kernels_[s].size(), Columns(width_));
    lookaheads_[0][0].set(eof_);

    struct Edge {
      int from_state, from_item, to_state, to_item;
    };
    std::vector<Edge> edges;
    std::vector<Columns> started(rules_.size(), Columns(width_));
    for (int s = 0; s < static_cast<int>(kernels_.size()); ++s) {
      const auto& kernel = kernels_[s];
      for (int k = 0; k < static_cast<int>(kernel.size()); ++k) {
        std::vector<Columns> probe(kernel.size(), Columns(width_));
        // Only one kernel item carries the marker. Wherever it turns up, the lookahead is
        // inherited from that item; every other column found arises whatever the item's lookahead
        // is.
        probe[k].set(marker_);
        closure1(s, probe, started);
        auto record = [&](const Item& it, const Columns& la) {
          const int x = symbol_after_dot(it);
          if (x < 0) return;
          const int t = transitions_[s].at(x);
          const int pos = kernel_position(t, {it.rule, it.dot + 1});
          Columns spontaneous = la;
          // Inherited lookaheads become an edge for the later propagation. The marker itself must
          // not reach the stored sets.
          if (spontaneous.test(marker_)) {
            edges.push_back({s, k, t, pos});
            spontaneous.reset(marker_);
          }
          lookaheads_[t][pos].merge(spontaneous);
        };
        record(kernel[k], probe[k]);
        for (int r = 0; r < static_cast<int>(rules_.size()); ++r) {
          // An empty set means this probe gave the rule nothing. If it inherits from another
          // kernel item, that item's own probe records it.
          if (!started[r].empty()) record({r, 0}, started[r]);
        }
      }
    }
    // Sets only grow and have a fixed width, so this ends, even when edges form a cycle.
    for (bool changed = true; changed;) {
      changed = false;
      for (const Edge& e : edges) {
        changed |= lookaheads_[e.to_state][e.to_item].merge(lookaheads_[e.from_state][e.from_item]);
      }
    }
  }

  std::string describe(const Item& it) const {
    const Rule& r = rules_[it.rule];
    // The added rule's left side lies one past the grammar's names, so it needs a text of its own.
    std::string out = it.rule == augmented_ ? "<start>" : g_.nonterminals[r.lhs];
    out += " ->";
    // Runs one position past the last symbol so that a dot at the end is printed as well.
    for (int i = 0; i <= static_cast<int>(r.rhs.size()); ++i) {
      if (i == it.dot) out += " .";
      if (i < static_cast<int>(r.rhs.size())) out += " " + g_.symbol_name(r.rhs[i]);
    }
    return out;
  }

  Tables fill_tables() {
    Tables t;
    t.state_count = static_cast<int>(kernels_.size());
    // The columns are the tokens plus the end of input; the marker has no place in the table. Zero
    // means no action.
    t.action.assign(t.state_count, std::vector<Action>(tokens_ + 1, 0));
    t.go_to.assign(t.state_count, std::vector<int>(g_.nonterminals.size(), -1));
    t.opens_level.assign(t.state_count, false);
    std::vector<Columns> started(rules_.size(), Columns(width_));
    for (int s = 0; s < t.state_count; ++s) {
      for (const auto& [symbol, target] : transitions_[s]) {
        if (is_token(symbol)) {
          // Shifted by one to keep state 0 apart from no action. A shift to state 4 is stored as
          // 5, a reduction by rule 4 as -5.
          t.action[s][symbol] = target + 1;
        } else if (nonterminal(symbol) < static_cast<int>(g_.nonterminals.size())) {
          t.go_to[s][nonterminal(symbol)] = target;
        }
      }
      auto reduce = [&](const Item& it, const Columns& la) {
        if (symbol_after_dot(it) >= 0) return;
        const Action a = it.rule == augmented_ ? kAccept : -(it.rule + 1);
        for (int c = 0; c <= tokens_; ++c) {
          if (!la.test(c)) continue;
          Action& cell = t.action[s][c];
          // The entry already there is kept. Shifts are written first, so they win over
          // reductions, and among reductions the earlier one stays.
          if (cell != 0 && cell != a) {
            const std::string column = c == eof_ ? std::string("end of input") : g_.tokens[c].name;
            // Undoes the encoding: a cell of -5 gives rule 5 - 1 = 4, shown with its dot at the
            // end.
            std::string existing = cell > 0 ? "shift" : "reduce " + (cell == kAccept ? std::string("<start>") : describe({-cell - 1, static_cast<int>(rules_[-cell - 1].rhs.size())}));
            t.conflicts.push_back("state " + std::to_string(s) + ", " + column + ": " + existing + " / reduce " + describe(it));
            continue;
          }
          cell = a;
        }
      };
      closure1(s, lookaheads_[s], started);
      const auto& kernel = kernels_[s];
      // True for states entered right after the first symbol of some rule. State 0 has its dot at
      // 0 and stays false.
      t.opens_level[s] = std::any_of(kernel.begin(), kernel.end(), [](const Item& it) { return it.dot == 1; });
      for (std::size_t k = 0; k < kernel.size(); ++k) reduce(kernel[k], lookaheads_[s][k]);
      for (int r = 0; r < static_cast<int>(rules_.size()); ++r) {
        // An empty rule has no symbol to move over, so it never shows up in a kernel and its
        // reduction must come from the closure.
        if (rules_[r].rhs.empty() && !started[r].empty()) reduce({r, 0}, started[r]);
      }
    }
    return t;
  }

  const Grammar& g_;
  const int tokens_;
  const int eof_;
  const int marker_;
  const int width_;
  const int augmented_;
  std::vector<Rule> rules_;
  std::vector<std::vector<int>> rules_of_;
  std::vector<Columns> first_;
  std::vector<bool> nullable_;
  // This list, transitions_ and lookaheads_ share the state number as index, and lookaheads_[s][k]
  // belongs to the item kernels_[s][k].
  std::vector<std::vector<Item>> kernels_;
  std::vector<std::map<int, int>> transitions_;
  std::vector<std::vector<Columns>> lookaheads_;
};

}  // namespace

// Clashes in the grammar don't stop the build, so a caller has to look at the conflicts list of
// the result.
Tables build_tables(const Grammar& grammar) { return Builder(grammar).build(); }

}  // namespace lalrgen
