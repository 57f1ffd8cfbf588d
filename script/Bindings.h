#pragma once
// Host bindings: the named conditions, actions and functions a script calls.
//
// The host owns the three maps and hands the script shared pointers to them: the script refers
// to the host's own map objects and never copies them, so entries the host adds later are seen
// by the next priming. Priming copies each bound callable into its line.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "script/Literal.h"

namespace Vellum {

class Script;

/// A named test: called without arguments, answers a truth value.
using Condition = std::function<bool()>;
/// A named routine without arguments or result.
using Action = std::function<void()>;

/// Readable name of a parameter type, as used in argument-type messages ("String", "Int32"...).
std::string_view ArgTypeName(ArgType type);
/// The parameter type a literal value fits exactly.
ArgType LiteralType(const Literal& value);

namespace detail {

template <typename T>
struct IsScriptParameter
    : std::bool_constant<std::is_same_v<std::remove_cvref_t<std::remove_pointer_t<std::remove_cvref_t<T>>>,
                                        Script>> {};

template <typename T>
constexpr bool kIsString = std::is_same_v<std::remove_cvref_t<T>, std::string> ||
                           std::is_same_v<std::remove_cvref_t<T>, std::string_view>;

template <typename T>
constexpr bool kSupportedValue = kIsString<T> || std::is_same_v<std::remove_cvref_t<T>, bool> ||
                                 std::is_same_v<std::remove_cvref_t<T>, std::int32_t> ||
                                 std::is_same_v<std::remove_cvref_t<T>, float> ||
                                 std::is_same_v<std::remove_cvref_t<T>, double>;

template <typename T>
constexpr ArgType ArgTypeOf() {
  using U = std::remove_cvref_t<T>;
  if constexpr (IsScriptParameter<T>::value) return ArgType::Script;
  else if constexpr (kIsString<T>) return ArgType::String;
  else if constexpr (std::is_same_v<U, bool>) return ArgType::Bool;
  else if constexpr (std::is_same_v<U, std::int32_t>) return ArgType::Int32;
  else if constexpr (std::is_same_v<U, float>) return ArgType::Single;
  else return ArgType::Double;
}

// Signature of a lambda, functor or function pointer.
template <typename F>
struct Signature : Signature<decltype(&std::remove_cvref_t<F>::operator())> {};
template <typename R, typename... A>
struct Signature<R (*)(A...)> {
  using Args = std::tuple<A...>;
};
template <typename R, typename... A>
struct Signature<R(A...)> {
  using Args = std::tuple<A...>;
};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...) const> {
  using Args = std::tuple<A...>;
};
template <typename C, typename R, typename... A>
struct Signature<R (C::*)(A...)> {
  using Args = std::tuple<A...>;
};

}  // namespace detail

/// A named routine with typed parameters. The ordered parameter types can be inspected, so a
/// function line's literal arguments are checked against them before anything is called.
/// A first parameter of type `Script` receives the running script (the context).
class Function {
 public:
  /// Receives the context script (may be null when the function takes none) and the literals.
  using Invoker = std::function<void(Script*, std::span<const Literal>)>;

  Function() = default;
  /// `types` in parameter order; `invoke` gets the literal arguments without the context.
  Function(std::vector<ArgType> types, Invoker invoke);

  /// Wraps a typed C++ callable; its parameter types are deduced. Supported parameters:
  /// std::string (by value or reference), std::string_view, bool, std::int32_t, float, double,
  /// and, first only, Script& or Script*.
  template <typename F>
  static Function From(F&& callable);

  const std::vector<ArgType>& ArgumentTypes() const noexcept { return types_; }
  bool HasContext() const noexcept { return !types_.empty() && types_.front() == ArgType::Script; }
  explicit operator bool() const noexcept { return static_cast<bool>(invoke_); }

  /// Checks the arguments against the parameter types (the messages of a function line's
  /// validation, without its name), then calls. A context function needs a non-null `context`.
  void Invoke(Script* context, std::span<const Literal> args) const;

  /// "" when `args` fit the parameters exactly, else the arity or argument-type message.
  std::string CheckArguments(std::span<const Literal> args) const;

 private:
  template <typename F, typename Args, std::size_t... I>
  static Invoker MakeInvoker(F&& callable, std::index_sequence<I...>);

  std::vector<ArgType> types_;
  Invoker invoke_;
};

using ConditionMap = std::unordered_map<std::string, Condition>;
using ActionMap = std::unordered_map<std::string, Action>;
using FunctionMap = std::unordered_map<std::string, Function>;

// ---- implementation of Function::From ----

namespace detail {
template <typename P>
decltype(auto) Argument(Script* context, std::span<const Literal> args, std::size_t i, std::size_t offset) {
  using U = std::remove_cvref_t<P>;
  if constexpr (IsScriptParameter<P>::value) {
    if constexpr (std::is_pointer_v<U>) return context;
    else return (*context);
  } else if constexpr (kIsString<P>) {
    return static_cast<const std::string&>(std::get<std::string>(args[i - offset]));
  } else {
    return std::get<U>(args[i - offset]);
  }
}
}  // namespace detail

template <typename F, typename Args, std::size_t... I>
Function::Invoker Function::MakeInvoker(F&& callable, std::index_sequence<I...>) {
  constexpr std::size_t offset =
      sizeof...(I) > 0 && detail::IsScriptParameter<std::tuple_element_t<0, Args>>::value ? 1 : 0;
  return [fn = std::forward<F>(callable)](Script* context, std::span<const Literal> args) mutable {
    (void)context;
    (void)args;
    fn(detail::Argument<std::tuple_element_t<I, Args>>(context, args, I, offset)...);
  };
}

template <typename F>
Function Function::From(F&& callable) {
  using Args = typename detail::Signature<std::remove_cvref_t<F>>::Args;
  constexpr std::size_t n = std::tuple_size_v<Args>;
  static_assert(n > 0, "A function takes at least one parameter; bind a routine without any as an action");
  std::vector<ArgType> types;
  types.reserve(n);
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (
        [&] {
          using P = std::tuple_element_t<I, Args>;
          static_assert(detail::IsScriptParameter<P>::value || detail::kSupportedValue<P>,
                        "Unsupported parameter type: use std::string, bool, std::int32_t, float, double or, "
                        "first, Script&");
          static_assert(!detail::IsScriptParameter<P>::value || I == 0,
                        "A Script parameter may only stand first");
          types.push_back(detail::ArgTypeOf<P>());
        }(),
        ...);
  }(std::make_index_sequence<n>{});
  return Function(std::move(types),
                  MakeInvoker<F, Args>(std::forward<F>(callable), std::make_index_sequence<n>{}));
}

}  // namespace Vellum
