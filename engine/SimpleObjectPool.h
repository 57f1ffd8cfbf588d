#pragma once
// A pool of copies of one template element: returned elements are deactivated and reused
// last-in first-out before any new copy is made.

#include <vector>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"

class SimpleObjectPool : public Mirel::Component {
  MIREL_COMPONENT(SimpleObjectPool)

 public:
  /// What new instances are copies of.
  Mirel::ObjectRef<Mirel::SceneObject> prefab;
  /// Returned, inactive instances; the back is the top of the stack.
  std::vector<Mirel::ObjectRef<Mirel::SceneObject>> inactiveInstances;

  /// An active instance: the one returned last, or a new copy at the root of the scene.
  /// None (logged) when there is no template.
  Mirel::SceneObject* GetObject();
  /// Deactivates an instance of this pool and keeps it; an element from elsewhere is
  /// destroyed with a warning.
  void ReturnObject(Mirel::SceneObject* toReturn);
  /// Number of instances this pool has made.
  int CreatedCount() const { return created_; }

 private:
  int created_ = 0;
};
