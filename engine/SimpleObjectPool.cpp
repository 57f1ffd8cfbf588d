/*
 * Hands out copies of a template and takes them back. Each new copy gets a PooledObject pointing
 * at its pool, and ReturnObject relies on that mark to tell its own instances from others.
 */
#include "engine/SimpleObjectPool.h"

#include "engine/PooledObject.h"
#include "platform/Engine.h"
#include "platform/Log.h"

Mirel::SceneObject* SimpleObjectPool::GetObject() {
  Mirel::SceneObject* instance = nullptr;
  while (!inactiveInstances.empty() && !instance) {
    instance = inactiveInstances.back().Get();  // one destroyed meanwhile is skipped
    inactiveInstances.pop_back();
  }
  if (!instance) {
    if (!prefab) {
      Mirel::Log::Error("SimpleObjectPool: " + Owner().Name() + " has no template to make instances of");
      return nullptr;
    }
    instance = Mirel::Engine::Current().Instantiate(*prefab);
    instance->AddComponent<PooledObject>()->pool = this;
    // Counts copies made, not copies in use; reuse leaves it unchanged.
    ++created_;
  }
  instance->SetActive(true);
  return instance;
}

void SimpleObjectPool::ReturnObject(Mirel::SceneObject* toReturn) {
  if (!toReturn) return;
  PooledObject* pooled = toReturn->GetComponent<PooledObject>();
  // Both conditions matter: an instance of another pool also has a PooledObject, but its link
  // points elsewhere.
  if (pooled && pooled->pool.Get() == this) {
    toReturn->SetActive(false);
    inactiveInstances.emplace_back(toReturn);
    return;
  }
  Mirel::Log::Warning(toReturn->Name() + " was returned to a pool it wasn't spawned from! Destroying.");
  Mirel::Engine::Current().Destroy(toReturn);
}
