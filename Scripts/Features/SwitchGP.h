#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
template <class C>
class Schema;
}  // namespace engine

/// The store button: opens the game's details page in the application store.
class SwitchGP : public engine::Component {
 public:
  static void Describe(engine::Schema<SwitchGP>& s);

  /// The details page: the build's store host, then this path and query.
  static constexpr const char* kDetailsPath = "/store/apps/details?id=";
  static constexpr const char* kApplicationId = "com.Pelko.Larnwick";

  void Awake() override;

  /// Opens the details page through the platform's open-web-address operation.
  void OpenPlayStorePage();
  /// The address it opens.
  static std::string StorePageUrl();

 private:
  engine::Ref<engine::Button> button;
};
