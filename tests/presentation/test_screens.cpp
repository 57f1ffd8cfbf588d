// Screenshots of the demo story in the engine scene at chosen moments, compared with a
// tolerance to reference images. Run with MIREL_PRESENTATION_SHOTS=<folder> to keep the shots
// (to look at them, or to take them as new references after a deliberate change).
#include "EngineScene.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

#include "platform/media/SdlHandles.h"

namespace PresentationTesting {
namespace {

struct Difference {
  bool sameSize = false;
  double share = 1;  // of pixels with a channel more than the threshold apart
};

Mirel::SurfacePtr LoadArgb(const fs::path& path) {
  Mirel::SurfacePtr loaded(IMG_Load(path.string().c_str()));
  if (!loaded) return nullptr;
  return Mirel::SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

Difference Compare(SDL_Surface* a, SDL_Surface* b, int threshold) {
  Difference d;
  if (!a || !b || a->w != b->w || a->h != b->h) return d;
  d.sameSize = true;
  long differing = 0;
  for (int y = 0; y < a->h; ++y) {
    const auto* pa = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* pb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    for (int x = 0; x < a->w * 4; x += 4) {
      int delta = 0;
      for (int c = 0; c < 4; ++c) delta = std::max(delta, std::abs(pa[x + c] - pb[x + c]));
      if (delta > threshold) ++differing;
    }
  }
  d.share = static_cast<double>(differing) / (static_cast<double>(a->w) * a->h);
  return d;
}

class DemoScreens : public EngineScene {
 protected:
  void ExpectLooksLikeReference(const std::string& name) {
    const fs::path shot = Shot(name);
    const fs::path reference = fs::path(MIREL_PRESENTATION_REFERENCE_DIR) / (name + ".png");
    ASSERT_TRUE(fs::exists(reference)) << "no reference image " << reference;
    const Difference d = Compare(LoadArgb(shot).get(), LoadArgb(reference).get(), 24);
    EXPECT_TRUE(d.sameSize) << name;
    EXPECT_LE(d.share, 0.0002) << name << ": " << d.share * 100 << "% of the pixels differ";
  }
  /// Taps on until the dialogue box has been given a line containing `fragment`.
  void TapUntilSaid(const std::string& fragment, int taps = 12) {
    for (int i = 0; i < taps && text->m_currentTypingDialgoue.find(fragment) == std::string::npos; ++i) {
      Tap();
      Settle();
    }
    ASSERT_NE(text->m_currentTypingDialgoue.find(fragment), std::string::npos) << fragment;
  }
};

TEST_F(DemoScreens, IntroMorningLineHeroineAndMenu) {
  PlayAfterInit("intro");
  Settle();
  EXPECT_EQ(Speaker(), "");
  ExpectLooksLikeReference("intro_narration");

  TapUntilSaid("벌써 왔어");
  EXPECT_EQ(Speaker(), "미렐");
  ExpectLooksLikeReference("intro_heroine");

  for (int i = 0; i < 8 && !menu->isSelecting(); ++i) {
    Tap();
    Settle();
  }
  ASSERT_TRUE(menu->isSelecting());
  EXPECT_EQ(menu->selectionButtons.size(), 3u);
  ExpectLooksLikeReference("intro_menu");
}

TEST_F(DemoScreens, HalfWayThroughTheHeroinesDissolve) {
  PlayAfterInit("intro");
  TapUntilSaid("발소리");
  Tap();  // the heroine appears
  Frames(14);
  ASSERT_TRUE(characters->isDrawing());
  ExpectLooksLikeReference("intro_dissolve");
}

class JapaneseScreens : public DemoScreens {
 protected:
  JapaneseScreens() { edition = TesselEngine::Language::JPN; }
};

TEST_F(JapaneseScreens, IntroHeroineLine) {
  PlayAfterInit("intro");
  Settle();
  TapUntilSaid("もう来たの");
  EXPECT_EQ(Speaker(), "ミレル");
  ExpectLooksLikeReference("intro_heroine_jpn");
}

}  // namespace
}  // namespace PresentationTesting
