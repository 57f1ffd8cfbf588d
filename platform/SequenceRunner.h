#pragma once
// SequenceRunner: the engine's step sequences. Each runs on behalf of a component, starts at
// once and resumes on the frames its steps ask for; a nested sequence runs at once and its
// runner resumes in the frame the nested one ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "script/StepSequence.h"

namespace Mirel {

class SequenceRunner {
 public:
  /// Receives the message of an exception that ended a sequence.
  using FailureHandler = std::function<void(const std::string& message)>;

  SequenceRunner();
  ~SequenceRunner();
  SequenceRunner(const SequenceRunner&) = delete;
  SequenceRunner& operator=(const SequenceRunner&) = delete;

  /// Adds a sequence of `owner` and runs its first part now, on frame `frame` at game time
  /// `time`. An exception ends it (with its nested ones) and goes to `onFailure`, or without
  /// one is logged as "Step sequence on <object> failed: <message>".
  SequenceHandle Start(Component& owner, Vellum::StepSequence sequence, uint64_t frame, double time,
                       FailureHandler onFailure = {});
  void Stop(SequenceHandle handle);
  void StopAll(const Component& owner);
  size_t RunningCount() const;
  /// The game time at which a sequence next resumes: `now` when one waits for the next frame,
  /// infinity when none runs.
  double NextDue(double now) const;
  /// Resumes, in the order they were started, the sequences due on `frame` at game time
  /// `time`; those started meanwhile have run their first part and wait. Then the finished
  /// ones are dropped.
  void Advance(uint64_t frame, double time);
  void Clear();

 private:
  struct Entry;
  void Resume(Entry& e, uint64_t frame, double time);
  void Fail(Entry& e, const char* message);

  std::vector<std::unique_ptr<Entry>> running_, free_;
  uint64_t nextId_ = 1;
};

}  // namespace Mirel
