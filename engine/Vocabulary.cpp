/*
 * Connects the names a script may call to VNParser methods and turns the script's words into
 * preset numbers. InitSyntax fills the parser's condition, action and function maps with lambdas;
 * a call from the script then reaches a method that converts its arguments and invokes a command
 * object, the data controller or the effect player. InitSyntax has to run before LoadScript, as
 * OnCreate does, because the loader is given those same maps. Unknown words and absent scene
 * objects are logged rather than thrown, so a bad argument does not end the run.
 */
#include "engine/Vocabulary.h"

#include <array>
#include <string_view>
#include <utility>

#include "platform/Log.h"

namespace TesselEngine {

namespace {
// The nine position words in preset order: a word's index is its preset number.
constexpr std::array<std::string_view, 9> presetWords = {
    "TopLeft",    "TopCenter",    "TopRight",   "MiddleLeft",  "MiddleCenter",
    "MiddleRight", "BottomLeft", "BottomCenter", "BottomRight",
};
// Index of "MiddleCenter" in presetWords, the fallback for unknown words; reordering the array
// means changing this too.
constexpr int middleCenter = 4;

// The numbers are cast straight to TweenType, so they have to agree with that enum's values
// whatever the order of the rows.
constexpr std::array<std::pair<std::string_view, int>, 4> tweenWords = {{
    {"Linear", 0},
    {"EaseInOut", 1},
    {"EaseIn", 2},
    {"EaseOut", 3},
}};
}  // namespace

// The match is exact and case-sensitive: "BottomLeft" gives 6, while "bottomleft" gives no value
// and leaves the fallback to the caller.
std::optional<int> PresetNumberOfWord(const std::string& word) {
  for (std::size_t i = 0; i < presetWords.size(); ++i)
    if (presetWords[i] == word) return static_cast<int>(i);
  return std::nullopt;
}

// An unknown word such as "Center" logs a warning and yields preset 4. The cast relies on
// PivotPresets numbering its values in the order of presetWords.
PivotPresets ParsePivotWord(const std::string& word) {
  std::optional<int> preset = PresetNumberOfWord(word);
  if (!preset) Mirel::Log::Warning("Parse Pivot Error: Can't find " + word);
  return static_cast<PivotPresets>(preset.value_or(middleCenter));
}

// Shares the word table with the pivots, so AnchorPresets must follow the same numbering as
// PivotPresets for these nine positions.
AnchorPresets ParseAnchorWord(const std::string& word) {
  std::optional<int> preset = PresetNumberOfWord(word);
  if (!preset) Mirel::Log::Warning("Parse Anchor Error: Can't find " + word);
  return static_cast<AnchorPresets>(preset.value_or(middleCenter));
}

// SetScale and Move both come here. An unknown word is logged and becomes 0, the value of Linear,
// so the scale or move still goes ahead.
DisplayableDisplayer::TweenType ParseTweenWord(const std::string& word) {
  for (const auto& [name, value] : tweenWords)
    if (name == word) return static_cast<DisplayableDisplayer::TweenType>(value);
  Mirel::Log::Error("VNMove Error: No TweenType");
  return static_cast<DisplayableDisplayer::TweenType>(0);
}

}  // namespace TesselEngine

// ---------------------------------------------------------------------------- registration

#include "engine/Commands.h"
#include "engine/VNController.h"
#include "engine/VNDataController.h"
#include "engine/VNEffectPlayer.h"
#include "engine/VNParser.h"

namespace TesselEngine {

using Vellum::Function;
using S = const std::string&;
using I = std::int32_t;

// emplace inserts only when the key is new and reports that in second, so one lookup both checks
// and adds. The key is copied into a string, so the map does not depend on the storage behind the
// view.
void VNParser::RegisterCondition(std::string_view name, Vellum::Condition condition) {
  if (!conditions->emplace(std::string(name), std::move(condition)).second)
    Mirel::Log::Error("The condition " + std::string(name) + " is already registered");
}

void VNParser::RegisterAction(std::string_view name, Vellum::Action action) {
  if (!actions->emplace(std::string(name), std::move(action)).second)
    Mirel::Log::Error("The action " + std::string(name) + " is already registered");
}

void VNParser::RegisterFunction(std::string_view name, Vellum::Function function) {
  if (!functions->emplace(std::string(name), std::move(function)).second)
    Mirel::Log::Error("The function " + std::string(name) + " is already registered");
}

// The lambdas capture this, so the entries must not be called once the parser is gone. A copied
// parser starts with its own empty maps and registers again in its own OnCreate, which keeps its
// entries from calling into the original. An override that wants these names has to call this
// version as well.
void VNParser::InitSyntax() {
  RegisterCondition(Vellum::Script::TRUE, [] { return true; });
  RegisterCondition(Vellum::Script::FALSE, [] { return false; });
  RegisterAction(syntax_musicStop, [this] { StopMusic(); });

  const std::pair<std::string_view, Function> entries[] = {
      {syntax_saveBool, Function::From([this](S key, bool data) { SaveBool(key, data); })},
      {syntax_saveInt, Function::From([this](S key, I data) { SaveInt(key, data); })},
      {syntax_playEffect, Function::From([this](S effect) { PlayEffect(effect); })},
      {syntax_setImagePivot, Function::From([this](S tag, S word) { SetPivot(tag, word); })},
      {syntax_setImageAnchor, Function::From([this](S tag, S word) { SetAnchor(tag, word); })},
      {syntax_loadScene, Function::From([this](S sceneName) { LoadStageScene(sceneName); })},
      {syntax_setImageSize, Function::From([this](S tag, I x, I y) { SetSize(tag, x, y); })},
      {syntax_scale,
       Function::From([this](S tag, double percentage, S word, I msec) { SetScale(tag, percentage, word, msec); })},
      {syntax_move, Function::From([this](S tag, I x, I y, S word, I msec) { Move(tag, x, y, word, msec); })},
      {syntax_setImagePosition, Function::From([this](S tag, I x, I y) { SetPosition(tag, x, y); })},
      {syntax_defineDisplayable,
       Function::From([this](S path, S name, S tag) { DefineDisplayable(path, name, tag); })},
      {syntax_defineMergedDisplayable2,
       Function::From([this](I w, I h, S p1, I x1, I y1, S p2, I x2, I y2, S name, S tag) {
         // The parts keep the script's order, so p1 is drawn first and p2 over it; the true lets
         // the clothes rule apply to p1.
         DefineComposite(w, h, {{p1, x1, y1}, {p2, x2, y2}}, name, tag, true);
       })},
      {syntax_defineMergedDisplayable3,
       Function::From([this](I w, I h, S p1, I x1, I y1, S p2, I x2, I y2, S p3, I x3, I y3, S name, S tag) {
         DefineComposite(w, h, {{p1, x1, y1}, {p2, x2, y2}, {p3, x3, y3}}, name, tag);
       })},
      {syntax_defineMergedDisplayable4,
       Function::From(
           [this](I w, I h, S p1, I x1, I y1, S p2, I x2, I y2, S p3, I x3, I y3, S p4, I x4, I y4, S name, S tag) {
             DefineComposite(w, h, {{p1, x1, y1}, {p2, x2, y2}, {p3, x3, y3}, {p4, x4, y4}}, name, tag);
           })},
  };
  for (const auto& [name, function] : entries) RegisterFunction(name, function);
}

// ---------------------------------------------------------------------------- the functions

namespace {
// Looks the controller up on each call and logs its absence under the given function name. Callers
// skip their work on null and the story goes on, unlike ShowBackground and ShowDisplayable, which
// throw a ScriptError.
VNDataController* DataOrLog(const char* what) {
  VNDataController* data = VNController::dataController();
  if (!data) Mirel::Log::Error(std::string(what) + ": there is no VNDataController in the scene");
  return data;
}
}  // namespace

void VNParser::StopMusic() { VNMusicStop().Invoke(); }

void VNParser::SaveBool(const std::string& key, bool data) {
  if (VNDataController* controller = DataOrLog("saveBool")) controller->SaveBool(key, data);
}

void VNParser::SaveInt(const std::string& key, std::int32_t data) {
  if (VNDataController* controller = DataOrLog("saveInt")) controller->SaveInt(key, data);
}

// Calls the player directly, whereas an "effect" dialogue line goes through the VNEffect command.
void VNParser::PlayEffect(const std::string& effect) {
  if (VNEffectPlayer* player = VNController::effectPlayer())
    player->Play(effect);
  else
    Mirel::Log::Error("playEffect: there is no VNEffectPlayer in the scene");
}

void VNParser::SetPivot(const std::string& tagName, const std::string& parsedPivotString) {
  VNSetPivot(tagName, ParsePivotWord(parsedPivotString)).Invoke();
}

void VNParser::SetAnchor(const std::string& tagName, const std::string& parsedPivotAnchor) {
  VNSetAnchor(tagName, ParseAnchorWord(parsedPivotAnchor)).Invoke();
}

void VNParser::LoadStageScene(const std::string& sceneName) { VNLoadScene(sceneName).Invoke(); }

// The script's integers become floats here, which is exact for magnitudes up to 16,777,216.
void VNParser::SetSize(const std::string& tagName, std::int32_t sizeX, std::int32_t sizeY) {
  VNSetSize(tagName, {static_cast<float>(sizeX), static_cast<float>(sizeY)}).Invoke();
}

// The percentage is handed on as written, with no division by 100 here, and msec is likewise only
// converted to float.
void VNParser::SetScale(const std::string& tagName, double percentage, const std::string& parsedTweenString,
                        std::int32_t msec) {
  VNScale(tagName, static_cast<float>(percentage), ParseTweenWord(parsedTweenString), static_cast<float>(msec))
      .Invoke();
}

void VNParser::Move(const std::string& tagName, std::int32_t targetPosX, std::int32_t targetPosY,
                    const std::string& parsedTweenString, std::int32_t msec) {
  VNMove(tagName, {static_cast<float>(targetPosX), static_cast<float>(targetPosY)}, ParseTweenWord(parsedTweenString),
         static_cast<float>(msec))
      .Invoke();
}

void VNParser::SetPosition(const std::string& tagName, std::int32_t targetPosX, std::int32_t targetPosY) {
  VNSetPosition(tagName, {static_cast<float>(targetPosX), static_cast<float>(targetPosY)}).Invoke();
}

void VNParser::DefineDisplayable(const std::string& resourcePath, const std::string& displayableName,
                                 const std::string& displayableTag) {
  VNDataController* data = DataOrLog("defineDisplayable");
  if (!data) return;
  // A missing sprite needs no check here: GetSprite logs it and returns none, and
  // CreateNewDisplayable refuses to define a displayable without a sprite.
  data->CreateNewDisplayable(data->GetSprite(resourcePath), displayableName, displayableTag);
}

void VNParser::DefineComposite(std::int32_t width, std::int32_t height, const std::vector<CompositeLayer>& layers,
                               const std::string& displayableName, const std::string& displayableTag,
                               bool clothesRule) {
  VNDataController* data = DataOrLog("composite");
  if (!data) return;
  std::vector<const Mirel::Sprite*> sprites;
  // All layers are looked up before any is judged, so GetSprite logs each missing one. If the
  // first and third are missing, both appear in the log, while the loop below names only the
  // first.
  for (const CompositeLayer& layer : layers) sprites.push_back(data->GetSprite(layer.resourcePath));
  std::vector<std::shared_ptr<SpriteMapper>> mappers;
  for (std::size_t i = 0; i < layers.size(); ++i) {
    // Leaving here drops the mappers built so far before anything is registered, so the
    // displayable's name stays free.
    if (!sprites[i]) {
      Mirel::Log::Error("Displayable " + displayableName + " was not defined: its layer " + layers[i].resourcePath +
                        " has no sprite");
      return;
    }
    Mirel::Vector2 size = sprites[i]->size;
    // The test reads the sprite's own name, not the path in the script, and only for the first
    // layer. A 200 by 400 sprite is then drawn at about 270.3 by 540.5; size is a local copy, so
    // the catalogue sprite keeps its dimensions, and the layer's position is not scaled.
    if (clothesRule && i == 0 && sprites[i]->name.find(clothesWord) != std::string::npos) size = size * clothesScale;
    mappers.push_back(std::make_shared<SpriteMapper>(
        SpriteMapper{sprites[i], {static_cast<float>(layers[i].posX), static_cast<float>(layers[i].posY)}, size}));
  }
  // The canvas takes the script's width and height as given; they are not compared with the
  // layers' sizes or positions here. Whether the name is taken is checked only inside this call.
  data->CreateCompositeDisplayable({static_cast<float>(width), static_cast<float>(height)}, std::move(mappers),
                                   displayableName, displayableTag);
}

}  // namespace TesselEngine
