#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "Harness.h"
#include "Scripts/Managers/GameManager.h"
#include "Scripts/Managers/InputManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace controls_test {

/// What the hub relayed, in order.
struct Heard {
  std::vector<glm::vec2> moves;
  std::vector<glm::vec2> rotations;
  std::vector<PlayerState> playerStates;
  void Move(glm::vec2 v) { moves.push_back(v); }
  void Rotate(glm::vec2 v) { rotations.push_back(v); }
  void Player(PlayerState s) { playerStates.push_back(s); }
  void Clear() { *this = Heard{}; }
};

/// The booted game (menu scene active) with an event system and an overlay canvas of
/// one unit per screen pixel, and a record of everything the hub relays.
struct ControlsFixture {
  // Declared first: it outlives the world whose events it listens to.
  Heard heard;
  larnwick::testing::Harness h;
  GameManager* gameManager = nullptr;
  InputManager* hub = nullptr;
  engine::Canvas* canvas = nullptr;

  ControlsFixture() {
    EXPECT_TRUE(h.BootGame());
    gameManager = &h.Get<GameManager>("GameManager");
    hub = &h.Get<InputManager>("InputManager");
    hub->OnPlayerMoveChanged.Subscribe(&heard, &Heard::Move);
    hub->OnCameraRotateChanged.Subscribe(&heard, &Heard::Rotate);
    gameManager->OnPlayerStateChanged.Subscribe(&heard, &Heard::Player);
    h.world().CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    canvas = &h.world().CreateObject("Canvas").AddComponent<engine::Canvas>();
  }

  /// An element with an image under `parent` (the canvas by default), centred at
  /// `centre` screen pixels, so pointers hit it.
  engine::SceneObject& Element(const std::string& name, glm::vec2 centre, glm::vec2 size,
                               engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = h.world().CreateObject(name, &(parent ? *parent : canvas->gameObject()).transform());
    auto& layout = object.AddComponent<engine::RectTransform>();
    layout.SetSizeDelta(size);
    // Anchored at the parent's centre: the canvas's is the screen's.
    const glm::vec2 parentCentre = parent ? parent->GetComponent<engine::RectTransform>()->ScreenPivot()
                                          : h.world().Get<engine::Screen>().size() * 0.5f;
    layout.SetAnchoredPosition(centre - parentCentre);
    object.AddComponent<engine::Image>();
    return object;
  }

  /// Adds T to `object` while it is inactive, lets `setUp` fill its editor fields,
  /// then injects and activates the object as a scene load would.
  template <class T, class F>
  T& Add(engine::SceneObject& object, F setUp) {
    object.SetActive(false);
    T& component = object.AddComponent<T>();
    setUp(component);
    h.world().Inject(component, *h.world().activeScene().container());
    object.SetActive(true);
    return component;
  }

  void MouseDown(glm::vec2 at) {
    h.input().MouseMove(at);
    h.input().MouseButton(0, true);
    h.Frames(1);
  }
  void MouseUp(glm::vec2 at) {
    h.input().MouseMove(at);
    h.input().MouseButton(0, false);
    h.Frames(1);
  }
  void MouseTo(glm::vec2 at) {
    h.input().MouseMove(at);
    h.Frames(1);
  }
};

/// A scene file written for one test, removed afterwards.
struct TempScene {
  std::filesystem::path file;
  explicit TempScene(const std::string& objects) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    file = std::filesystem::temp_directory_path() /
           ("larnwick-controls-" + std::string(info->test_suite_name()) + "-" + info->name() + ".json");
    std::ofstream(file) << "{\"objects\": [" << objects << "]}";
  }
  ~TempScene() { std::filesystem::remove(file); }
};

inline std::filesystem::path ProjectScene() { return larnwick::testing::AssetsDir() / "scenes" / "project.json"; }

}  // namespace controls_test
