#pragma once
// The game's facts, as rows: the costumes and their wardrobe cards, the side stories and the
// order their keys are tested in, the affection events, the dialogue groups, the extra
// dialogues and the touch reactions, and the labels the game forms from them. Every class of the
// game reads these facts here, and `mirel --write-facts` writes them as a manifest for the
// content tools, so a costume or a dialogue is added in one place.
//
// The rows are data only: the enums below name them, and a value's number is its row (Skin's
// number is what the store keeps under "Skin").

#include <array>
#include <string>
#include <string_view>

namespace MirelRules {

/// The heroine's costume, stored under "Skin" as its number.
enum class Skin { Mirel = 0, Doggy = 1, Bikini = 2, Dress = 3, Witch = 4, Sister = 5, Hanbok = 6, Kimono = 7, Sweater = 8 };

/// What a wardrobe card stands for.
enum class CostumeCardTarget { SkinDoggy, SkinDress, SkinBikini, SkinWitch, SkinSister, Portions, Hanbok, Kimono, Everyday, SkinSweater };

/// The side story a card's story button starts (PORTION: the potion window, which has three).
enum class SideStoryType { BIKINI = 0, DOGGY = 1, DRESS = 2, PORTION = 3, WITCH = 4, SISTER = 5, SWEATER = 6 };

namespace GameFacts {

/// A costume: the suffix of its variants of the heroine's displayables ("" for her own clothes).
struct CostumeRow {
  Skin skin;
  const char* name;
  const char* suffix;
};
inline constexpr std::array<CostumeRow, 9> costumes = {{{Skin::Mirel, "Mirel", ""},
                                                        {Skin::Doggy, "Doggy", "_doggy"},
                                                        {Skin::Bikini, "Bikini", "_bikini"},
                                                        {Skin::Dress, "Dress", "_dress"},
                                                        {Skin::Witch, "Witch", "_witch"},
                                                        {Skin::Sister, "Sister", "_sister"},
                                                        {Skin::Hanbok, "Hanbok", "_hanbok"},
                                                        {Skin::Kimono, "Kimono", "_kimono"},
                                                        {Skin::Sweater, "Sweater", "_sweater"}}};

/// A side story: its chapters are `labelPrefix` + 1, 2, ...; `progressKey` holds the next one
/// (0: not in progress). The rows are in the order their keys are tested; `potion` marks the
/// stories of the potion window.
struct SideStoryRow {
  const char* name;
  const char* labelPrefix;
  const char* progressKey;
  bool potion;
};
inline constexpr std::array<SideStoryRow, 9> sideStories = {{
    {"bikini", "dlc_bikini_", "dlc_bikini_progress", false},
    {"doggy", "dlc_doggy_", "dlc_doggy_progress", false},
    {"dress", "dlc_dress_", "dlc_dress_progress", false},
    {"witch", "dlc_witch_", "dlc_witch_progress", false},
    {"sister", "dlc_sister_", "dlc_sister_progress", false},
    {"sweater", "dlc_sweater_", "dlc_sweater_progress", false},
    {"med_pink", "dlc_med_pink_", "dlc_med_pink_progress", true},
    {"med_yellow", "dlc_med_yellow_", "dlc_med_yellow_progress", true},
    {"med_trans", "dlc_med_trans_", "dlc_med_trans_progress", true},
}};

/// A side-story type and the row of its story (none for PORTION).
struct StoryTypeRow {
  SideStoryType type;
  const char* name;
  const char* sideStory;
};
inline constexpr std::array<StoryTypeRow, 7> storyTypes = {{{SideStoryType::BIKINI, "BIKINI", "bikini"},
                                                            {SideStoryType::DOGGY, "DOGGY", "doggy"},
                                                            {SideStoryType::DRESS, "DRESS", "dress"},
                                                            {SideStoryType::PORTION, "PORTION", nullptr},
                                                            {SideStoryType::WITCH, "WITCH", "witch"},
                                                            {SideStoryType::SISTER, "SISTER", "sister"},
                                                            {SideStoryType::SWEATER, "SWEATER", "sweater"}}};

/// A wardrobe card, in the order the wardrobe shows them: its costume (none for the potion
/// card), its side story (none for a card without a story button), its picture and the key of
/// its caption in the localization table.
struct CardRow {
  CostumeCardTarget target;
  const char* name;
  bool hasCostume;
  Skin skin;
  bool hasStory;
  SideStoryType story;
  const char* sprite;
  const char* captionKey;
};
inline constexpr std::array<CardRow, 10> cards = {{
    {CostumeCardTarget::Everyday, "Everyday", true, Skin::Mirel, false, SideStoryType::BIKINI, "card_everyday",
     "costume_everyday"},
    {CostumeCardTarget::SkinDoggy, "SkinDoggy", true, Skin::Doggy, true, SideStoryType::DOGGY, "card_doggy",
     "costume_doggy"},
    {CostumeCardTarget::SkinDress, "SkinDress", true, Skin::Dress, true, SideStoryType::DRESS, "card_dress",
     "costume_dress"},
    {CostumeCardTarget::SkinBikini, "SkinBikini", true, Skin::Bikini, true, SideStoryType::BIKINI, "card_bikini",
     "costume_bikini"},
    {CostumeCardTarget::SkinWitch, "SkinWitch", true, Skin::Witch, true, SideStoryType::WITCH, "card_witch",
     "costume_witch"},
    {CostumeCardTarget::SkinSister, "SkinSister", true, Skin::Sister, true, SideStoryType::SISTER, "card_sister",
     "costume_sister"},
    {CostumeCardTarget::Portions, "Portions", false, Skin::Mirel, true, SideStoryType::PORTION, "card_potions",
     "costume_potions"},
    {CostumeCardTarget::Hanbok, "Hanbok", true, Skin::Hanbok, false, SideStoryType::BIKINI, "card_hanbok",
     "costume_hanbok"},
    {CostumeCardTarget::Kimono, "Kimono", true, Skin::Kimono, false, SideStoryType::BIKINI, "card_kimono",
     "costume_kimono"},
    {CostumeCardTarget::SkinSweater, "SkinSweater", true, Skin::Sweater, true, SideStoryType::SWEATER, "card_sweater",
     "costume_sweater"},
}};

/// An affection event: it plays once the affection reaches `threshold` and `seenKey` is not 1.
struct EventRow {
  int threshold;
  const char* seenKey;
  const char* label;
};
/// From the highest threshold down: the first unseen one reached plays.
inline constexpr std::array<EventRow, 9> events = {{{1100, "event9", "event_9"},
                                                    {1000, "event8", "event_8"},
                                                    {900, "event7", "event_7"},
                                                    {700, "event6", "event_6"},
                                                    {500, "event5", "event_5"},
                                                    {350, "event4", "event_4"},
                                                    {200, "event3", "event_3"},
                                                    {100, "event2", "event_2"},
                                                    {50, "event1", "event_1"}}};

inline constexpr char initLabel[] = "init";
inline constexpr char introLabel[] = "intro";
inline constexpr char endingLabel[] = "event_10";
/// The affection from which the ending plays (and the everyday dialogues end).
inline constexpr int endingLovePoint = 1200;

/// An affection group: its lowest affection (the first group has none) and the number of its
/// everyday dialogues, `dialogue_<group>_0` and on.
struct DialogueGroupRow {
  int floor;
  int size;
};
inline constexpr int noFloor = -2147483647 - 1;
inline constexpr std::array<DialogueGroupRow, 10> dialogueGroups = {
    {{noFloor, 19}, {50, 20}, {100, 31}, {200, 30}, {350, 26}, {500, 28}, {700, 23}, {900, 28}, {1000, 17}, {1100, 25}}};
inline constexpr char dialogueLabelFormat[] = "dialogue_{0}_{1}";

/// A band of extra dialogues `extra_dialogue_<first>` .. `<last>`, drawn from affection `floor`
/// (the band for any affection has none).
struct ExtraBandRow {
  const char* name;
  int floor;
  int first;
  int last;
};
/// Any affection first (drawn half of the time), then from the highest floor down.
inline constexpr std::array<ExtraBandRow, 4> extraBands = {
    {{"any", noFloor, 0, 19}, {"high", 750, 37, 41}, {"middle", 350, 27, 36}, {"low", noFloor, 20, 26}}};
inline constexpr char extraLabelPrefix[] = "extra_dialogue_";

/// A touch region of the reactions `action_<group>_<region>_<line>`, lines 0..lines-1; region 0
/// is the idle line. A touch of a `refused` region is one she says no to, firmer line by line.
struct TouchRegionRow {
  const char* name;
  int region;
  int lines;
  bool refused;
};
inline constexpr std::array<TouchRegionRow, 7> touchRegions = {{{"idle", 0, 2, false},
                                                                {"head", 1, 4, false},
                                                                {"lips", 2, 4, true},
                                                                {"chest", 3, 4, true},
                                                                {"legs", 4, 4, true},
                                                                {"hand", 6, 4, false},
                                                                {"hip", 7, 4, true}}};
inline constexpr char reactionLabelFormat[] = "action_{0}_{1}_{2}";
inline constexpr char idleLabelFormat[] = "action_{0}_0_{1}";

// Lookups; each is false or null for a value no row has.
const CostumeRow* CostumeOf(Skin skin);
/// The costume stored as `stored`, or none.
const CostumeRow* CostumeNumbered(int stored);
const CardRow* CardOf(CostumeCardTarget target);
const CardRow* CardNamed(std::string_view name);
const SideStoryRow* SideStoryNamed(std::string_view name);
/// The side story a story type starts (none for PORTION).
const SideStoryRow* SideStoryOf(SideStoryType type);
/// The touch region numbered `region`, or none.
const TouchRegionRow* TouchRegionOf(int region);
/// The lines of a touch region (0 for a region no row has).
int TouchLines(int region);

/// The card names, for messages: "SkinDoggy, SkinDress, ... or Everyday".
std::string CardNames();
/// Every fact above as a JSON document (the manifest the content tools read).
std::string ManifestText();

}  // namespace GameFacts

}  // namespace MirelRules
