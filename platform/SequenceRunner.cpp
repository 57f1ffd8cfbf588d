/*
 * Drives step sequences as stacks: Start and Advance both go through Resume, which steps the
 * innermost sequence until the entry has to wait, ends, fails or is stopped. Stopping sets a flag,
 * and Advance later sweeps flagged entries into a free list that Start draws from. Entries are
 * held by pointer, so a reference to one survives when a step starts other sequences and the list
 * grows.
 */
#include "platform/SequenceRunner.h"

#include <algorithm>
#include <exception>
#include <limits>

#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace Mirel {

namespace {
// Game time is a sum of frame deltas; a wait that is due up to this much later still counts.
constexpr double kTimeSlack = 1e-7;
}  // namespace

struct SequenceRunner::Entry {
  uint64_t id = 0;
  Component* owner = nullptr;
  std::vector<Vellum::StepSequence> stack;  // outermost first; the last one is running
  FailureHandler onFailure;
  bool waitTime = false;
  uint64_t resumeFrame = 0;
  double resumeTime = 0;
  // True while Resume works on this entry. Stop then leaves the stack alone, as a sequence must
  // not be destroyed in the middle of its own step; Resume clears it afterwards.
  bool running = false;
  bool stopped = false;
};

SequenceRunner::SequenceRunner() = default;
SequenceRunner::~SequenceRunner() = default;

SequenceHandle SequenceRunner::Start(Component& owner, Vellum::StepSequence sequence, uint64_t frame,
                                     double time, FailureHandler onFailure) {
  std::unique_ptr<Entry> e;
  if (!free_.empty()) {
    e = std::move(free_.back());
    free_.pop_back();
  } else {
    e = std::make_unique<Entry>();
  }
  *e = Entry{};
  // A reused entry gets a fresh id, so an old handle to its former sequence matches nothing.
  e->id = nextId_++;
  e->owner = &owner;
  e->onFailure = std::move(onFailure);
  e->stack.push_back(std::move(sequence));
  Entry& entry = *e;
  running_.push_back(std::move(e));
  Resume(entry, frame, time);
  return {entry.id};
}

void SequenceRunner::Stop(SequenceHandle handle) {
  for (auto& e : running_) {
    if (e->id != handle.id || e->stopped) continue;
    e->stopped = true;
    if (!e->running) e->stack.clear();
  }
}

void SequenceRunner::StopAll(const Component& owner) {
  for (auto& e : running_) {
    if (e->owner != &owner || e->stopped) continue;
    e->stopped = true;
    if (!e->running) e->stack.clear();
  }
}

size_t SequenceRunner::RunningCount() const {
  return static_cast<size_t>(
      std::count_if(running_.begin(), running_.end(), [](const auto& e) { return !e->stopped; }));
}

void SequenceRunner::Fail(Entry& e, const char* message) {
  // Set before the handler runs, so RunningCount no longer counts this entry; Resume then clears
  // the whole stack, outer sequences included.
  e.stopped = true;
  if (e.onFailure) {
    FailureHandler handler = e.onFailure;  // the handler may start sequences: keep it alive
    handler(message);
    return;
  }
  std::string line = "Step sequence on " + e.owner->Owner().Path() + " failed";
  if (*message) line += std::string(": ") + message;
  Log::Error(line);
}

void SequenceRunner::Resume(Entry& e, uint64_t frame, double time) {
  e.running = true;
  while (!e.stopped && !e.stack.empty()) {
    bool produced = false;
    try {
      produced = e.stack.back().MoveNext();
    } catch (const std::exception& ex) {
      Fail(e, ex.what());
      break;
    } catch (...) {
      Fail(e, "");
      break;
    }
    // The step may have stopped its own sequence; whatever it produced is then ignored.
    if (e.stopped) break;
    if (!produced) {
      e.stack.pop_back();  // a nested sequence ended: its runner resumes in this frame
      continue;
    }
    Vellum::Step& step = e.stack.back().Current();
    if (step.kind == Vellum::Step::Kind::Nested) {
      // Taken out before push_back, which may reallocate the stack the step was obtained from.
      Vellum::StepSequence nested = std::move(step.nested);
      e.stack.push_back(std::move(nested));
      continue;
    }
    e.waitTime = step.kind == Vellum::Step::Kind::Seconds;
    // At frame 10 and time 3.0, a wait of 0.5 seconds ends on the first frame from 11 on whose
    // time reaches 3.5. Even a wait of 0 seconds therefore skips to the next frame.
    e.resumeFrame = frame + 1;
    e.resumeTime = time + step.seconds;
    break;
  }
  e.running = false;
  if (e.stopped || e.stack.empty()) {
    e.stopped = true;
    e.stack.clear();
  }
}

void SequenceRunner::Advance(uint64_t frame, double time) {
  const size_t count = running_.size();  // those started meanwhile have run their first part
  for (size_t i = 0; i < count; ++i) {
    Entry& e = *running_[i];
    if (e.stopped || frame < e.resumeFrame) continue;
    if (e.waitTime && time + kTimeSlack < e.resumeTime) continue;
    Resume(e, frame, time);
  }
  // Finished entries go back to the free list; the order of the others is kept.
  size_t kept = 0;
  for (size_t i = 0; i < running_.size(); ++i) {
    if (running_[i]->stopped && !running_[i]->running) {
      running_[i]->stack.clear();
      running_[i]->onFailure = nullptr;
      free_.push_back(std::move(running_[i]));
    } else {
      // Until something is dropped this moves a pointer onto itself, which unique_ptr leaves
      // unchanged.
      running_[kept++] = std::move(running_[i]);
    }
  }
  running_.resize(kept);
}

void SequenceRunner::Clear() { running_.clear(); }

double SequenceRunner::NextDue(double now) const {
  double due = std::numeric_limits<double>::infinity();
  for (const auto& e : running_) {
    if (e->stopped) continue;
    if (!e->waitTime) return now;
    due = std::min(due, e->resumeTime);
  }
  return due;
}

}  // namespace Mirel
