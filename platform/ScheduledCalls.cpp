/*
 * Two stores of functions, all run through CallGuarded: one at each Run, the other once when its
 * time has come. An entry dropped mid-run is marked, by id 0 or an empty function, and the sweep
 * ending Run erases it. This keeps the walk valid while callbacks add or remove entries.
 */
#include "platform/ScheduledCalls.h"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/Guarded.h"

namespace Mirel {

namespace {
// Game time is a sum of frame deltas; a call that is due up to this much later still runs.
constexpr double kTimeSlack = 1e-7;
}  // namespace

int FrameCallbacks::Add(std::function<void()> callback) {
  callbacks_.emplace_back(nextId_, std::move(callback));
  return nextId_++;
}

void FrameCallbacks::Remove(int id, bool inFrame) {
  for (auto& entry : callbacks_)
    if (entry.first == id) entry.first = 0;
  if (!inFrame) callbacks_.remove_if([](const auto& entry) { return entry.first == 0; });
}

void FrameCallbacks::Run() {
  // A callback added during the walk lands at the end of the list and is still reached by this
  // walk.
  for (auto& [id, callback] : callbacks_)
    if (id != 0) CallGuarded(callback, [] { return std::string("A frame callback"); });
  callbacks_.remove_if([](const auto& entry) { return entry.first == 0; });
}

void ScheduledCalls::Schedule(double due, std::function<void()> call, const Component* owner) {
  calls_.push_back({due, std::move(call), owner});
}

void ScheduledCalls::Cancel(const Component* owner) {
  // Calls without an owner also hold null, so a null argument would otherwise cancel them all.
  if (!owner) return;
  for (Call& c : calls_)
    if (c.owner == owner) {
      c.call = nullptr;
      c.owner = nullptr;
    }
}

void ScheduledCalls::Run(double now) {
  const size_t count = calls_.size();
  for (size_t i = 0; i < count; ++i) {
    if (!calls_[i].call || calls_[i].due > now + kTimeSlack) continue;
    // Moved to a local because the call may schedule more and make calls_ reallocate while it
    // runs.
    std::function<void()> call = std::move(calls_[i].call);
    calls_[i].call = nullptr;
    CallGuarded(call, [] { return std::string("A scheduled call"); });
  }
  std::erase_if(calls_, [](const Call& c) { return !c.call; });
}

bool FrameCallbacks::Any() const {
  return std::any_of(callbacks_.begin(), callbacks_.end(), [](const auto& entry) { return entry.first != 0; });
}

double ScheduledCalls::NextDue() const {
  double due = std::numeric_limits<double>::infinity();
  for (const Call& c : calls_)
    if (c.call) due = std::min(due, c.due);
  return due;
}

}  // namespace Mirel
