#pragma once
// Scene data: scenes are JSON files describing an object tree. Each object has a name, an
// optional "active" flag, an optional "rect" (RectTransform), "components" and "children":
//
//   { "name": "Title",
//     "objects": [
//       { "name": "Canvas", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
//         "components": [ { "type": "CanvasScaler", "matchWidthOrHeight": 0.5 } ],
//         "children": [
//           { "name": "Logo", "active": true,
//             "rect": { "pivot": [0.5, 0.5], "anchoredPosition": [0, 200], "sizeDelta": [600, 300] },
//             "components": [ { "type": "Image", "sprite": "logo", "color": [1, 1, 1, 0.5] } ] } ] } ] }
//
// Field values: numbers, booleans, strings, colours ([r, g, b] or [r, g, b, a]), 2D/3D
// points as arrays, sprites/clips/text assets by name, references to objects or components
// by path from the scene root ("Canvas/Logo"; for a component field the first component of
// the field's class on that object), lists of any of these, handlers bound to methods
// ({"target": "Canvas/Logo", "method": "OnSelect"}), and animation states.
//
// A component class is made known to scene data by a ComponentRegistry entry with its
// factory and one setter per field. Anything malformed (an unknown class or field, a value
// of the wrong type, a reference to nothing) is a SceneDataError naming the file and the
// JSON path of the value; loading then makes nothing.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/Component.h"

namespace Mirel {

class AssetSource;
class Engine;
struct SceneEntry;
class Scene;
class SceneObject;

class SceneDataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// What field readers see while a scene is being built.
class SceneReadContext {
 public:
  virtual ~SceneReadContext() = default;
  /// Fails with the current JSON path when an asset is missing.
  virtual const struct Sprite* Sprite(const std::string& name) = 0;
  virtual const struct AudioClip* Clip(const std::string& name) = 0;
  virtual const struct TextAsset* Text(const std::string& name) = 0;
  /// Every audio clip directly in a folder of the assets (see AssetSource); may be empty.
  virtual std::vector<const struct AudioClip*> ClipsInFolder(const std::string& folder) = 0;
  /// Every picture directly in a folder of the assets (see AssetSource); may be empty.
  virtual std::vector<const struct Sprite*> SpritesInFolder(const std::string& folder) = 0;
  /// Records a reference to resolve once every object exists. `assign` receives the object
  /// found at `path` and returns false when it does not fit (no component of the class).
  virtual void Defer(const std::string& path,
                     std::function<bool(SceneObject&)> assign) = 0;
  /// Raises a SceneDataError naming the file and the current JSON path.
  [[noreturn]] virtual void Fail(const std::string& message) = 0;
  /// Pushes a JSON path segment for messages (RAII through PathScope).
  virtual void Push(const std::string& segment) = 0;
  virtual void Pop() = 0;
};

struct PathScope {
  PathScope(SceneReadContext& c, const std::string& segment) : context(c) { c.Push(segment); }
  ~PathScope() { context.Pop(); }
  SceneReadContext& context;
};

/// Reads one JSON value into a field of type T. Specialised for every supported field type.
template <typename T, typename Enable = void>
struct FieldReader;

class ComponentRegistry {
 public:
  using Setter = std::function<void(Component&, const nlohmann::json&, SceneReadContext&)>;
  using Method = std::function<void(Component&, double)>;

  struct ClassEntry {
    std::string name;
    std::function<std::unique_ptr<Component>()> factory;
    std::map<std::string, Setter> fields;
    std::map<std::string, Method> methods;
  };

  template <typename T>
  class ClassBuilder {
   public:
    /// A field set from scene data through FieldReader<F>.
    template <typename F, typename C>
    ClassBuilder& Field(const std::string& name, F C::*member) {
      static_assert(std::is_base_of_v<C, T>);
      entry_.fields[name] = [member](Component& c, const nlohmann::json& j, SceneReadContext& ctx) {
        FieldReader<F>::Read(j, static_cast<T&>(c).*member, ctx);
      };
      return *this;
    }
    /// A field set through a setter of the class.
    template <typename F, typename C>
    ClassBuilder& Property(const std::string& name, void (C::*setter)(F)) {
      static_assert(std::is_base_of_v<C, T>);
      entry_.fields[name] = [setter](Component& c, const nlohmann::json& j, SceneReadContext& ctx) {
        std::decay_t<F> value{};
        FieldReader<std::decay_t<F>>::Read(j, value, ctx);
        (static_cast<T&>(c).*setter)(value);
      };
      return *this;
    }
    /// A custom field reader.
    ClassBuilder& Custom(const std::string& name,
                         std::function<void(T&, const nlohmann::json&, SceneReadContext&)> read) {
      entry_.fields[name] = [read](Component& c, const nlohmann::json& j, SceneReadContext& ctx) {
        read(static_cast<T&>(c), j, ctx);
      };
      return *this;
    }
    /// A method that handlers in scene data can bind to: void(), or void(A) with a number,
    /// bool or int argument.
    template <typename C>
    ClassBuilder& Method(const std::string& name, void (C::*method)()) {
      static_assert(std::is_base_of_v<C, T>);
      entry_.methods[name] = [method](Component& c, double) { (static_cast<T&>(c).*method)(); };
      return *this;
    }
    template <typename A, typename C>
    ClassBuilder& Method(const std::string& name, void (C::*method)(A)) {
      static_assert(std::is_base_of_v<C, T>);
      entry_.methods[name] = [method](Component& c, double v) {
        (static_cast<T&>(c).*method)(static_cast<std::decay_t<A>>(v));
      };
      return *this;
    }
    /// Takes over the fields and methods of a registered base class.
    ClassBuilder& Inherit(const std::string& baseName);

   private:
    friend class ComponentRegistry;
    ClassBuilder(ComponentRegistry& r, ClassEntry& e) : registry_(r), entry_(e) {}
    ComponentRegistry& registry_;
    ClassEntry& entry_;
  };

  /// Registers (or re-registers) class T under `name`, default-constructed by its factory.
  template <typename T>
  ClassBuilder<T> Register(const std::string& name) {
    ClassEntry& e = classes_[name];
    e.name = name;
    e.factory = [] { return std::make_unique<T>(); };
    return ClassBuilder<T>(*this, e);
  }

  const ClassEntry* Find(const std::string& name) const;
  const Method* FindMethod(const std::string& className, const std::string& method) const;

  /// A registry with the engine's own classes (RectTransform fields come from "rect").
  static ComponentRegistry WithEngineClasses();
  void AddEngineClasses();
  /// The registry that engines use when none was set.
  static const ComponentRegistry& Default();

 private:
  std::map<std::string, ClassEntry> classes_;
};

template <typename T>
ComponentRegistry::ClassBuilder<T>& ComponentRegistry::ClassBuilder<T>::Inherit(
    const std::string& baseName) {
  if (const ClassEntry* base = registry_.Find(baseName)) {
    for (const auto& [k, v] : base->fields) entry_.fields.emplace(k, v);
    for (const auto& [k, v] : base->methods) entry_.methods.emplace(k, v);
  }
  return *this;
}

namespace SceneData {
/// Builds the scene described by `json` (text) into `scene`; `file` names it in messages.
/// On error nothing is added to the scene and the SceneDataError is thrown. Built into the
/// engine's current or kept scene, the objects come to life at once (as CreateObject's do);
/// built into any other scene they wait, inactive, for the engine to take that scene on.
void Build(Engine& engine, Scene& scene, const std::string& file, const std::string& json,
           const ComponentRegistry& registry, AssetSource* assets);
/// Build in two steps, for a caller that spreads them over frames: the text parsed (throws
/// the SceneDataError Build would when it is not JSON), then the scene built from it.
std::shared_ptr<const nlohmann::json> Parse(const std::string& file, const std::string& json);
void BuildParsed(Engine& engine, Scene& scene, const std::string& file, const nlohmann::json& data,
                 const ComponentRegistry& registry, AssetSource* assets);
/// The largest scene file read.
inline constexpr std::uintmax_t kMaxSceneFileBytes = std::uintmax_t(64) << 20;
/// Reads a whole file; throws SceneDataError naming it when it cannot be read, is no regular
/// file or is larger than kMaxSceneFileBytes.
std::string ReadFile(const std::string& path);
/// The scene list for scenes stored as "<folder>/<name>.json", in build-index order.
std::vector<SceneEntry> ScenesInFolder(const std::string& folder, const std::vector<std::string>& names);
}  // namespace SceneData

}  // namespace Mirel

#include "platform/SceneDataReaders.h"
