#pragma once
// Puts a text of the localization table into the text element of its object, each time it is
// enabled (a reopened window shows the table text again). An empty key leaves the element's
// text as the scene data gave it.

#include <string>
#include <vector>

#include "platform/Component.h"

namespace MirelGame {

class LocalizedText : public Mirel::Component {
  MIREL_COMPONENT(LocalizedText)
 public:
  std::string key;

 protected:
  void OnEnable() override;
};

/// Gives the drop-down of its object one option per key, from the localization table, each
/// time it is enabled; the chosen index is kept.
class LocalizedOptions : public Mirel::Component {
  MIREL_COMPONENT(LocalizedOptions)
 public:
  std::vector<std::string> keys;

 protected:
  void OnEnable() override;
};

}  // namespace MirelGame
