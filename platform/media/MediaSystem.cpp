/*
 * Starts SDL, SDL_image and SDL_ttf, remembering which add-ons came up so the destructor quits
 * just those before SDL itself.
 */
#include "platform/media/MediaSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/Log.h"
#include "platform/media/Pictures.h"
#include "platform/media/SdlHandles.h"

namespace Mirel {

MediaSystem::MediaSystem() {
  if (SDL_Init(0) != 0) {
    Log::Error("Media: SDL cannot start: " + SdlError());
    return;
  }
  // Pictures drawn larger or smaller than their pixels are filtered, not blocky.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // IMG_Init returns the formats it loaded, hence the bit test.
  img_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!img_) Log::Error("Media: SDL_image cannot read PNG files: " + SdlError());
  ttf_ = TTF_Init() == 0;
  if (!ttf_) Log::Error("Media: SDL_ttf cannot start: " + SdlError());
  ok_ = img_ && ttf_;
}

MediaSystem::~MediaSystem() {
  // Comes first because picture decoding uses SDL_image, shut down below.
  WaitForPictureDecoding();
  if (ttf_) TTF_Quit();
  if (img_) IMG_Quit();
  SDL_Quit();
}

}  // namespace Mirel
