/*
 * Resolves a sprite name from scene data to the shared sprite in the world's library.
 */
#include "engine/ui/Sprite.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/ui/SpriteLibrary.h"

namespace engine {

void FieldIO<std::shared_ptr<const Sprite>>::Read(std::shared_ptr<const Sprite>& out, const Json& value,
                                                   LoadContext& context) {
  if (value.IsNull()) {
    out.reset();
    return;
  }
  const std::string& name = value.AsString();
  const SpriteLibrary* library = context.world().Find<SpriteLibrary>();
  if (!library) throw std::runtime_error("sprite '" + name + "' cannot be found: the world has no SpriteLibrary");
  // The result is held locally until it is known to exist, so an unknown name throws with `out`
  // unchanged.
  std::shared_ptr<const Sprite> sprite = library->Get(name);
  if (!sprite) throw std::invalid_argument("unknown sprite '" + name + "'");
  out = std::move(sprite);
}

}  // namespace engine
