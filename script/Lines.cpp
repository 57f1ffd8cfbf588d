/*
 * Line defaults: the check that Container::Validate ends with, and empty priming.
 */
#include "script/Lines.h"

namespace Vellum {

void Script::Line::Validate() {
  if (!IsValid()) throw ScriptError(Format("Invalid '{0}'!", ClassName()));
}

void Script::Line::PrimeIn(Script&) {}

}  // namespace Vellum
