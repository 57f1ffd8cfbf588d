#pragma once
// The preset and tween words that story scripts give to "setPivot", "setAnchor", "setScale"
// and "move". Unknown words are logged and fall back to the middle-centre preset or a linear
// tween, so a typo in a story never stops it.

#include <optional>
#include <string>

#include "engine/DisplayableDisplayer.h"
#include "engine/RectTransformExtensions.h"

namespace TesselEngine {

/// The preset number (0 to 8) of one of the nine position words, compared exactly.
std::optional<int> PresetNumberOfWord(const std::string& word);

/// Pivot preset of a word; unknown: warning "Parse Pivot Error: Can't find <word>", MiddleCenter.
PivotPresets ParsePivotWord(const std::string& word);
/// Anchor preset of a word; unknown: warning "Parse Anchor Error: Can't find <word>", MiddleCenter.
AnchorPresets ParseAnchorWord(const std::string& word);
/// Tween of a word; unknown: error "VNMove Error: No TweenType", Linear.
DisplayableDisplayer::TweenType ParseTweenWord(const std::string& word);

}  // namespace TesselEngine
