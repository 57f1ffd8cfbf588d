#pragma once
// One choice button of a menu: its label, the index the story gave it, and whether the
// player clicked it.

#include <cstdint>
#include <string>

#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform/SceneObject.h"
#include "platform/UI.h"

class SelectionButton : public Mirel::Component {
  MIREL_COMPONENT(SelectionButton)

 public:
  std::int32_t index = 0;
  bool isSelected = false;
  /// The button's label.
  Mirel::ObjectRef<Mirel::Text> m_text;

  /// Label, index, and not selected.
  virtual void Init(const std::string& selectionText, std::int32_t index);
  /// The click: marks the button selected and plays the choice sound.
  virtual void OnSelect();
};
