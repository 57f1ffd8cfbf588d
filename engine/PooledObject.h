#pragma once
// Marks an element made by a SimpleObjectPool, so that it can go back to that pool.

#include "platform/Component.h"
#include "platform/ObjectRef.h"

class SimpleObjectPool;

class PooledObject : public Mirel::Component {
  MIREL_COMPONENT(PooledObject)

 public:
  /// The pool that made this element.
  Mirel::ObjectRef<SimpleObjectPool> pool;
};
