/*
 * Maps function names to strategies and sends calls through that map. simplify_function goes to
 * the process-wide registry, whose simplify_with finds the strategy, asks whether it accepts the
 * arguments and then runs it. An unknown name and a refused argument list both end in the raw
 * call. new_registry gives each caller a separate registry that can still be extended, while the
 * process-wide one is handed out as const.
 */
#include "simplify/strategies/registry.hpp"

#include "simplify/strategies/elementary.hpp"
#include "simplify/strategies/logarithmic.hpp"
#include "simplify/strategies/special.hpp"
#include "simplify/strategies/trigonometric.hpp"

namespace quorvane::inline simplify {

SimplificationRegistry SimplificationRegistry::new_registry() {
  SimplificationRegistry r;
  r.register_strategy("log", std::make_unique<LogarithmSimplificationStrategy>());
  r.register_strategy("ln", std::make_unique<NaturalLogSimplificationStrategy>());
  r.register_strategy("sin", std::make_unique<SinSimplificationStrategy>());
  r.register_strategy("cos", std::make_unique<CosSimplificationStrategy>());
  r.register_strategy("tan", std::make_unique<TanSimplificationStrategy>());
  // These nine names share one class but need an object each, because the strategy writes the name
  // it holds into the call it returns.
  for (const char* name : {"csc", "sec", "cot", "asin", "acos", "atan", "sinh", "cosh", "tanh"})
    r.register_strategy(name, std::make_unique<GenericTrigSimplificationStrategy>(name));
  r.register_strategy("sqrt", std::make_unique<SqrtSimplificationStrategy>());
  r.register_strategy("abs", std::make_unique<AbsSimplificationStrategy>());
  r.register_strategy("exp", std::make_unique<ExpSimplificationStrategy>());
  r.register_strategy("gamma", std::make_unique<GammaSimplificationStrategy>());
  r.register_strategy("factorial", std::make_unique<FactorialSimplificationStrategy>());
  return r;
}

// The registry takes ownership and copies the name. Replacing an entry destroys its old strategy,
// so a pointer that find gave out for that name must not be used afterwards.
void SimplificationRegistry::register_strategy(std::string_view name, std::unique_ptr<SimplificationStrategy> strategy) {
  strategies_.insert_or_assign(std::string(name), std::move(strategy));
}

// The transparent hash lets the view be looked up without building a string. The registry keeps
// ownership of the result.
const SimplificationStrategy* SimplificationRegistry::find(std::string_view name) const {
  const auto it = strategies_.find(name);
  return it == strategies_.end() ? nullptr : it->second.get();
}

std::vector<std::string> SimplificationRegistry::list_functions() const {
  std::vector<std::string> names;
  names.reserve(strategies_.size());
  for (const auto& entry : strategies_) names.push_back(entry.first);
  return names;
}

Expression SimplificationRegistry::simplify_with(std::string_view name, std::span<const Expression> args) const {
  const SimplificationStrategy* strategy = find(name);
  // applies_to must come before simplify: sin(x, y) is refused here, as the default accepts one
  // argument only.
  if (strategy != nullptr && strategy->applies_to(args)) return strategy->simplify(args);
  return unevaluated_call(name, args);
}

Expression SimplificationRegistry::simplify_function(std::string_view name, std::span<const Expression> args) {
  return simplification_registry().simplify_with(name, args);
}

const SimplificationRegistry& simplification_registry() {
  // The static is initialised once, even with several threads calling. As the object is never
  // destroyed, it stays usable while other statics are torn down.
  static const SimplificationRegistry* registry = new SimplificationRegistry(SimplificationRegistry::new_registry());
  return *registry;
}

}  // namespace quorvane::simplify
