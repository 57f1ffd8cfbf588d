#pragma once
// Puts a text of the localization table into the text element of its object, each time it is
// enabled (a reopened window shows the table text again). An empty key leaves the element's
// text as the scene data gave it.

#include <string>

#include "platform/Component.h"

namespace MirelGame {

class LocalizedText : public Mirel::Component {
  MIREL_COMPONENT(LocalizedText)
 public:
  std::string key;

 protected:
  void OnEnable() override;
};

}  // namespace MirelGame
