// The affection container: groups, stored-then-announced writes, the one container of a run,
// the first frame's announcement and development start, saturating additions.

#include <climits>
#include <vector>

#include "GameTesting.h"
#include "platform/SceneObject.h"

namespace {

using GameTesting::GameTest;

TEST(LovePointGroups, BandsOfTheAffection) {
  // Each band is tested at its first and last value, since the lower bound belongs to the band:
  // 349 is still 3 and 350 is already 4. Negative values and everything from 1200 up give group 0.
  const struct {
    int lovePoint, group;
  } cases[] = {{INT_MIN, 0}, {-5, 0},   {0, 0},    {49, 0},   {50, 1},   {99, 1},    {100, 2},     {199, 2},
               {200, 3},     {349, 3},  {350, 4},  {499, 4},  {500, 5},  {699, 5},   {700, 6},     {899, 6},
               {900, 7},     {999, 7},  {1000, 8}, {1099, 8}, {1100, 9}, {1199, 9},  {1200, 0},    {INT_MAX, 0}};
  for (const auto& c : cases) EXPECT_EQ(LovePointContainer::GroupOf(c.lovePoint), c.group) << c.lovePoint;
}

TEST(LovePointGroups, AdditionsSaturate) {
  // The plain sum would overflow a signed int, which is undefined in C++, so the result stops at
  // the limit.
  EXPECT_EQ(LovePointContainer::SaturatingAdd(INT_MAX - 1, 5), INT_MAX);
  EXPECT_EQ(LovePointContainer::SaturatingAdd(INT_MIN + 1, -5), INT_MIN);
  // The clamp is at the limits of int, not at 1200: 1195 + 7 gives 1202.
  EXPECT_EQ(LovePointContainer::SaturatingAdd(1195, 7), 1202);
  EXPECT_EQ(LovePointContainer::SaturatingAdd(INT_MAX, INT_MIN), -1);
}

class LovePointTest : public GameTest {};

TEST_F(LovePointTest, AFreshStoreStartsAtZeroInANewKeptObject) {
  // The first call creates the container in the kept scene; later calls return the same one.
  LovePointContainer* container = LovePointContainer::Instance();
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->Owner().Name(), "LovePoint Container");
  EXPECT_EQ(container->Owner().GetScene(), &engine->KeptScene());
  EXPECT_EQ(container->LovePoint(), 0);
  EXPECT_EQ(LovePointContainer::Instance(), container);
}

TEST_F(LovePointTest, TheStoredValueIsLoaded) {
  // Stored before the first Instance call, which creates the container that loads the value.
  Mirel::Preferences::SetInt("LovePoint", 420);
  EXPECT_EQ(LovePointContainer::Instance()->LovePoint(), 420);
}

TEST_F(LovePointTest, AWriteIsStoredBeforeEveryListenerHearsIt) {
  LovePointContainer* container = LovePointContainer::Instance();
  std::vector<std::pair<int, int>> heard;  // (listener, value)
  // The checks inside the listener fix the order of a write: store and container already hold 300
  // when the first listener is called.
  container->AddListener([&](int value) {
    EXPECT_EQ(Mirel::Preferences::GetInt("LovePoint", 0), 300);
    EXPECT_EQ(container->LovePoint(), 300);
    heard.emplace_back(1, value);
  });
  const int second = container->AddListener([&](int value) { heard.emplace_back(2, value); });
  container->LovePoint(300);
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 300}, {2, 300}}));

  // An unchanged value is announced too; a removed listener hears nothing.
  container->RemoveListener(second);
  // Adds one entry to the two above, from the remaining listener.
  container->LovePoint(300);
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard.back(), (std::pair<int, int>{1, 300}));
}

TEST_F(LovePointTest, ASecondContainerRemovesItsObjectAndTheFirstKeepsItsValue) {
  Mirel::Preferences::SetInt("LovePoint", 75);
  LovePointContainer* first = LovePointContainer::Instance();
  first->LovePoint(80);
  Mirel::SceneObject* other = engine->CreateObject("Another");
  LovePointContainer* second = other->AddComponent<LovePointContainer>();
  (void)second;
  // The surplus object is gone after this frame, so the second pointer must not be used from here
  // on.
  engine->StepFrame();
  EXPECT_EQ(engine->CurrentScene().Find("Another"), nullptr);
  EXPECT_EQ(LovePointContainer::Instance(), first);
  EXPECT_EQ(first->LovePoint(), 80);
}

TEST_F(LovePointTest, TheFirstFrameAnnouncesTheValueThenAppliesTheDevelopmentStart) {
  Mirel::Preferences::SetInt("LovePoint", 12);
  Mirel::SceneObject* holder = engine->CreateObject("Holder");
  // Kept inactive while the two fields are filled in, so they are set before the container becomes
  // active.
  holder->SetActive(false);
  auto* container = holder->AddComponent<LovePointContainer>();
  container->devMode = true;
  container->devLovePoint = 1150;
  holder->SetActive(true);
  std::vector<int> heard;
  container->AddListener([&](int value) { heard.push_back(value); });
  // Adding a listener announces nothing by itself; the first value arrives with the first frame.
  EXPECT_TRUE(heard.empty());
  engine->StepFrame();
  // The loaded 12 is announced first, then the development start replaces it, is announced and is
  // stored.
  EXPECT_EQ(heard, (std::vector<int>{12, 1150}));
  EXPECT_EQ(Mirel::Preferences::GetInt("LovePoint", 0), 1150);
}

TEST_F(LovePointTest, AdditionsSaturateAtTheLimitAndAreStored) {
  LovePointContainer* container = LovePointContainer::Instance();
  // Only 2 below the limit, so adding 1000 has to stop at INT_MAX, in the container and in the
  // store.
  container->LovePoint(INT_MAX - 2);
  container->AddLovePoint(1000);
  EXPECT_EQ(container->LovePoint(), INT_MAX);
  EXPECT_EQ(Mirel::Preferences::GetInt("LovePoint", 0), INT_MAX);
}

}  // namespace
