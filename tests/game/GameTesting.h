#pragma once
// Shared set-up of the game tests: the story tests' engine with memory assets and a
// preference store in a temporary file, a seeded random source and a log capture.

#include <gtest/gtest.h>

#include <memory>

#include "GameBuilder.h"
#include "engine/VNController.h"
#include "game/LovePointContainer.h"
#include "game/MirelMoveNext.h"
#include "platform/Log.h"
#include "tests/story/StoryFixture.h"

using namespace MirelRules;

namespace GameTesting {

namespace fs = std::filesystem;
using StoryTesting::TempFolder;

class GameTest : public StoryTesting::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine->Rng().Seed(20261225);
  }
  /// A new engine (a new run of the game) with the same assets and store.
  void NewEngine() {
    engine.reset();
    TesselEngine::VNController::ClearCache();
    engine = std::make_unique<Mirel::Engine>();
    engine->SetAssets(&assets);
    engine->Rng().Seed(20261225);
  }

  GameStatics statics;
  Mirel::LogCapture log;
};

}  // namespace GameTesting
