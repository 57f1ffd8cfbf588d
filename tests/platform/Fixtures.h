#pragma once
// Shared helpers of the engine core tests: a component that records its hooks.

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Mirel::Testing {

/// Appends "<tag>:<hook>" to `journal` for every hook.
class Recorder : public Component {
  MIREL_COMPONENT(Recorder)
 public:
  Recorder() = default;
  Recorder(std::vector<std::string>* j, std::string t) : journal(j), tag(std::move(t)) {}
  std::vector<std::string>* journal = nullptr;
  std::string tag;
  int updates = 0;

 protected:
  void Note(const char* hook) {
    if (journal) journal->push_back(tag + ":" + hook);
  }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override {
    ++updates;
    Note("update");
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }
};

}  // namespace Mirel::Testing
