#pragma once
// A headless back end for drawing tests, at a quarter of the reference size for speed.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/media/HeadlessBackend.h"
#include "platform/media/MediaSystem.h"

namespace Mirel::Testing {

class MediaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    media = std::make_unique<MediaSystem>();
    ASSERT_TRUE(media->Ok());
    HeadlessConfig config;
    config.width = width;
    config.height = height;
    std::string error;
    backend = HeadlessBackend::Create(config, error);
    ASSERT_TRUE(backend) << error;
  }
  void TearDown() override {
    backend.reset();
    media.reset();
  }

  int width = 270;
  int height = 480;
  std::unique_ptr<MediaSystem> media;
  std::unique_ptr<HeadlessBackend> backend;
};

}  // namespace Mirel::Testing
