#pragma once
// Scenes: the root objects of one loaded scene. The engine holds the current scene and a
// scene of objects kept across scene changes.

#include <memory>
#include <string>
#include <vector>

namespace Mirel {

class SceneObject;

class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  /// Position in the engine's scene list; -1 for scenes made without it.
  int BuildIndex() const { return buildIndex_; }
  size_t RootCount() const { return roots_.size(); }
  SceneObject* Root(size_t index) const { return roots_[index].get(); }
  /// The object at a '/'-separated path starting with a root's name; nullptr if none.
  SceneObject* Find(const std::string& path) const;

 private:
  friend class Engine;
  friend class SceneObject;
  friend struct SceneDataBuilder;
  std::string name_;
  int buildIndex_;
  bool closing_ = false;  // its objects are going: nothing placed in it comes to life
  std::vector<std::unique_ptr<SceneObject>> roots_;
};

}  // namespace Mirel
