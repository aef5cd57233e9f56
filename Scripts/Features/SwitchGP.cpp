/*
 * Makes a click on the button of the same object open the store page. Awake registers the click
 * listener, and each click builds the address afresh and passes it to the application service.
 */
#include "Scripts/Features/SwitchGP.h"

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Schema.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"

// The store's web host is a setting of the build (-DLARNWICK_STORE_HOST="https://...").
#ifndef LARNWICK_STORE_HOST
#define LARNWICK_STORE_HOST "https://store.example.com"
#endif

void SwitchGP::Awake() {
  button = gameObject().GetComponent<engine::Button>();
  button->onClick.AddListener(*this, [this] { OpenPlayStorePage(); });
}

std::string SwitchGP::StorePageUrl() {
  // Wrapping the host in std::string lets + join the pieces, as two C strings cannot be added. The
  // path begins with a slash, so the host must not end with one.
  return std::string(LARNWICK_STORE_HOST) + kDetailsPath + kApplicationId;
}

void SwitchGP::OpenPlayStorePage() { world().Get<engine::Application>().OpenURL(StorePageUrl()); }

void SwitchGP::Describe(engine::Schema<SwitchGP>& s) { s.Method("OpenPlayStorePage", &SwitchGP::OpenPlayStorePage); }

ENGINE_COMPONENT(SwitchGP);
