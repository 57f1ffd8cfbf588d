#include "platform/LocalGameServices.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/BackPanel.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/UI.h"
#include "script/Utils.h"

namespace fs = std::filesystem;

namespace Mirel {

namespace {

constexpr char kRecordsFile[] = "game-services.json";
constexpr double kCompleted = 100.0;

// Runs `call` on the frame `frames` frames after the current one.
void AfterFrames(int frames, std::function<void()> call) {
  // Ends the recursion: with nothing left to wait for, the call runs at once, before AfterFrames
  // returns.
  if (frames <= 0) {
    call();
    return;
  }
  // A tiny positive delay is due on the next frame, never on the current one.
  Engine::Current().Schedule(1e-9, [frames, call = std::move(call)]() mutable {
    // Each pass uses up one frame: a count of 2 schedules a call for the next frame, which
    // schedules another for the frame after, where the count reaches 0 and the call runs.
    AfterFrames(frames - 1, std::move(call));
  });
}

RectTransform* AddRect(SceneObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
  auto* rect = o.AddComponent<RectTransform>();
  rect->layout.anchorMin = anchorMin;
  rect->layout.anchorMax = anchorMax;
  rect->layout.anchoredPosition = position;
  rect->layout.sizeDelta = size;
  return rect;
}

Text* AddLabel(SceneObject& o, const std::string& text, float size, Color color) {
  auto* label = o.AddComponent<Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetAlignment(TextAlignment::MiddleCenter);
  label->SetWrap(false);
  label->color = color;
  // Keeps the label from becoming the ray cast's hit, so a touch on it goes to the graphic behind.
  label->raycastTarget = false;
  return label;
}

}  // namespace

// Matches exactly, case included; any other text, the empty string too, gives nullopt and not a
// default mode.
std::optional<LocalGameServices::FailureMode> LocalGameServices::ParseFailureMode(const std::string& text) {
  if (text == "ok") return FailureMode::None;
  if (text == "unavailable") return FailureMode::Unavailable;
  if (text == "no-sign-in") return FailureMode::RefuseSignIn;
  if (text == "no-reports") return FailureMode::RefuseReports;
  return std::nullopt;
}

std::string LocalGameServices::RecordsPathInDataDir(const std::string& dataDir) {
  return (fs::path(dataDir) / kRecordsFile).string();
}

LocalGameServices::LocalGameServices(Config config) : config_(std::move(config)) { ReadRecords(); }

// The Close button's listener holds a plain pointer to this service, so an open view must go with
// it. The view is destroyed directly, not through CloseView, so its closed handler isn't called.
LocalGameServices::~LocalGameServices() {
  if (SceneObject* view = view_.Get(); view && Engine::CurrentOrNull()) Engine::Current().Destroy(view);
}

void LocalGameServices::Answer(std::function<void()> answer) {
  if (!Engine::CurrentOrNull()) {
    Log::Error("Game services: a request was made while no engine runs; it gets no answer");
    return;
  }
  // The closures capture `this`; the weak pointer lets a scheduled answer find out that the
  // service is gone and drop itself. The handler is then never called.
  std::weak_ptr<int> alive = alive_;
  AfterFrames(config_.answerFrames, [alive, answer = std::move(answer)] {
    if (!alive.expired()) answer();
  });
}

void LocalGameServices::Authenticate(SignInHandler done) {
  Answer([this, done = std::move(done)] {
    if (config_.failure == FailureMode::Unavailable) {
      if (done) done(false, "the game-services platform is not available");
      return;
    }
    if (config_.failure == FailureMode::RefuseSignIn) {
      if (done) done(false, "sign-in was refused");
      return;
    }
    signedIn_ = true;
    if (done) done(true, "");
  });
}

// Lists the catalog in its own order, one entry each, with 0 percent where nothing is recorded.
// ShowAchievementsView relies on this when it pairs list[i] with catalog[i]. Recorded identifiers
// outside the catalog are left out.
std::vector<PlatformAchievement> LocalGameServices::CurrentList() const {
  std::vector<PlatformAchievement> list;
  list.reserve(config_.catalog.size());
  for (const auto& entry : config_.catalog) {
    const double percent = RecordedPercent(entry.id);
    list.push_back(PlatformAchievement{entry.id, percent >= kCompleted, percent});
  }
  return list;
}

void LocalGameServices::LoadAchievements(AchievementsHandler done) {
  Answer([this, done = std::move(done)] {
    if (!done) return;
    if (!signedIn_) {
      done(std::nullopt, "the local user is not signed in");
      return;
    }
    done(CurrentList(), "");
  });
}

void LocalGameServices::ReportProgress(const std::string& id, double percent, ReportHandler done) {
  // Checked when the answer is due, so a sign-in requested just before is answered first.
  Answer([this, id, percent, done = std::move(done)] {
    auto fail = [&](const std::string& error) {
      if (done) done(false, error);
    };
    if (!signedIn_) return fail("the local user is not signed in");
    if (config_.failure == FailureMode::RefuseReports) return fail("the report of \"" + id + "\" was refused");
    bool known = false;
    for (const auto& entry : config_.catalog) known = known || entry.id == id;
    if (!known) return fail("no achievement has the identifier \"" + id + "\"");
    // Written as a negated range test so that NaN, for which both comparisons are false, is
    // refused as well.
    if (!(percent >= 0 && percent <= kCompleted)) return fail("progress must be between 0 and 100");
    double& recorded = progress_[id];
    const double before = recorded;
    // With 60 recorded, a report of 40 leaves 60 in place and still succeeds once the file is
    // written.
    if (percent > recorded) recorded = percent;  // progress never goes back
    std::string error;
    if (!WriteRecords(error)) {
      // Puts the old percentage back, so a report that was answered as failed doesn't show up in
      // later lists.
      recorded = before;
      return fail(error);
    }
    if (done) done(true, "");
  });
}

double LocalGameServices::RecordedPercent(const std::string& id) const {
  auto it = progress_.find(id);
  return it == progress_.end() ? 0 : it->second;
}

namespace {

// The largest records file read: nine achievements take a few hundred bytes.
constexpr std::uintmax_t kMaxRecordsBytes = 1 << 20;

enum class RecordsState { Missing, Read, Unreadable, Invalid };

// A number too large for a double (1e400) fails the whole JSON document: such numbers are read
// as null instead, so only their own record is dropped. Strings are passed over whole.
std::string WithHugeNumbersAsNull(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (c == '"') {
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      j = std::min(j + 1, text.size());
      out.append(text, i, j - i);
      i = j;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t j = i + 1;
      while (j < text.size() && std::strchr("0123456789+-.eE", text[j])) ++j;
      const std::string number = text.substr(i, j - i);
      errno = 0;
      const double value = std::strtod(number.c_str(), nullptr);
      out += errno == ERANGE && std::isinf(value) ? std::string("null") : number;
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// Reads the records file at `path` into `progress` (each entry a percentage from 0 to 100;
// others are passed over). Unreadable: the file is there but cannot be read (permissions, a
// folder in its place, too large), `why` says why. Invalid: not JSON of the records' shape.
RecordsState ReadRecordsFile(const std::string& path, std::map<std::string, double>& progress, std::string& why) {
  std::error_code ec;
  const auto status = fs::status(path, ec);
  if (!fs::exists(status)) return RecordsState::Missing;
  if (!fs::is_regular_file(status)) {
    why = "it is not a file";
    return RecordsState::Unreadable;
  }
  if (const auto size = fs::file_size(path, ec); !ec && size > kMaxRecordsBytes) {
    why = "it is larger than " + std::to_string(kMaxRecordsBytes) + " bytes";
    return RecordsState::Unreadable;
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = std::strerror(errno ? errno : EIO);
    return RecordsState::Unreadable;
  }
  std::stringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    why = "reading failed";
    return RecordsState::Unreadable;
  }
  const auto document = nlohmann::json::parse(WithHugeNumbersAsNull(text.str()), nullptr, false);
  if (document.is_discarded() || !document.is_object() || !document.contains("progress") ||
      !document["progress"].is_object())
    return RecordsState::Invalid;
  for (const auto& [id, value] : document["progress"].items()) {
    if (value.is_number() && value.get<double>() >= 0 && value.get<double>() <= kCompleted)
      progress[id] = value.get<double>();
  }
  return RecordsState::Read;
}

// Keeps a records file that is not valid for inspection, beside it under a new name.
void MoveRecordsAside(const std::string& path) {
  const std::string aside = path + ".damaged-" + std::to_string(std::time(nullptr));
  std::error_code ec;
  fs::rename(path, aside, ec);
  Log::Error("Game services: the records file \"" + path + "\" cannot be read" +
             (ec ? "" : "; moved to \"" + aside + "\"") + "; starting without its records");
}

// Holds an advisory lock on `path`.lock for the length of a scope: games that share a data
// folder read, merge and replace the records one after the other.
class RecordsLock {
 public:
  explicit RecordsLock(const std::string& path) {
    fd_ = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
    }
  }
  ~RecordsLock() {
    if (fd_ >= 0) ::close(fd_);  // closing unlocks
  }
  RecordsLock(const RecordsLock&) = delete;
  RecordsLock& operator=(const RecordsLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace

void LocalGameServices::ReadRecords() {
  if (config_.recordsPath.empty()) return;
  std::string why;
  switch (ReadRecordsFile(config_.recordsPath, progress_, why)) {
    case RecordsState::Missing:
    case RecordsState::Read: return;
    case RecordsState::Unreadable:
      // Not damaged, only out of reach: it stays where it is, and reports are not written over it.
      Log::Error("Game services: the records file \"" + config_.recordsPath + "\" cannot be opened (" + why +
                 "); it is left where it is, and starting without its records");
      return;
    case RecordsState::Invalid: MoveRecordsAside(config_.recordsPath); return;
  }
}

// Under the records lock: what is on disk now (another game on the same data folder may have
// written since) is merged with what this game holds, each achievement keeping its highest
// progress, and the result replaces the file through a synced file beside it.
bool LocalGameServices::WriteRecords(std::string& error) {
  if (config_.recordsPath.empty()) return true;
  const fs::path path(config_.recordsPath);
  std::error_code ec;
  if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
  RecordsLock lock(config_.recordsPath);
  std::map<std::string, double> onDisk;
  std::string why;
  const RecordsState state = ReadRecordsFile(config_.recordsPath, onDisk, why);
  if (state == RecordsState::Unreadable) {
    error = "the records file \"" + path.string() + "\" cannot be opened (" + why + "); it is left as it is";
    return false;
  }
  if (state == RecordsState::Invalid) MoveRecordsAside(config_.recordsPath);
  for (const auto& [id, percent] : onDisk) {
    double& mine = progress_[id];
    if (percent > mine) mine = percent;
  }
  nlohmann::json progress = nlohmann::json::object();
  for (const auto& [id, percent] : progress_) progress[id] = percent;
  const nlohmann::json document{{"progress", progress}};
  // The rename replaces the old records at once: a crash leaves either the old or the new file.
  why = Vellum::Utils::ReplaceFile(path, document.dump(2) + "\n");
  if (!why.empty()) {
    error = "cannot write the records file \"" + path.string() + "\": " + why;
    return false;
  }
  return true;
}

SceneObject* LocalGameServices::ViewObject() const { return view_.Get(); }

void LocalGameServices::ShowAchievementsView(ViewClosedHandler closed) {
  Answer([this, closed = std::move(closed)]() mutable {
    if (!signedIn_) {
      if (closed) closed("the local user is not signed in");
      return;
    }
    if (view_) CloseView();
    viewClosed_ = std::move(closed);
    Engine& engine = Engine::Current();
    // A root of its own above everything else of the game, kept across scene changes.
    SceneObject* root = engine.CreateObject("Achievements View");
    engine.KeepAcrossScenes(root);
    AddRect(*root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* dim = root->AddComponent<Image>();
    dim->color = {0, 0, 0, 0.6f};  // takes the touches meant for the game below
    root->AddComponent<BackPanel>()->onBack.AddListener([this] { CloseView(); });

    SceneObject* panel = engine.CreateObject("Panel", root);
    const float rowHeight = 120, top = 200;
    const float panelHeight = top + rowHeight * float(config_.catalog.size()) + 220;
    AddRect(*panel, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {900, panelHeight});
    panel->AddComponent<Image>()->color = {0.15f, 0.16f, 0.22f, 0.97f};

    SceneObject* title = engine.CreateObject("Title", panel);
    AddRect(*title, {0, 1}, {1, 1}, {0, -top / 2}, {-80, 100});
    AddLabel(*title, config_.viewTitle, 64, {1, 1, 1, 1});

    const auto list = CurrentList();
    for (size_t i = 0; i < list.size(); ++i) {
      SceneObject* row = engine.CreateObject("Row " + std::to_string(i + 1), panel);
      AddRect(*row, {0, 1}, {1, 1}, {0, -top - rowHeight * (float(i) + 0.5f)}, {-80, rowHeight - 16});
      auto* back = row->AddComponent<Image>();
      back->color = list[i].completed ? Color{0.42f, 0.30f, 0.50f, 1} : Color{0.24f, 0.25f, 0.30f, 1};
      back->raycastTarget = false;
      const std::string& hint = config_.catalog[i].howToComplete;
      const bool explained = !list[i].completed && !hint.empty();
      SceneObject* name = engine.CreateObject("Name", row);
      // A locked row keeps its lower part for how to complete it.
      AddRect(*name, {0, explained ? 0.45f : 0}, {1, 1}, {-60, 0}, {-160, 0});
      AddLabel(*name, config_.catalog[i].title, 44, list[i].completed ? Color{1, 1, 1, 1} : Color{0.6f, 0.6f, 0.65f, 1})
          ->SetAlignment(TextAlignment::MiddleLeft);
      if (explained) {
        SceneObject* how = engine.CreateObject("HowToComplete", row);
        AddRect(*how, {0, 0}, {1, 0.45f}, {-60, 4}, {-160, 0});
        AddLabel(*how, hint, 30, {0.78f, 0.76f, 0.82f, 1})->SetAlignment(TextAlignment::MiddleLeft);
      }
      SceneObject* mark = engine.CreateObject("State", row);
      AddRect(*mark, {1, 0.5f}, {1, 0.5f}, {-70, 0}, {100, 80});
      AddLabel(*mark, list[i].completed ? "\xE2\x9C\x93" : "\xE2\x80\x94", 52,
               list[i].completed ? Color{1, 0.85f, 0.4f, 1} : Color{0.5f, 0.5f, 0.55f, 1});
    }

    SceneObject* close = engine.CreateObject("Close", panel);
    AddRect(*close, {0.5f, 0}, {0.5f, 0}, {0, 110}, {360, 120});
    auto* closeImage = close->AddComponent<Image>();
    closeImage->color = {0.85f, 0.45f, 0.55f, 1};
    auto* button = close->AddComponent<Button>();
    button->targetGraphic = closeImage;
    button->onClick.AddListener([this] { CloseView(); });
    SceneObject* closeText = engine.CreateObject("Text", close);
    AddRect(*closeText, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    AddLabel(*closeText, config_.closeLabel, 48, {1, 1, 1, 1});
    view_ = root;
  });
}

void LocalGameServices::CloseView() {
  SceneObject* view = view_.Get();
  if (!view) return;
  // Clearing the reference first makes a second call return early, so the handler runs once per
  // view.
  view_ = nullptr;
  Engine::Current().Destroy(view);
  // The handler is taken out before it is called, leaving the member free for the next view. The
  // explicit null matters because a moved-from std::function has an unspecified state.
  auto closed = std::move(viewClosed_);
  viewClosed_ = nullptr;
  if (closed) closed("");
}

}  // namespace Mirel
