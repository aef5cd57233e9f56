/*
 * Makes shared textures, checking the image first so that bad pixel data comes back as an error
 * message with its dimensions and byte count instead of a Texture.
 */
#include "engine/render/Texture.h"

#include <string>

namespace engine {

RenderResult<std::shared_ptr<const Texture>> Texture::Create(Bitmap image, TextureOptions options) {
  using Result = RenderResult<std::shared_ptr<const Texture>>;
  if (!image.Valid()) {
    return Result::Fail("texture of " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                        " with " + std::to_string(image.pixels.size()) + " bytes is not a valid RGBA image");
  }
  return Result::Ok(std::make_shared<const Texture>(Checked{}, std::move(image), options));
}

}  // namespace engine
