#pragma once

#include <cstdint>

/// The game's events and modes, broadcast through the hub.
enum class GameState : std::int32_t {
  cheese = 0,
  greenKey = 1,
  blueKey = 2,
  redKey = 3,
  board = 4,
  violetDoor = 5,
  win_one_chapter = 6,
  lose = 7,
  followRat = 8,
  notFollowRat = 9,
  restartGame = 10,
  continueGame = 11,
  pauseGame = 12,
  boostSpeed = 13,
  boostBox = 14,
  resetPositionRat = 15,
  startGame = 16,
  mainMenu = 17,
  interShow = 18,
  initGame = 19,
};

/// The player's actions, broadcast through the hub.
enum class PlayerState : std::int32_t { jump = 0, zoomIn = 1, zoomOut = 2, boxSwitch = 3 };

/// The colour of a key; a key raises the GameState of its colour by name.
enum class KeyType : std::int32_t { green = 0, red = 1, blue = 2 };
