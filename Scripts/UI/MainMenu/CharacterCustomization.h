#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class C>
class Schema;
}

/// Scene references of the colour pages of the customisation screen: the
/// advertisement button and the content object of each of the five colours. Nothing
/// reads them; they keep the screen's wiring in one place.
class CharacterCustomization : public engine::Component {
 public:
  static void Describe(engine::Schema<CharacterCustomization>& s);

 private:
  engine::Ref<engine::SceneObject> adsBtnBodyColor;
  engine::Ref<engine::SceneObject> adsBtnTshirtColor;
  engine::Ref<engine::SceneObject> adsBtnPantColor;
  engine::Ref<engine::SceneObject> adsBtnBootColor;
  engine::Ref<engine::SceneObject> adsBtnHairColor;
  engine::Ref<engine::SceneObject> contentBodyColor;
  engine::Ref<engine::SceneObject> contentTshirtColor;
  engine::Ref<engine::SceneObject> contentPantColor;
  engine::Ref<engine::SceneObject> contentBootColor;
  engine::Ref<engine::SceneObject> contentHairColor;
};
