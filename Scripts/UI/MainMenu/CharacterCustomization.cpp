/*
 * Registers ten scene-object references with the schema, five buttons and five content objects,
 * and adds no behaviour of its own.
 */
#include "Scripts/UI/MainMenu/CharacterCustomization.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"

void CharacterCustomization::Describe(engine::Schema<CharacterCustomization>& s) {
  // Each string is the key a field is registered under. It is separate from the C++ member name,
  // so renaming a member does not change the key.
  s.Field("adsBtnBodyColor", &CharacterCustomization::adsBtnBodyColor)
      .Field("adsBtnTshirtColor", &CharacterCustomization::adsBtnTshirtColor)
      .Field("adsBtnPantColor", &CharacterCustomization::adsBtnPantColor)
      .Field("adsBtnBootColor", &CharacterCustomization::adsBtnBootColor)
      .Field("adsBtnHairColor", &CharacterCustomization::adsBtnHairColor)
      .Field("contentBodyColor", &CharacterCustomization::contentBodyColor)
      .Field("contentTshirtColor", &CharacterCustomization::contentTshirtColor)
      .Field("contentPantColor", &CharacterCustomization::contentPantColor)
      .Field("contentBootColor", &CharacterCustomization::contentBootColor)
      .Field("contentHairColor", &CharacterCustomization::contentHairColor);
}

ENGINE_COMPONENT(CharacterCustomization);
