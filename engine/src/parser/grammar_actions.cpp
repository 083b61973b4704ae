#include "parser/grammar_actions.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/expression_data.hpp"
#include "core/tree_walk.hpp"
#include "parser/function_names.hpp"
#include "parser/name_cache.hpp"
#include "parser/operator_values.hpp"
#include "simplify/lost_scale_value.hpp"
#include "simplify/made_values.hpp"

namespace quorvane::inline parser {

namespace {

using grammar::ActionKind;
using grammar::OperandKind;

Expression scalar_symbol(std::string_view name) { return Expression::symbol(Symbol::scalar(name)); }

// A run of decimal digits as a signed 64-bit value; nothing when it does
// not fit.
std::optional<std::int64_t> small_integer(std::string_view digits) {
  std::int64_t value = 0;
  for (const char c : digits) {
    if (__builtin_mul_overflow(value, 10, &value) || __builtin_add_overflow(value, c - '0', &value)) return std::nullopt;
  }
  return value;
}

// Digits: Integer when the value fits 64 bits, else the exact BigInteger.
Expression integer_literal(std::string_view digits) {
  if (const auto v = small_integer(digits)) return Expression::integer(*v);
  return Expression::big_integer(mpz_class(std::string(digits), 10));
}

// Digits, a full stop, digits: the nearest double. Out of range means
// beyond the largest double (infinity) or below the smallest (zero).
Expression float_literal(std::string_view text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    const std::size_t first_nonzero = text.find_first_not_of('0');
    const bool large = first_nonzero != std::string_view::npos && text[first_nonzero] != '.';
    value = large ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return Expression::floating(value);
}

// The nabla power of an exponent written in digits: the Laplacian for 2,
// else nabla_power_n; an exponent beyond 64 bits counts as 1.
Expression nabla_power(std::string_view digits, Expression operand) {
  const std::int64_t n = small_integer(digits).value_or(1);
  if (n == 2) return Expression::function("laplacian", {std::move(operand)});
  return Expression::function("nabla_power_" + std::to_string(n), {std::move(operand)});
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// name(args) written with parentheses: a special-function prefix before the
// first "_" makes an indexed call; otherwise the plain and special maps
// name the function.
Expression identifier_call(std::string_view name, std::vector<Expression> args) {
  if (const std::size_t underscore = name.find('_'); underscore != std::string_view::npos) {
    if (const auto special = resolve_special_function(name.substr(0, underscore))) {
      std::vector<Expression> indexed;
      indexed.reserve(args.size() + 1);
      indexed.push_back(scalar_symbol(name.substr(underscore + 1)));
      for (Expression& a : args) indexed.push_back(std::move(a));
      return Expression::function(get_cached_function_name(*special, "indexed"), std::move(indexed));
    }
  }
  return Expression::function(canonical_function_name(name), std::move(args));
}

Expression bracket_call(std::string_view name, std::vector<Expression> args) {
  if (const auto wolfram = resolve_wolfram_function(name)) return Expression::function(*wolfram, std::move(args));
  return Expression::function(pascal_to_snake_case(name), std::move(args));
}

// A chain whose operands cannot take the fast step rebuilds the whole sum
// or product for each operand. Beyond this many rebuilt elements (several
// seconds of work) the parse stops with an error, so that no formula runs
// for minutes; chains that take the fast step never come near it.
constexpr std::uint64_t kMaxChainRebuildWork = 2'000'000;

template <class Chain>
GrammarValue::Value within_rebuild_bound(std::unique_ptr<Chain> chain) {
  if (chain->full_step_work() > kMaxChainRebuildWork)
    throw std::length_error("sum or product too long to rebuild operand by operand (more than " +
                            std::to_string(kMaxChainRebuildWork) + " elements)");
  return chain;
}

// Reads the right-hand side values of one reduction in the shapes its
// action expects.
class Reduction {
 public:
  Reduction(const grammar::Rule& rule, GrammarValue* rhs) : rule_(rule), rhs_(rhs) {}

  bool broken() const { return broken_; }
  const char* fixed_text() const { return rule_.text ? rule_.text : ""; }
  std::int32_t fixed_number() const { return rule_.number; }

  // The right-hand side index of operand k.
  int index(int k) const { return grammar::kOperands[rule_.first_operand + k].index; }

  Expression expr(int k) {
    GrammarValue::Value& v = rhs_[index(k)].value;
    if (auto* e = std::get_if<Expression>(&v)) return std::move(*e);
    if (std::optional<Expression> e = take_expression(v)) return std::move(*e);
    broken_ = true;
    return Expression();
  }
  // The chain of operand k: the chain it is, or one started from a sum or
  // product (the kind given) long enough for the chain's fast step; none
  // for any other operand.
  template <class Chain>
  std::unique_ptr<Chain> chain(int k, ExprKind kind) {
    GrammarValue::Value& v = rhs_[index(k)].value;
    if (auto* c = std::get_if<std::unique_ptr<Chain>>(&v)) return std::move(*c);
    if (auto* e = std::get_if<Expression>(&v); e && e->is(kind) && e->operands().size() >= Chain::kDefaultFastFrom)
      return std::make_unique<Chain>(std::move(*e));
    return nullptr;
  }
  std::string_view text(int k) {
    if (auto* t = std::get_if<std::string_view>(&rhs_[index(k)].value)) return *t;
    broken_ = true;
    return {};
  }
  std::vector<Expression> list(int k) {
    if (auto* l = std::get_if<std::vector<Expression>>(&rhs_[index(k)].value)) return std::move(*l);
    broken_ = true;
    return {};
  }
  // The text of the token that begins the right-hand side.
  std::string_view head_text() {
    if (auto* t = std::get_if<std::string_view>(&rhs_[0].value)) return *t;
    broken_ = true;
    return {};
  }
  GrammarValue::Value take(int k) { return std::move(rhs_[index(k)].value); }
  GrammarValue::Value& value(int k) { return rhs_[index(k)].value; }

  // All operands in order: values, symbols of token texts and spliced
  // lists.
  std::vector<Expression> operands() {
    std::vector<Expression> out;
    for (int k = 0; k < rule_.operand_count; ++k) {
      switch (grammar::kOperands[rule_.first_operand + k].kind) {
        case OperandKind::Value: out.push_back(expr(k)); break;
        case OperandKind::SymbolOfText: out.push_back(scalar_symbol(text(k))); break;
        case OperandKind::Splice: {
          std::vector<Expression> l = list(k);
          if (out.empty()) {
            out = std::move(l);
          } else {
            for (Expression& e : l) out.push_back(std::move(e));
          }
          break;
        }
      }
    }
    return out;
  }

 private:
  const grammar::Rule& rule_;
  GrammarValue* rhs_;
  bool broken_ = false;
};

// The sum so far (operand 0) and one more term.
GrammarValue::Value sum_step(Reduction& r, Expression term) {
  GrammarValue::Value& sum = r.value(0);
  if (auto* pending = std::get_if<std::unique_ptr<PendingSum>>(&sum)) {
    if ((*pending)->add(term)) return std::move(sum);
    sum = (*pending)->take_value();
  } else if (auto* e = std::get_if<Expression>(&sum)) {
    PendingSum started;
    if (started.add(*e) && started.add(term)) return std::make_unique<PendingSum>(std::move(started));
  }
  if (auto chain = r.chain<SumChain>(0, ExprKind::Add)) {
    chain->add(term);
    return within_rebuild_bound(std::move(chain));
  }
  return Expression::add(r.expr(0), std::move(term));
}

// Nodes of the operands as written that a made number keeps: as many as
// the wide reading of a sum or product reads.
constexpr std::size_t kMaxOriginNodes = 64;

// An operand of an operator as a made number reads it: its value, the
// operands as written it came from, and whether it is made (a made number,
// or an expression holding a call of exact numbers, whose Float it may
// become).
struct MadeOperand {
  Expression value;
  Expression origin;
  bool made;
};

std::optional<MadeOperand> made_operand(GrammarValue::Value& v) {
  if (auto* m = std::get_if<MadeNumber>(&v)) return MadeOperand{m->value, m->origin, true};
  if (auto* e = std::get_if<Expression>(&v)) {
    // A long sum or product goes its chain's way, which a call joins as a
    // leaf the canonical constructors see.
    if ((e->is_mul() || e->is_add()) && e->operands().size() >= ProductChain::kDefaultFastFrom) return std::nullopt;
    return MadeOperand{*e, *e, may_hold_exact_call(*e)};
  }
  return std::nullopt;
}

bool within_origin_bound(const Expression& origin) {
  std::size_t nodes = 0;
  return walk_tree(origin, [&](const Expression* e, std::vector<const Expression*>& stack) {
    if (++nodes > kMaxOriginNodes) return false;
    push_arithmetic_children(*e, stack);
    return true;
  });
}

// A value holding a Float that an operator made: a Float, a power of one,
// or a product with such a factor.
bool holds_made_float(const Expression& v) {
  const auto float_or_power = [](const Expression& f) { return f.is_float() || (f.is_pow() && f.base().is_float()); };
  if (float_or_power(v)) return true;
  return v.is_mul() && std::any_of(v.operands().begin(), v.operands().end(), float_or_power);
}

// An operator of which an operand is made: the value it gives operand by
// operand as every operator does, unless that value is one the doubles
// lose, and then the value of the operands as written taken whole. None
// when no operand is made, and for operands the chains take.
std::optional<GrammarValue::Value> made_step(ActionKind kind, Reduction& r) {
  const bool unary = kind == ActionKind::negate;
  std::optional<MadeOperand> b;
  if (!unary && !(b = made_operand(r.value(1)))) return std::nullopt;
  std::optional<MadeOperand> a = made_operand(r.value(0));
  // A sum or product still waiting or growing as a chain meets a made
  // operand as the canonical constructor of the two: its expression is
  // built now, as the chain would build it.
  if (!a && b && b->made)
    if (std::optional<Expression> built = take_expression(r.value(0))) {
      const bool made = may_hold_exact_call(*built);
      a = MadeOperand{*built, std::move(*built), made};
    }
  if (!a || (!a->made && !(b && b->made))) return std::nullopt;
  const bool from_made_number = std::holds_alternative<MadeNumber>(r.value(0)) ||
                                (!unary && std::holds_alternative<MadeNumber>(r.value(1)));
  Expression value, origin;
  const Expression minus_one = Expression::integer(-1);
  switch (kind) {
    case ActionKind::product:
      value = product_value(a->value, b->value);
      origin = Expression::raw_mul({a->origin, b->origin});
      break;
    case ActionKind::quotient:
      value = quotient_value(a->value, b->value);
      origin = Expression::raw_mul({a->origin, Expression::raw_pow(b->origin, minus_one)});
      break;
    case ActionKind::sum:
      value = Expression::add(a->value, b->value);
      origin = Expression::raw_add({a->origin, b->origin});
      break;
    case ActionKind::difference:
      value = difference_value(a->value, b->value);
      origin = Expression::raw_add({a->origin, Expression::raw_mul({minus_one, b->origin})});
      break;
    case ActionKind::negate:
      value = negated_value(a->value);
      origin = Expression::raw_mul({minus_one, a->origin});
      break;
    case ActionKind::power:
      value = power_value(a->value, b->value);
      origin = Expression::raw_pow(a->origin, b->origin);
      break;
    default: return std::nullopt;
  }
  if (!within_origin_bound(origin)) return GrammarValue::Value(std::move(value));
  if (from_made_number && (holds_lost_number(value) || lost_value(value))) value = origin.simplify();
  if (!holds_made_float(value)) return GrammarValue::Value(std::move(value));
  return GrammarValue::Value(MadeNumber{std::move(value), std::move(origin)});
}

GrammarValue::Value build(ActionKind kind, Reduction& r) {
  switch (kind) {
    case ActionKind::product:
    case ActionKind::quotient:
    case ActionKind::sum:
    case ActionKind::difference:
    case ActionKind::negate:
    case ActionKind::power:
      if (std::optional<GrammarValue::Value> made = made_step(kind, r)) return std::move(*made);
      break;
    default: break;
  }
  switch (kind) {
    case ActionKind::pass: return r.take(0);
    case ActionKind::list: return r.operands();
    case ActionKind::set: return Expression::set(r.operands());
    case ActionKind::call: return Expression::function(r.fixed_text(), r.operands());
    // A chain a + b + c ... gives at each step Expression::add of the sum
    // so far and the operand (sub, mul and div likewise); a short chain of
    // plain terms waits and is summed once, a long one grows without
    // rebuilding the whole sum or product.
    case ActionKind::sum: return sum_step(r, r.expr(1));
    case ActionKind::difference: return sum_step(r, negated_value(r.expr(1)));
    case ActionKind::product: {
      if (auto chain = r.chain<ProductChain>(0, ExprKind::Mul)) {
        chain->multiply(r.expr(1));
        return within_rebuild_bound(std::move(chain));
      }
      Expression a = r.expr(0);
      return product_value(std::move(a), r.expr(1));
    }
    case ActionKind::quotient: {
      if (auto chain = r.chain<ProductChain>(0, ExprKind::Mul)) {
        chain->multiply(power_value(r.expr(1), Expression::integer(-1)));
        return within_rebuild_bound(std::move(chain));
      }
      Expression a = r.expr(0);
      return quotient_value(std::move(a), r.expr(1));
    }
    case ActionKind::power: {
      Expression base = r.expr(0);
      return power_value(std::move(base), r.expr(1));
    }
    case ActionKind::negate: return negated_value(r.expr(0));
    case ActionKind::sum_all: return Expression::add(r.list(0));
    case ActionKind::product_all: return Expression::mul(r.list(0));
    case ActionKind::difference_or_call:
    case ActionKind::quotient_or_call: {
      std::vector<Expression> args = r.list(0);
      if (args.size() != 2) return Expression::function(r.fixed_text(), std::move(args));
      return kind == ActionKind::difference_or_call ? difference_value(std::move(args[0]), std::move(args[1]))
                                                    : quotient_value(std::move(args[0]), std::move(args[1]));
    }
    case ActionKind::relation: {
      Expression left = r.expr(0);
      return Expression::relation(std::move(left), r.expr(1), static_cast<RelationType>(r.fixed_number()));
    }
    case ActionKind::integer_literal: return integer_literal(r.text(0));
    case ActionKind::float_literal: return float_literal(r.text(0));
    case ActionKind::integer: return Expression::integer(r.fixed_number());
    case ActionKind::constant: return Expression::constant(static_cast<MathConstant>(r.fixed_number()));
    case ActionKind::symbol: return scalar_symbol(r.fixed_text());
    case ActionKind::text_symbol: return scalar_symbol(r.text(0));
    case ActionKind::typed_symbol:
      return Expression::symbol(Symbol::with_type(r.text(0), static_cast<SymbolType>(r.fixed_number())));
    case ActionKind::font_symbol: return scalar_symbol(std::string(r.fixed_text()).append(r.text(0)));
    case ActionKind::font_call: {
      std::string name = r.fixed_text() + ascii_lower(r.text(0));
      return Expression::function(name, r.list(1));
    }
    case ActionKind::text_call: {
      const std::string_view name = r.text(0);
      return Expression::function(name, r.list(1));
    }
    case ActionKind::blackboard_pair: {
      const std::string_view set = r.text(0);
      const std::string_view name = r.text(1);
      if (set == "H") return Expression::symbol(Symbol::quaternion(name));
      return Expression::function(std::string("mathbb_").append(set), {scalar_symbol(name)});
    }
    case ActionKind::nabla_power: {
      const std::string_view digits = r.text(0);
      return nabla_power(digits, r.expr(1));
    }
    case ActionKind::closed_interval:
    case ActionKind::open_interval:
    case ActionKind::closed_open_interval:
    case ActionKind::open_closed_interval: {
      const bool start_inclusive = kind == ActionKind::closed_interval || kind == ActionKind::closed_open_interval;
      const bool end_inclusive = kind == ActionKind::closed_interval || kind == ActionKind::open_closed_interval;
      Expression start = r.expr(0);
      return Expression::interval(std::move(start), r.expr(1), start_inclusive, end_inclusive);
    }
    case ActionKind::indexed_call: {
      std::string name = get_cached_function_name(r.fixed_text(), "indexed");
      return Expression::function(name, r.operands());
    }
    case ActionKind::subscript_call: {
      // The base is the identifier that heads the rule, or the function its
      // letters name.
      const std::string_view head = r.head_text();
      const auto special = resolve_special_function(head);
      std::string name = get_cached_function_name(special ? *special : head, r.fixed_text());
      return Expression::function(name, r.operands());
    }
    case ActionKind::identifier_call: {
      const std::string_view name = r.text(0);
      return identifier_call(name, r.list(1));
    }
    case ActionKind::bracket_call: {
      const std::string_view name = r.text(0);
      return bracket_call(name, r.list(1));
    }
    case ActionKind::method_call: {
      const std::string_view object = r.text(0);
      const std::string_view method = r.text(1);
      return Expression::method_call(scalar_symbol(object), std::string(method), r.list(2));
    }
  }
  return Expression();
}

}  // namespace

std::optional<Expression> take_expression(GrammarValue::Value& value) {
  if (auto* e = std::get_if<Expression>(&value)) return std::move(*e);
  if (auto* p = std::get_if<std::unique_ptr<PendingSum>>(&value)) return (*p)->take_value();
  if (auto* s = std::get_if<std::unique_ptr<SumChain>>(&value)) return (*s)->value();
  if (auto* p = std::get_if<std::unique_ptr<ProductChain>>(&value)) return (*p)->value();
  if (auto* m = std::get_if<MadeNumber>(&value)) return std::move(m->value);
  return std::nullopt;
}

std::uint32_t value_depth(const GrammarValue::Value& value) {
  if (const auto* e = std::get_if<Expression>(&value)) return e->depth();
  if (const auto* p = std::get_if<std::unique_ptr<PendingSum>>(&value)) return (*p)->depth();
  if (const auto* s = std::get_if<std::unique_ptr<SumChain>>(&value)) return (*s)->depth();
  if (const auto* p = std::get_if<std::unique_ptr<ProductChain>>(&value)) return (*p)->depth();
  if (const auto* m = std::get_if<MadeNumber>(&value)) return std::max(m->value.depth(), m->origin.depth());
  return 0;
}

bool run_action(const grammar::Rule& rule, GrammarValue* rhs, std::string& error) {
  Reduction r(rule, rhs);
  rhs[0].value = build(rule.action, r);
  if (r.broken()) {
    error = "symbol type mismatch";
    return false;
  }
  return true;
}

}  // namespace quorvane::parser
