/*
 * Turns the JSON text of a scene into SceneObjects with their components. The text is parsed, then
 * Run gives one builder the document: it walks the object lists recursively, asks the registry for
 * a factory and field readers for each component, and hangs each finished object under its parent
 * or the scene. The builder is also the context handed to the readers, so they share its path for
 * error messages and its queue of references. References are resolved after the whole tree exists,
 * and the engine activates the new roots last; a failure before that removes the roots again.
 */
#include "platform/SceneData.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/Animator.h"
#include "platform/Assets.h"
#include "platform/BackPanel.h"
#include "platform/Engine.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"
#include "script/Format.h"

namespace Mirel {

using nlohmann::json;

// ---------------------------------------------------------------------------- registry

const ComponentRegistry::ClassEntry* ComponentRegistry::Find(const std::string& name) const {
  auto it = classes_.find(name);
  return it == classes_.end() ? nullptr : &it->second;
}

const ComponentRegistry::Method* ComponentRegistry::FindMethod(const std::string& className,
                                                                const std::string& method) const {
  // An unknown class and a known class without the method both give nullptr, so a caller cannot
  // tell the two apart from the result.
  const ClassEntry* e = Find(className);
  if (!e) return nullptr;
  auto it = e->methods.find(method);
  return it == e->methods.end() ? nullptr : &it->second;
}

ComponentRegistry ComponentRegistry::WithEngineClasses() {
  // Built by value, so each caller gets a registry of its own, separate from the shared one
  // Default() returns.
  ComponentRegistry r;
  r.AddEngineClasses();
  return r;
}

const ComponentRegistry& ComponentRegistry::Default() {
  // Built on the first call and then shared; initialization of a local static is safe when several
  // threads arrive at once.
  static const ComponentRegistry registry = WithEngineClasses();
  return registry;
}

void ComponentRegistry::AddEngineClasses() {
  // The strings are the keys scene files use, so renaming one makes ReadComponent refuse files
  // that still have the old key. Field binds a key to a data member, Property to a setter that
  // takes the value, and Method gives a name to a member function that FindMethod can look up.
  Register<Image>("Image")
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("sprite", &Image::sprite)
      .Field("border", &Image::border);
  Register<Text>("Text")
      .Field("color", &Text::color)
      .Field("raycastTarget", &Text::raycastTarget)
      .Property("text", &Text::SetText)
      .Property("fontSize", &Text::SetFontSize)
      .Property("alignment", &Text::SetAlignment)
      .Property("wrap", &Text::SetWrap)
      .Property("lineSpacing", &Text::SetLineSpacing)
      .Property("font", &Text::SetFont)
      .Property("minFontSize", &Text::SetMinFontSize);
  Register<BackPanel>("BackPanel").Field("onBack", &BackPanel::onBack);
  Register<CanvasGroup>("CanvasGroup")
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  Register<Button>("Button")
      .Field("interactable", &Button::interactable)
      .Field("targetGraphic", &Button::targetGraphic)
      .Field("onClick", &Button::onClick)
      .Method("Press", &Button::Press);
  // ReadComponent meets keys in sorted order, whatever their order in the file: maxValue and
  // minValue are set before value goes through its setter, and wholeNumbers after it. A renamed or
  // added key can change that order.
  Register<Slider>("Slider")
      .Field("interactable", &Slider::interactable)
      .Field("targetGraphic", &Slider::targetGraphic)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("handleRect", &Slider::handleRect)
      .Property("value", &Slider::SetValueWithoutNotify)
      .Field("onValueChanged", &Slider::onValueChanged)
      .Method("SetValue", &Slider::SetValue);
  Register<Toggle>("Toggle")
      .Field("interactable", &Toggle::interactable)
      .Field("targetGraphic", &Toggle::targetGraphic)
      .Field("checkmark", &Toggle::checkmark)
      .Property("isOn", &Toggle::SetIsOnWithoutNotify)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
  Register<SoftBottomEdge>("SoftBottomEdge").Field("height", &SoftBottomEdge::height);
  // In sorted order "options" comes before "value", so the list of options is in place when the
  // setter for the selected value runs.
  Register<Dropdown>("Dropdown")
      .Field("interactable", &Dropdown::interactable)
      .Field("targetGraphic", &Dropdown::targetGraphic)
      .Field("options", &Dropdown::options)
      .Property("value", &Dropdown::SetValueWithoutNotify)
      .Field("onValueChanged", &Dropdown::onValueChanged)
      .Field("captionText", &Dropdown::captionText)
      .Field("itemTemplate", &Dropdown::itemTemplate)
      .Field("itemMark", &Dropdown::itemMark)
      .Field("listTemplate", &Dropdown::listTemplate)
      .Field("listPadding", &Dropdown::listPadding)
      .Field("itemHeight", &Dropdown::itemHeight)
      .Method("SetValue", &Dropdown::SetValue)
      .Method("Show", &Dropdown::Show)
      .Method("Hide", &Dropdown::Hide);
  Register<CanvasScaler>("CanvasScaler")
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
  Register<Animator>("Animator").Field("states", &Animator::states);
}

bool FieldReader<PersistentCall>::BindsMethod(const Component& c, const std::string& method) {
  // The current engine's registry decides when there is one, so methods of classes registered
  // there are found too; without an engine just the built-in classes are known. The registry
  // passed to Build plays no part here, and an engine must already have its own when this is
  // called.
  const Engine* e = Engine::CurrentOrNull();
  const ComponentRegistry& r = e ? *e->Registry() : ComponentRegistry::Default();
  return r.FindMethod(c.ClassName(), method) != nullptr;
}

// ---------------------------------------------------------------------------- readers

namespace {
struct NamedAlignment {
  const char* name;
  TextAlignment value;
};
// Names are compared exactly, including case. An alignment missing from this table cannot be
// written in a scene file, so a new enum value needs a row here.
constexpr NamedAlignment kAlignments[] = {
    {"UpperLeft", TextAlignment::UpperLeft},     {"UpperCenter", TextAlignment::UpperCenter},
    {"UpperRight", TextAlignment::UpperRight},   {"MiddleLeft", TextAlignment::MiddleLeft},
    {"MiddleCenter", TextAlignment::MiddleCenter}, {"MiddleRight", TextAlignment::MiddleRight},
    {"LowerLeft", TextAlignment::LowerLeft},     {"LowerCenter", TextAlignment::LowerCenter},
    {"LowerRight", TextAlignment::LowerRight},
};

struct NamedProperty {
  const char* name;
  AnimatedProperty value;
};
// The names a track's "property" may have. The error text in the AnimationState reader spells them
// out by hand, so a new row has to be added there as well.
constexpr NamedProperty kProperties[] = {
    {"position", AnimatedProperty::Position},
    {"scale", AnimatedProperty::Scale},
    {"color", AnimatedProperty::Color},
    {"alpha", AnimatedProperty::Alpha},
};

// Refusing unknown keys turns a misspelled key into an error instead of a default value nobody
// notices. The loop may rely on j being an object because Fail throws.
void RequireObject(const json& j, SceneReadContext& ctx, std::initializer_list<const char*> allowed) {
  if (!j.is_object()) ctx.Fail("expected an object");
  for (const auto& [key, value] : j.items()) {
    bool known = false;
    for (const char* a : allowed) known = known || key == a;
    if (!known) {
      // The offending key joins the path first, so the message points at the key itself and not
      // just at the object around it.
      PathScope scope(ctx, key);
      ctx.Fail("unknown key '" + Vellum::Excerpt(key) + "'");
    }
  }
}

void ReadKeyframe(const json& j, Keyframe& k, AnimatedProperty property, SceneReadContext& ctx) {
  RequireObject(j, ctx, {"time", "value"});
  // Checked before the reads below: operator[] on a const json must not be given a key that is
  // absent.
  if (!j.contains("time") || !j.contains("value")) ctx.Fail("a keyframe needs \"time\" and \"value\"");
  {
    // The inner block ends this scope before "value" is entered; otherwise an error in the value
    // would be reported under time/value.
    PathScope scope(ctx, "time");
    FieldReader<float>::Read(j["time"], k.time, ctx);
  }
  PathScope scope(ctx, "value");
  // The property picks the member that is filled: a color goes to k.color, an alpha to the x of
  // k.value, and a position or scale to the whole vector. The track's property must therefore be
  // known before its keys are read.
  switch (property) {
    case AnimatedProperty::Color: FieldReader<Color>::Read(j["value"], k.color, ctx); break;
    case AnimatedProperty::Alpha: FieldReader<float>::Read(j["value"], k.value.x, ctx); break;
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale: FieldReader<Vector3>::Read(j["value"], k.value, ctx); break;
  }
}
}  // namespace

void FieldReader<TextAlignment>::Read(const json& j, TextAlignment& out, SceneReadContext& ctx) {
  // The type test comes first because get<std::string>() on another JSON type throws the library's
  // own exception, which carries neither file nor path.
  if (j.is_string())
    for (const auto& a : kAlignments)
      if (j.get<std::string>() == a.name) {
        out = a.value;
        return;
      }
  ctx.Fail("expected an alignment name such as \"UpperLeft\" or \"MiddleCenter\"");
}

void FieldReader<AnimationState>::Read(const json& j, AnimationState& out, SceneReadContext& ctx) {
  RequireObject(j, ctx, {"name", "loop", "tracks"});
  if (!j.contains("name")) ctx.Fail("an animation state needs a \"name\"");
  {
    PathScope scope(ctx, "name");
    FieldReader<std::string>::Read(j["name"], out.name, ctx);
  }
  // "loop" and "tracks" are optional; when absent, the state keeps what it already holds for them.
  if (j.contains("loop")) {
    PathScope scope(ctx, "loop");
    FieldReader<bool>::Read(j["loop"], out.loop, ctx);
  }
  if (!j.contains("tracks")) return;
  PathScope tracksScope(ctx, "tracks");
  const json& tracks = j["tracks"];
  if (!tracks.is_array()) ctx.Fail("expected a list");
  // Sized once before the loop, so the reference to the current track stays valid while its keys
  // are read.
  out.tracks.resize(tracks.size());
  for (size_t i = 0; i < tracks.size(); ++i) {
    PathScope scope(ctx, std::to_string(i));
    const json& t = tracks[i];
    RequireObject(t, ctx, {"property", "keys"});
    AnimationTrack& track = out.tracks[i];
    {
      PathScope p(ctx, "property");
      // A missing property, one that is not a string and an unknown name all leave this false and
      // end in the same error.
      bool found = false;
      if (t.contains("property") && t["property"].is_string())
        for (const auto& np : kProperties)
          if (t["property"].get<std::string>() == np.name) {
            track.property = np.value;
            found = true;
          }
      if (!found) ctx.Fail("expected \"position\", \"scale\", \"color\" or \"alpha\"");
    }
    PathScope k(ctx, "keys");
    // An empty list is refused, so a track read from a file has at least one keyframe.
    if (!t.contains("keys") || !t["keys"].is_array() || t["keys"].empty()) ctx.Fail("expected a non-empty list of keyframes");
    const json& keys = t["keys"];
    track.keys.resize(keys.size());
    for (size_t n = 0; n < keys.size(); ++n) {
      PathScope ks(ctx, std::to_string(n));
      ReadKeyframe(keys[n], track.keys[n], track.property, ctx);
      // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5 followed by 0.2 fails with the path
      // of the second key.
      if (n > 0 && track.keys[n].time < track.keys[n - 1].time) ctx.Fail("keyframes must be in time order");
    }
  }
}

// ---------------------------------------------------------------------------- building

struct SceneDataBuilder : SceneReadContext {
  // A reference to an object that may not have been built yet. `path` names the target, `where`
  // keeps the place in the document for a later error, and `assign` sets the field, returning
  // false when the target has no fitting component.
  struct Deferred {
    std::string path;
    std::string where;
    std::function<bool(SceneObject&)> assign;
  };

  std::string file;
  // Neither the registry nor the asset source is owned; both must outlive the builder, which lives
  // for one call of Run. The asset source may be null.
  const ComponentRegistry& registry;
  AssetSource* assets;
  std::vector<std::string> segments;
  std::vector<Deferred> deferred;
  // Bounds the recursion between ReadObjects and ReadObject, so a deeply nested file gives an
  // error instead of exhausting the stack. The list of roots counts as level 1, so level 200 is
  // accepted and 201 fails.
  static constexpr int kMaxDepth = 200;
  int depth = 0;

  SceneDataBuilder(std::string f, const ComponentRegistry& r, AssetSource* a)
      : file(std::move(f)), registry(r), assets(a) {}

  std::string Where() const {
    // Segments "objects", "0" and "rect" give "/objects/0/rect"; with no segments the result is
    // "/", the document itself.
    std::string p;
    for (const auto& s : segments) p += "/" + s;
    return p.empty() ? "/" : p;
  }
  [[noreturn]] void Fail(const std::string& message) override {
    // The path is put into the message before the throw, because unwinding then ends the scopes
    // that built it. Code after a call to Fail relies on it not returning.
    throw SceneDataError(file + ": " + Where() + ": " + message);
  }
  void Push(const std::string& segment) override { segments.push_back(Vellum::Excerpt(segment)); }
  void Pop() override { segments.pop_back(); }

  const struct Sprite* Sprite(const std::string& name) override {
    // Within this class the member function hides the type of the same name, hence the `struct` in
    // front of it. Having no asset source is reported like an unknown name.
    const struct Sprite* s = assets ? assets->GetSprite(name) : nullptr;
    if (!s) Fail("no sprite named '" + Vellum::Excerpt(name) + "'");
    return s;
  }
  const AudioClip* Clip(const std::string& name) override {
    const AudioClip* c = assets ? assets->GetAudioClip(name) : nullptr;
    if (!c) Fail("no audio clip named '" + Vellum::Excerpt(name) + "'");
    return c;
  }
  const TextAsset* Text(const std::string& name) override {
    const TextAsset* t = assets ? assets->GetTextAsset(name) : nullptr;
    if (!t) Fail("no text asset named '" + Vellum::Excerpt(name) + "'");
    return t;
  }
  std::vector<const AudioClip*> ClipsInFolder(const std::string& folder) override {
    // Unlike the lookups by name, a folder lookup without an asset source is no error and gives an
    // empty list.
    return assets ? assets->GetAudioClipsInFolder(folder) : std::vector<const AudioClip*>{};
  }
  std::vector<const struct Sprite*> SpritesInFolder(const std::string& folder) override {
    return assets ? assets->GetSpritesInFolder(folder) : std::vector<const struct Sprite*>{};
  }
  void Defer(const std::string& path, std::function<bool(SceneObject&)> assign) override {
    // Where() is taken now because the path has been unwound by the time Resolve reports a
    // problem.
    deferred.push_back({path, Where(), std::move(assign)});
  }

  void ReadRect(const json& j, SceneObject& o) {
    RequireObject(j, *this, {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "scale"});
    auto* r = o.AddComponent<RectTransform>();
    struct Entry {
      const char* key;
      Vector2* target;
    };
    // Keys left out keep the defaults of RectLayout: a rect that gives just a pivot still has its
    // anchors at (0.5, 0.5) and a size delta of (100, 100). The scale is read separately since it
    // is a Vector3 on the component, outside the layout.
    const Entry entries[] = {{"anchorMin", &r->layout.anchorMin},
                             {"anchorMax", &r->layout.anchorMax},
                             {"pivot", &r->layout.pivot},
                             {"anchoredPosition", &r->layout.anchoredPosition},
                             {"sizeDelta", &r->layout.sizeDelta}};
    for (const Entry& e : entries) {
      if (!j.contains(e.key)) continue;
      PathScope scope(*this, e.key);
      FieldReader<Vector2>::Read(j[e.key], *e.target, *this);
    }
    if (j.contains("scale")) {
      PathScope scope(*this, "scale");
      FieldReader<Vector3>::Read(j["scale"], r->localScale, *this);
    }
  }

  void ReadComponent(const json& j, SceneObject& o) {
    if (!j.is_object()) Fail("expected an object");
    if (!j.contains("type") || !j["type"].is_string()) Fail("a component needs a \"type\" naming its class");
    const std::string type = j["type"].get<std::string>();
    const ComponentRegistry::ClassEntry* entry = registry.Find(type);
    // A class that is registered without a factory cannot be created from a scene and is refused
    // like an unknown one.
    if (!entry || !entry->factory) {
      PathScope scope(*this, "type");
      Fail("unknown component class '" + Vellum::Excerpt(type) + "'");
    }
    std::unique_ptr<Component> c = entry->factory();
    for (const auto& [key, value] : j.items()) {
      if (key == "type") continue;
      PathScope scope(*this, key);
      // "enabled" is handled here for every component class, so a registered field of that name
      // would not be reached.
      if (key == "enabled") {
        bool enabled = true;
        FieldReader<bool>::Read(value, enabled, *this);
        c->SetEnabled(enabled);
        continue;
      }
      auto field = entry->fields.find(key);
      if (field == entry->fields.end()) Fail("unknown field '" + Vellum::Excerpt(key) + "' of " + Vellum::Excerpt(type));
      // The builder goes along as the context, which lets a reader look up assets, queue
      // references and report errors under the current path.
      field->second(*c, value, *this);
    }
    // Attached after its fields are read, so the object receives a configured component; if a
    // field fails, the component is destroyed with this function's locals.
    o.AddComponent(std::move(c));
  }

  std::unique_ptr<SceneObject> ReadObject(const json& j) {
    RequireObject(j, *this, {"name", "active", "rect", "components", "children"});
    if (!j.contains("name") || !j["name"].is_string()) Fail("an object needs a \"name\" string");
    const std::string name = j["name"].get<std::string>();
    // Scene::Find splits paths at '/', so a name containing one could not be reached by a
    // reference. Repeated names among siblings are not checked.
    if (name.empty() || name.find('/') != std::string::npos) {
      PathScope scope(*this, "name");
      Fail("an object name must be non-empty and without '/'");
    }
    auto o = std::make_unique<SceneObject>(name);
    if (j.contains("active")) {
      PathScope scope(*this, "active");
      // Written straight to the member, since the object is in no scene yet; coming to life is
      // left to ActivateRoots at the end of Run.
      FieldReader<bool>::Read(j["active"], o->activeSelf_, *this);
    }
    // Read before the components, so the RectTransform is already on the object when they are
    // attached. The engine classes registered above do not include RectTransform; this key is what
    // gives an object one.
    if (j.contains("rect")) {
      PathScope scope(*this, "rect");
      ReadRect(j["rect"], *o);
    }
    if (j.contains("components")) {
      PathScope scope(*this, "components");
      if (!j["components"].is_array()) Fail("expected a list");
      for (size_t i = 0; i < j["components"].size(); ++i) {
        PathScope item(*this, std::to_string(i));
        ReadComponent(j["components"][i], *o);
      }
    }
    // Passing the object as parent makes the null scene unused in that call.
    if (j.contains("children")) ReadObjects(j["children"], "children", o.get(), nullptr);
    return o;
  }

  void ReadObjects(const json& list, const char* key, SceneObject* parent, Scene* scene) {
    PathScope scope(*this, key);
    if (++depth > kMaxDepth) Fail("objects nested deeper than " + std::to_string(kMaxDepth) + " levels");
    struct Leave {
      // Lowers the depth again on each way out, so sibling lists do not add up and just real
      // nesting counts.
      int& d;
      ~Leave() { --d; }
    } leave{depth};
    if (!list.is_array()) Fail("expected a list");
    for (size_t i = 0; i < list.size(); ++i) {
      PathScope item(*this, std::to_string(i));
      std::unique_ptr<SceneObject> child = ReadObject(list[i]);
      // Without a parent the object becomes a root, so `scene` must then be non-null. The parent
      // owns its children while parent_ is a plain pointer back; it stays valid because objects
      // live on the heap and moving the owning pointer does not move them.
      if (parent) {
        child->parent_ = parent;
        parent->children_.push_back(std::move(child));
      } else {
        scene->roots_.push_back(std::move(child));
      }
    }
  }

  static json Parse(const std::string& file, const std::string& text) {
    try {
      return json::parse(text);
    } catch (const json::parse_error& e) {
      // Syntax errors become the same exception type as errors in the content, with the file name
      // in front.
      throw SceneDataError(file + ": not valid JSON: " + e.what());
    }
  }

  static void Run(Engine& engine, Scene& scene, const std::string& file, const json& doc,
                  const ComponentRegistry& registry, AssetSource* assets) {
    SceneDataBuilder builder(file, registry, assets);
    // Marks where this load's roots begin. If the scene held 2 roots and the load fails after
    // adding 3, shrinking back to 2 destroys the new ones with their subtrees and leaves the older
    // ones alone.
    const size_t before = scene.roots_.size();
    try {
      RequireObject(doc, builder, {"name", "objects"});
      // The name is checked for its type and otherwise unused: the scene keeps the name it was
      // constructed with. Both keys are optional, so an empty object builds nothing.
      if (doc.contains("name") && !doc["name"].is_string()) {
        PathScope p(builder, "name");
        builder.Fail("expected a string");
      }
      if (doc.contains("objects")) builder.ReadObjects(doc["objects"], "objects", nullptr, &scene);
      // Must follow the reading of all objects, since a reference may point to one further down in
      // the file. It stays inside the try so that a dangling reference also undoes the load.
      builder.Resolve(scene);
    } catch (...) {
      scene.roots_.resize(before);  // nothing of a failed load stays
      throw;
    }
    // The new roots belong to the scene; in a scene the engine runs they come to life now.
    engine.ActivateRoots(scene, before);
  }

  void Resolve(Scene& scene) {
    for (Deferred& d : deferred) {
      // The search covers the whole scene, so a path may also lead to a root that was there before
      // this load.
      SceneObject* target = scene.Find(d.path);
      if (!target) throw SceneDataError(file + ": " + d.where + ": no object at path '" + Vellum::Excerpt(d.path) + "'");
      if (!d.assign(*target))
        throw SceneDataError(file + ": " + d.where + ": the object at '" + Vellum::Excerpt(d.path) +
                             "' has no component that fits this field");
    }
  }
};

namespace SceneData {

std::string ReadFile(const std::string& path) {
  // Only a regular file of a sane size: a pipe or a device in place of a scene would hang the
  // game or have it read without end.
  std::error_code ec;
  // status() follows symbolic links, so a link to a regular file is accepted. A missing file
  // passes this test and is reported when the stream fails to open.
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw SceneDataError(path + ": is not a regular file");
  // On failure ec is set and the size returned is the largest possible value, so ec must be tested
  // before the size is used. A file of exactly the limit is accepted.
  const auto size = std::filesystem::file_size(path, ec);
  if (!ec && size > kMaxSceneFileBytes)
    throw SceneDataError(path + ": is larger than " + std::to_string(kMaxSceneFileBytes) + " bytes");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw SceneDataError(path + ": cannot be read");
  // Read in one piece where the size is known: a stream copy goes a character at a time.
  std::string text(ec ? 0 : static_cast<std::size_t>(size), '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (in.bad()) throw SceneDataError(path + ": cannot be read");
  // With a size of 100 and 80 bytes left in the file, the read hits the end and those 80 are
  // returned. If all 100 arrive, the end has not been seen yet, so the code below fetches whatever
  // follows, usually nothing.
  if (in.eof()) return text;  // shorter than it was a moment ago
  std::ostringstream rest;  // grown since, or of no known size
  rest << in.rdbuf();
  if (in.bad()) throw SceneDataError(path + ": cannot be read");
  return text + rest.str();
}

std::vector<SceneEntry> ScenesInFolder(const std::string& folder, const std::vector<std::string>& names) {
  std::vector<SceneEntry> entries;
  // Folder "scenes" and name "menu" give "scenes/menu.json". Entries keep the order of the names,
  // and whether the files exist is not checked.
  for (const std::string& name : names) entries.push_back({name, folder + "/" + name + ".json", ""});
  return entries;
}

void Build(Engine& engine, Scene& scene, const std::string& file, const std::string& text,
           const ComponentRegistry& registry, AssetSource* assets) {
  // Parsing finishes before Run starts, so a syntax error is thrown without the scene having been
  // touched.
  SceneDataBuilder::Run(engine, scene, file, SceneDataBuilder::Parse(file, text), registry, assets);
}

std::shared_ptr<const json> Parse(const std::string& file, const std::string& text) {
  // Shared and const, so one parsed document can be built several times through BuildParsed
  // without parsing it again.
  return std::make_shared<const json>(SceneDataBuilder::Parse(file, text));
}

void BuildParsed(Engine& engine, Scene& scene, const std::string& file, const json& data,
                 const ComponentRegistry& registry, AssetSource* assets) {
  // The document is only read and need not outlive the call; `file` serves as the prefix of error
  // messages and is not opened.
  SceneDataBuilder::Run(engine, scene, file, data, registry, assets);
}

}  // namespace SceneData

}  // namespace Mirel
