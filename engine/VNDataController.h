#pragma once
// The engine's data holder of a scene: the sprite catalogue, the registry of named
// displayables and typed access to the preference store.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Displayable.h"
#include "platform/Component.h"

namespace TesselEngine {

class VNDataController : public Mirel::Component {
  MIREL_COMPONENT(VNDataController)

 public:
  VNDataController() = default;
  VNDataController(const VNDataController&) = default;

  /// The sprite catalogue (scene data), searched in order.
  std::vector<const Mirel::Sprite*> allSpritesForUse;

  /// The first catalogue sprite named exactly `spriteName`; none (logged) when absent.
  const Mirel::Sprite* GetSprite(const std::string& spriteName) const;

  // Preference access. A bool is stored as the integer 1 or 0 and reads true only for 1.
  void SaveBool(const std::string& key, bool data);
  bool LoadBool(const std::string& key) const;
  void SaveInt(const std::string& key, int data);
  int LoadInt(const std::string& key) const;
  bool HasKey(const std::string& key) const;

  /// Erases the saved progress, keeping the music and voice mute flags and volumes and the
  /// reading settings (text speed and size, automatic reading wait).
  virtual void ResetData();

  /// Defines a one-sprite displayable of the sprite's size. A taken name, or no sprite, is
  /// logged and refused.
  void CreateNewDisplayable(const Mirel::Sprite* sprite, const std::string& displayableName,
                            const std::string& displayableTag);
  /// Defines a displayable of the given parts, in drawing order. A taken name is logged and
  /// refused.
  virtual void CreateCompositeDisplayable(Mirel::Vector2 canvasSize,
                                          std::vector<std::shared_ptr<SpriteMapper>> mappers,
                                          const std::string& displayableName,
                                          const std::string& displayableTag);

  /// The displayable registered under the name; a name the registry lacks raises
  /// Vellum::KeyNotFoundError ("... : <name> displayble wasn't imported").
  std::shared_ptr<Displayable> GetDisplayable(const std::string& displayableName) const;

  const std::map<std::string, std::shared_ptr<Displayable>>& Displayables() const { return displayables; }

 protected:
  /// Entries are added and never removed.
  std::map<std::string, std::shared_ptr<Displayable>> displayables;

  /// False (with the logged error) when `displayableName` is taken.
  bool CheckNameFree(const std::string& displayableName) const;
};

}  // namespace TesselEngine
