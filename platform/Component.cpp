/*
 * Passes a component's requests on to the engine and turns changes of its enabled flag into
 * activation or deactivation. Sequence and destroy calls go to the current engine and throw when
 * none is running, whereas the destructor addresses the engine that lists the component.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace Mirel {

Component::~Component() {
  if (engine_) engine_->ForgetDeleted(*this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // On an inactive or missing owner only the flag changes, and the engine is not told.
  if (!owner_ || !owner_->ActiveInHierarchy()) return;
  Engine& engine = Engine::Current();
  if (enabled)
    engine.ActivateComponent(*this);
  else
    engine.DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
  return enabled_ && owner_ && owner_->ActiveInHierarchy() && !IsPendingDestroy();
}

SequenceHandle Component::StartSequence(Vellum::StepSequence sequence) {
  return Engine::Current().StartSequence(*this, std::move(sequence));
}

SequenceHandle Component::StartSequence(Vellum::StepSequence sequence,
                                        std::function<void(const std::string& message)> onFailure) {
  return Engine::Current().StartSequence(*this, std::move(sequence), std::move(onFailure));
}

void Component::StopSequence(SequenceHandle handle) { Engine::Current().StopSequence(handle); }

void Component::StopAllSequences() { Engine::Current().StopAllSequences(*this); }

void Component::Destroy() { Engine::Current().Destroy(this); }

}  // namespace Mirel
