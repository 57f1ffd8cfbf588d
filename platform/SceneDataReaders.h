/*
 * Turns JSON values into typed component fields. The registry's setters pick a FieldReader by the
 * field's type at compile time, and its Read either writes the field or ends in ctx.Fail, which
 * throws. Lists and events are read by running the element's reader on each entry, with a
 * PathScope per level so that messages name the exact value. References to objects cannot be
 * resolved while the tree is being built, so their readers give ctx.Defer a lambda holding the
 * address of the field. That storage must therefore stay where it is until the deferred lambdas
 * have run.
 */
#pragma once
// Field readers of scene data: one FieldReader<T> per field type. Included by SceneData.h.

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/Math.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

namespace Mirel {

namespace detail {
/// A JSON number as T; a value T cannot hold (too large, or a fraction for a whole number)
/// is an error rather than a silently changed value.
template <typename T>
T ReadNumber(const nlohmann::json& j, SceneReadContext& ctx) {
  // Fail does not return, so the code after each check can rely on it.
  if (!j.is_number()) ctx.Fail("expected a number");
  if constexpr (std::is_integral_v<T>) {
    // The parser stores 3.0 as a floating-point number, so it is refused here although its value
    // is whole.
    if (!j.is_number_integer()) ctx.Fail("expected a whole number");
    using Limits = std::numeric_limits<T>;
    // The parser keeps non-negative integers as unsigned and negative ones as signed, hence two
    // branches. Upper bounds are compared as unsigned long long so that no mixed-sign comparison
    // distorts them. For an int field 3000000000 exceeds 2147483647 and fails; for an unsigned
    // field -1 fails against the minimum of 0.
    const bool fits = j.is_number_unsigned()
                          ? j.get<unsigned long long>() <= static_cast<unsigned long long>(Limits::max())
                          : j.get<long long>() >= static_cast<long long>(Limits::min()) &&
                                (j.get<long long>() < 0 ||
                                 static_cast<unsigned long long>(j.get<long long>()) <=
                                     static_cast<unsigned long long>(Limits::max()));
    if (!fits) ctx.Fail("number out of range");
    return j.get<T>();
  } else {
    const double v = j.get<double>();
    // Tested before the cast, because converting a double outside the range of T is undefined. For
    // a float field 1e39 is refused, as the largest float is about 3.4e38.
    if (!std::isfinite(v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
      ctx.Fail("number out of range");
    return static_cast<T>(v);
  }
}
}  // namespace detail

template <>
struct FieldReader<bool> {
  static void Read(const nlohmann::json& j, bool& out, SceneReadContext& ctx) {
    // The numbers 0 and 1 do not count as booleans here.
    if (!j.is_boolean()) ctx.Fail("expected true or false");
    out = j.get<bool>();
  }
};

// The condition yields void, the default of Enable, so this matches number types alone. A type
// that no specialisation matches fails to compile, since the primary template has no body.
template <typename T>
struct FieldReader<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(const nlohmann::json& j, T& out, SceneReadContext& ctx) {
    out = detail::ReadNumber<T>(j, ctx);
  }
};

template <>
struct FieldReader<std::string> {
  static void Read(const nlohmann::json& j, std::string& out, SceneReadContext& ctx) {
    if (!j.is_string()) ctx.Fail("expected a string");
    out = j.get<std::string>();
  }
};

namespace detail {
// Writes j.size() floats, so `out` needs room for max of them. Slots past the array's length are
// left alone, which is how callers supply defaults for optional trailing numbers.
inline void ReadFloats(const nlohmann::json& j, float* out, size_t min, size_t max,
                       SceneReadContext& ctx) {
  if (!j.is_array() || j.size() < min || j.size() > max)
    ctx.Fail(min == max ? "expected an array of " + std::to_string(min) + " numbers"
                        : "expected an array of " + std::to_string(min) + " to " +
                              std::to_string(max) + " numbers");
  for (size_t i = 0; i < j.size(); ++i) {
    PathScope scope(ctx, std::to_string(i));
    out[i] = ReadNumber<float>(j[i], ctx);
  }
}
}  // namespace detail

template <>
struct FieldReader<Vector2> {
  static void Read(const nlohmann::json& j, Vector2& out, SceneReadContext& ctx) {
    float v[2];
    detail::ReadFloats(j, v, 2, 2, ctx);
    out = {v[0], v[1]};
  }
};

template <>
struct FieldReader<Vector3> {
  static void Read(const nlohmann::json& j, Vector3& out, SceneReadContext& ctx) {
    float v[3] = {out.x, out.y, out.z};  // a 2D value keeps the field's z
    detail::ReadFloats(j, v, 2, 3, ctx);
    out = {v[0], v[1], v[2]};
  }
};

template <>
struct FieldReader<Color> {
  static void Read(const nlohmann::json& j, Color& out, SceneReadContext& ctx) {
    // The alpha slot starts at 1, so [1, 0, 0] gives opaque red while [1, 0, 0, 0.5] replaces it.
    float v[4] = {1, 1, 1, 1};
    detail::ReadFloats(j, v, 3, 4, ctx);
    out = {v[0], v[1], v[2], v[3]};
  }
};

template <>
struct FieldReader<SliceBorder> {
  static void Read(const nlohmann::json& j, SliceBorder& out, SceneReadContext& ctx) {
    float v[4];
    detail::ReadFloats(j, v, 4, 4, ctx);
    // Checked before `out` is assigned, so a refused border leaves the field as it was.
    for (float f : v)
      if (f < 0) ctx.Fail("a border is 0 or more pixels");
    out = {v[0], v[1], v[2], v[3]};
  }
};

template <>
struct FieldReader<const Sprite*> {
  static void Read(const nlohmann::json& j, const Sprite*& out, SceneReadContext& ctx) {
    // An explicit null clears the field without asking for an asset.
    if (j.is_null()) { out = nullptr; return; }
    if (!j.is_string()) ctx.Fail("expected a sprite name");
    out = ctx.Sprite(j.get<std::string>());
  }
};

template <>
struct FieldReader<const AudioClip*> {
  static void Read(const nlohmann::json& j, const AudioClip*& out, SceneReadContext& ctx) {
    if (j.is_null()) { out = nullptr; return; }
    if (!j.is_string()) ctx.Fail("expected an audio clip name");
    out = ctx.Clip(j.get<std::string>());
  }
};

template <>
struct FieldReader<const TextAsset*> {
  static void Read(const nlohmann::json& j, const TextAsset*& out, SceneReadContext& ctx) {
    if (j.is_null()) { out = nullptr; return; }
    if (!j.is_string()) ctx.Fail("expected a text asset name");
    out = ctx.Text(j.get<std::string>());
  }
};

/// An object path; for a component type, the first component of that type on the object.
template <typename T>
struct FieldReader<ObjectRef<T>> {
  static void Read(const nlohmann::json& j, ObjectRef<T>& out, SceneReadContext& ctx) {
    if (j.is_null()) { out = nullptr; return; }
    if (!j.is_string()) ctx.Fail("expected an object path");
    ObjectRef<T>* target = &out;
    // Runs once the object at the path is known. An object without a T leaves the field null and
    // returns false, which reports the reference as not fitting.
    ctx.Defer(j.get<std::string>(), [target](SceneObject& o) {
      if constexpr (std::is_same_v<T, SceneObject>) {
        *target = &o;
        return true;
      } else {
        T* c = o.GetComponent<T>();
        *target = c;
        return c != nullptr;
      }
    });
  }
};

template <typename T>
struct FieldReader<std::vector<T>> {
  static void Read(const nlohmann::json& j, std::vector<T>& out, SceneReadContext& ctx) {
    if (!j.is_array()) ctx.Fail("expected a list");
    // Clearing first makes resize create fresh elements. Otherwise old entries would survive into
    // the readers, and a 2D value read into a Vector3 would pick up the z of an earlier list.
    out.clear();
    out.resize(j.size());  // deferred references point into the list: size it once
    for (size_t i = 0; i < j.size(); ++i) {
      PathScope scope(ctx, std::to_string(i));
      FieldReader<T>::Read(j[i], out[i], ctx);
    }
  }
};

template <>
struct FieldReader<PersistentCall> {
  static void Read(const nlohmann::json& j, PersistentCall& out, SceneReadContext& ctx) {
    // Both keys must be known to exist before the lookups below, because operator[] on a const
    // JSON object requires the key to be present.
    if (!j.is_object() || !j.contains("target") || !j.contains("method"))
      ctx.Fail("expected {\"target\": path, \"method\": name}");
    {
      // The inner block ends this scope before "target" is pushed; without it an error in the
      // target would be reported under "method".
      PathScope scope(ctx, "method");
      FieldReader<std::string>::Read(j["method"], out.method, ctx);
    }
    PathScope scope(ctx, "target");
    if (!j["target"].is_string()) ctx.Fail("expected an object path");
    PersistentCall* call = &out;
    // The lambda reads call->method when it runs, so the name has to be stored first and the call
    // must not move in between. Components are tried in their order on the object; when none has
    // the method the result is false.
    ctx.Defer(j["target"].get<std::string>(), [call](SceneObject& o) {
      for (size_t i = 0; i < o.ComponentCount(); ++i) {
        // the first component whose class has the method
        if (BindsMethod(*o.ComponentAt(i), call->method)) {
          call->target = o.ComponentAt(i);
          return true;
        }
      }
      return false;
    });
  }
  static bool BindsMethod(const Component& c, const std::string& method);
};

/// Handlers bound in scene data: a list of {target, method}.
template <typename... Args>
struct FieldReader<UIEvent<Args...>> {
  static void Read(const nlohmann::json& j, UIEvent<Args...>& out, SceneReadContext& ctx) {
    // The list reader clears its output, so the handlers read here replace those already in
    // `persistent` rather than adding to them.
    FieldReader<std::vector<PersistentCall>>::Read(j, out.persistent, ctx);
  }
};

template <>
struct FieldReader<TextAlignment> {
  static void Read(const nlohmann::json& j, TextAlignment& out, SceneReadContext& ctx);
};

template <>
struct FieldReader<AnimationState> {
  static void Read(const nlohmann::json& j, AnimationState& out, SceneReadContext& ctx);
};

}  // namespace Mirel
