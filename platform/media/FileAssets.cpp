/*
 * Maps file names under a content folder to paths and loads each sprite, clip or text the first
 * time it is asked for. Index fills one table per kind; Get looks a name up, runs the matching
 * loader once and keeps the result, a failure included. The folder queries share those tables, so
 * a file reached by name and by folder gives the same asset. Returned pointers belong to this
 * object and last as long as it does. Loading a sprite reads only picture headers, and loading a
 * clip finds its length and notes its path.
 */
#include "platform/media/FileAssets.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/media/ImageFile.h"
#include "platform/media/OggVorbisLength.h"
#include "platform/media/Pictures.h"
#include "script/Utils.h"

namespace fs = std::filesystem;

namespace Mirel {

namespace {
// The largest text asset read (the localization table and scene texts take kilobytes).
constexpr std::size_t kMaxTextAssetBytes = std::size_t(64) << 20;
}  // namespace

namespace {

// The parameter is unsigned because std::tolower is undefined for negative values, which a plain
// char can hold for bytes above 127.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Seconds of sound in a file, read without an audio device where the format allows.
double ClipLength(const std::string& path, const std::string& extension, std::string& error) {
  // A negative result means the file could not be read and sets the error; 0 means the length is
  // unknown or empty, which still makes a usable clip.
  if (extension == ".wav") {
    SDL_AudioSpec wavSpec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &wavSpec, &buffer, &length) == nullptr) {
      error = SdlError();
      return -1;
    }
    SDL_FreeWAV(buffer);
    // 44100 Hz, two channels and 16 bits make 176400 bytes per second, so 352800 bytes last 2
    // seconds.
    const double bytesPerSecond =
        double(wavSpec.freq) * wavSpec.channels * (SDL_AUDIO_BITSIZE(wavSpec.format) / 8);
    return bytesPerSecond > 0 ? length / bytesPerSecond : 0;
  }
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0) return 0;  // no mixer: length unknown
  double seconds = 0;
  if (!ReadOggVorbisLength(path, seconds, error)) return -1;
  return seconds > 0 ? seconds : 0;
}

bool IsAudio(const std::string& extension) { return extension == ".wav" || extension == ".ogg"; }

// A bitmap's file stem split into the picture's name and the density its name gives:
// "room@2x" is the picture "room" at 2 pixels per picture pixel, "room" is 1x.
std::pair<std::string, double> PictureName(const std::string& stem) {
  // At least one character must stand between the '@' and the final 'x'. In "room@2x" the '@' is
  // at 4 and the size is 7, so the number is 1 character long: "2". "room@x" fails the size test
  // and stays a whole name at 1x.
  const size_t at = stem.rfind('@');
  if (at == std::string::npos || at == 0 || stem.size() < at + 3 || stem.back() != 'x') return {stem, 1.0};
  const std::string number = stem.substr(at + 1, stem.size() - at - 2);
  char* end = nullptr;
  const double density = std::strtod(number.c_str(), &end);
  // The number must be used up entirely, so "room@2ax" keeps its full name. The negated comparison
  // also rejects a value that is not a number.
  if (end != number.c_str() + number.size() || !(density > 0) || density > 16) return {stem, 1.0};
  return {stem.substr(0, at), density};
}

}  // namespace

FileAssetSource::FileAssetSource(std::string root) : root_(std::move(root)) {
  std::error_code ec;
  if (!fs::is_directory(root_, ec)) {
    // The source stays usable but empty; lookups then report their misses, and IndexFolder can
    // still add files.
    Log::Error("Resources: the content folder \"" + root_ + "\" does not exist");
    return;
  }
  Index(root_);
}

void FileAssetSource::IndexFolder(const std::string& folder) { Index(fs::path(root_) / folder); }

// Can run again over folders already indexed: known paths are skipped, and assets already loaded
// keep their place, so pointers handed out earlier stay valid.
void FileAssetSource::Index(const fs::path& dir) {
  std::error_code ec;
  std::vector<fs::path> files;
  // The error-code forms end the walk quietly instead of throwing. An error from the file check
  // below does not stop it, because increment resets the code before the loop tests it.
  for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string extension = Lower(file.extension().string());
    std::string name = file.stem().string();
    if (extension == ".png") name = PictureName(name).first;
    auto add = [&](auto& slots) {
      auto [slot, added] = slots.try_emplace(name);
      Paths& paths = slot->second.paths;
      if (std::find(paths.begin(), paths.end(), file.string()) != paths.end()) return;  // indexed before
      if (added || paths.empty()) {  // (empty: a name looked for before its folder arrived)
        paths.push_back(file.string());
        // Clears a remembered miss, so the next lookup loads the file that has now arrived.
        slot->second.tried = false;
        return;
      }
      // Bitmaps of one picture at several densities lie side by side.
      const fs::path& first = paths.front();
      if (extension == ".png" && Lower(first.extension().string()) == ".png" &&
          first.parent_path() == file.parent_path()) {
        paths.push_back(file.string());
        return;
      }
      if (IsAudio(extension)) return;  // clips of one name in several folders are read by folder
      Log::Warning("Resources: \"" + file.string() + "\" has the same name as \"" + paths.front() +
                   "\" and is ignored");
    };
    if (extension == ".png" || extension == ".svg") add(sprites_);
    else if (IsAudio(extension)) add(clips_);
    else if (extension == ".txt" || extension == ".json") add(texts_);
  }
}

FileAssetSource::~FileAssetSource() = default;

// The member pointer selects the loader, so the three kinds share one caching rule. Null comes
// back for an unknown name and for a file that failed to load.
template <typename T>
const T* FileAssetSource::Get(std::map<std::string, Slot<T>>& slots, const std::string& name,
                              const char* what,
                              std::unique_ptr<T> (FileAssetSource::*load)(const std::string&,
                                                                          const Paths&)) {
  auto found = slots.find(name);
  if (found == slots.end()) {
    // Remember the miss so the error is logged once.
    Slot<T>& slot = slots[name];
    // The slot is left without paths, which is how Index recognises a name that was asked for too
    // early.
    slot.tried = true;
    Log::Error(std::string("Resources: no ") + what + " named \"" + name + "\" in \"" + root_ + "\"");
    return nullptr;
  }
  Slot<T>& slot = found->second;
  if (!slot.tried) {
    // Set before loading, so a file that cannot be read is tried and logged once, not on each
    // request.
    slot.tried = true;
    if (!slot.paths.empty()) slot.asset = (this->*load)(name, slot.paths);
  }
  return slot.asset.get();
}

const Sprite* FileAssetSource::GetSprite(const std::string& name) {
  return Get(sprites_, name, "sprite", &FileAssetSource::LoadSprite);
}
const AudioClip* FileAssetSource::GetAudioClip(const std::string& name) {
  return Get(clips_, name, "audio clip", &FileAssetSource::LoadClip);
}
const TextAsset* FileAssetSource::GetTextAsset(const std::string& name) {
  return Get(texts_, name, "text asset", &FileAssetSource::LoadText);
}

std::vector<const AudioClip*> FileAssetSource::GetAudioClipsInFolder(const std::string& folder) {
  std::vector<const AudioClip*> clips;
  const fs::path dir = fs::path(root_) / folder;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return clips;
  std::vector<fs::path> files;
  // Looks only at files directly in the folder, not in its subfolders, unlike Index.
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::end(it); it.increment(ec))
    if (it->is_regular_file(ec) && IsAudio(Lower(it->path().extension().string()))) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string name = file.stem().string();
    // The clip that its name finds is shared, so one file is one clip.
    if (auto named = clips_.find(name); named != clips_.end() && fs::path(named->second.paths.front()) == file) {
      if (const AudioClip* clip = GetAudioClip(name)) clips.push_back(clip);
      continue;
    }
    // Clips that their name does not lead to, such as a second "step.ogg" in another folder, are
    // cached by full path. A failed load leaves a null entry, so it is not read again.
    auto [slot, added] = folderClips_.try_emplace(file.string());
    if (added) slot->second = LoadClip(name, {file.string()});
    if (slot->second) clips.push_back(slot->second.get());
  }
  return clips;
}

std::vector<const Sprite*> FileAssetSource::GetSpritesInFolder(const std::string& folder) {
  std::vector<const Sprite*> sprites;
  std::error_code ec;
  // Both sides of the later comparison are brought to canonical form, so different spellings of
  // one folder match.
  const fs::path dir = fs::weakly_canonical(fs::path(root_) / folder, ec);
  if (ec) return sprites;
  std::vector<std::string> names;
  std::unordered_map<std::string, bool> inFolder;  // by a sprite's folder: most share a few
  for (const auto& [name, slot] : sprites_) {
    if (slot.paths.empty()) continue;
    // The first path speaks for all, since bitmaps that share a slot lie in the same folder.
    const fs::path parent = fs::path(slot.paths.front()).parent_path();
    auto [known, added] = inFolder.try_emplace(parent.string());
    if (added) known->second = fs::weakly_canonical(parent, ec) == dir;
    if (known->second) names.push_back(name);
  }
  // Names come in the table's sorted order, and sprites that fail to load are left out, so the
  // result can be shorter than the folder's list.
  for (const std::string& name : names)
    if (const Sprite* sprite = GetSprite(name)) sprites.push_back(sprite);
  return sprites;
}

std::unique_ptr<Sprite> FileAssetSource::LoadSprite(const std::string& name, const Paths& paths) {
  // Only the headers are read here: sizes for layout, and pictures too large to draw refused.
  std::vector<PictureFile> files;
  int width = 0, height = 0;
  for (const std::string& path : paths) {
    PictureFile file;
    file.path = path;
    std::string error;
    // One unreadable bitmap fails the whole sprite, even if its other densities are fine.
    if (!ReadPictureHeader(path, file.header, error)) {
      Log::Error("Resources: cannot read the picture \"" + path + "\": " + error);
      return nullptr;
    }
    // The picture's own size is that of its 1x bitmap (or what its SVG declares).
    const double named = PictureName(fs::path(path).stem().string()).second;
    if (named == 1 || files.empty()) {
      width = static_cast<int>(std::lround(file.header.width / named));
      height = static_cast<int>(std::lround(file.header.height / named));
    }
    files.push_back(std::move(file));
  }
  // Density comes from the real widths, not the file name: beside a 1x bitmap 200 wide, one 500
  // wide gets 2.5 even if it is named "@2x".
  for (PictureFile& file : files) file.density = width > 0 ? double(file.header.width) / width : 1;
  auto sprite = std::make_unique<Sprite>();
  sprite->name = name;
  // The pixel rectangle and the size are both in 1x pixels whichever bitmap gets drawn, so slice
  // borders are measured in 1x pixels too.
  sprite->pixelRect = Rect{0, 0, float(width), float(height)};
  sprite->size = Vector2{float(width), float(height)};
  sprite->texture = std::make_shared<SpriteImage>(name, std::move(files), width, height);
  return sprite;
}

std::unique_ptr<AudioClip> FileAssetSource::LoadClip(const std::string& name, const Paths& paths) {
  const std::string& path = paths.front();
  std::string error;
  const double length = ClipLength(path, Lower(fs::path(path).extension().string()), error);
  // Only a negative length is a failure; a clip of unknown length is still created, with length 0.
  if (length < 0) {
    Log::Error("Resources: cannot read the audio clip \"" + path + "\": " + error);
    return nullptr;
  }
  auto clip = std::make_unique<AudioClip>();
  clip->name = name;
  clip->length = length;
  auto data = std::make_shared<AudioData>();
  data->path = path;
  clip->data = data;
  return clip;
}

std::unique_ptr<TextAsset> FileAssetSource::LoadText(const std::string& name, const Paths& paths) {
  const std::string& path = paths.front();
  std::string text;
  // An empty reason means success; otherwise it completes the logged sentence after "it". Files
  // above the 64 MiB limit are refused rather than cut short.
  if (const std::string why = Vellum::Utils::ReadFileBounded(path, kMaxTextAssetBytes, text); !why.empty()) {
    Log::Error("Resources: cannot read the text asset \"" + path + "\" (it " + why + ")");
    return nullptr;
  }
  auto asset = std::make_unique<TextAsset>();
  asset->name = name;
  asset->text = std::move(text);
  return asset;
}

}  // namespace Mirel
