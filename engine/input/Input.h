#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Key.h"
#include "engine/input/Touch.h"

namespace engine {

/// The input state of one frame: keys, mouse, touches and the left stick, read
/// through named axes and buttons. A plain object its World owns. Device events are
/// queued as they arrive and become visible together at the next BeginFrame, so
/// every query returns the same answer for the whole frame.
///
/// Positions are pixels with the origin at the bottom-left of the window. Each key,
/// mouse button and finger gets at most one press or release per frame: a press and
/// release that arrive inside one frame show as down (and held) in that frame and up
/// in the next. On a touch screen the primary touch (the first finger down while no
/// other is primary) also moves the mouse, holds mouse button 0 and gives the mouse
/// delta.
class Input {
 public:
  Input();

  /// Queues a key press; a press of a key already held (auto-repeat) is ignored.
  void KeyDown(Key key);
  /// Queues a key release.
  void KeyUp(Key key);
  /// Queues the pointer moving to `pixels`. The first position ever reported gives
  /// no delta, since there is nothing to measure it from.
  void MouseMove(glm::vec2 pixels);
  /// Queues a mouse button change: 0 left, 1 right, 2 middle; others are ignored.
  void MouseButton(int button, bool down);
  /// Queues wheel movement in notches, positive away from the user.
  void MouseWheel(float dy);
  /// Queues a finger touching down at `pixels`.
  void TouchBegan(int fingerId, glm::vec2 pixels);
  /// Queues a finger moving; ignored for a finger that is not down.
  void TouchMoved(int fingerId, glm::vec2 pixels);
  /// Queues a finger lifting at `pixels`; ignored for a finger that is not down.
  void TouchEnded(int fingerId, glm::vec2 pixels);
  /// Queues the left stick's position as the controller reports it: each component
  /// in [-1, 1], x positive right, y positive DOWN ("Vertical" inverts it).
  void GamepadAxes(glm::vec2 stick);
  /// Queues one component of the left stick: axis 0 is x, 1 is y; others are ignored.
  void GamepadAxis(int axis, float value);

  /// Starts a frame: drops last frame's edges and ended touches, applies the events
  /// queued since, then advances the smoothed axes by `udt` (unscaled seconds, so
  /// keys still ease while the time scale is 0).
  void BeginFrame(float udt);

  /// The smoothed value of a named axis: "Horizontal", "Vertical", "Mouse X",
  /// "Mouse Y", "Mouse ScrollWheel", "Jump". When several sources share a name the
  /// one with the largest absolute value wins. Throws InputError for another name.
  float GetAxis(std::string_view name) const;
  /// The same without key smoothing: keys give -1, 0 or 1.
  float GetAxisRaw(std::string_view name) const;
  /// True while any key of the named axis is held ("Jump" is space). Throws
  /// InputError for an unknown name; false for an axis without keys.
  bool GetButton(std::string_view name) const;
  /// True in the frame one of the named axis' keys went down.
  bool GetButtonDown(std::string_view name) const;
  /// True in the frame one of the named axis' keys went up.
  bool GetButtonUp(std::string_view name) const;

  /// True while the key is held (including the frame it went down).
  bool GetKey(Key key) const;
  /// True in the frame the key went down.
  bool GetKeyDown(Key key) const;
  /// True in the frame the key went up.
  bool GetKeyUp(Key key) const;

  /// Mouse buttons 0 left, 1 right, 2 middle; false for any other number.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;

  /// The pointer's position, pixels from the bottom-left; (0, 0) until first reported.
  glm::vec2 mousePosition() const { return mousePosition_; }
  /// The pointer's movement during the frame, pixels.
  glm::vec2 mouseDelta() const { return mouseDelta_; }
  /// Wheel notches during the frame.
  float mouseScrollDelta() const { return wheel_; }
  /// The left stick as last applied (device convention, see GamepadAxes).
  glm::vec2 gamepadAxes() const { return stick_; }

  /// Number of touches listed this frame, ended ones included.
  int touchCount() const { return static_cast<int>(touches_.size()); }
  /// The touch at `index` (0 .. touchCount() - 1), in the order the fingers went
  /// down; the reference is valid until the next BeginFrame. Throws InputError when
  /// out of range.
  const Touch& GetTouch(int index) const;

 private:
  enum class EventKind { KeyDown, KeyUp, MouseMove, MouseButton, Wheel, TouchBegan,
                         TouchMoved, TouchEnded, Stick, StickAxis };
  struct Event {
    EventKind kind;
    int code = 0;
    bool down = false;
    glm::vec2 position{0.0f};
  };
  struct ButtonState {
    bool held = false;
    bool down = false;
    bool up = false;
  };
  /// Moves a key or button to `held`; false when it already had its one edge this frame.
  static bool ApplyEdge(ButtonState& state, bool held);
  enum class AxisSource { Keys, StickX, StickY, MouseX, MouseY, Wheel };
  struct AxisEntry {
    std::string name;
    AxisSource source;
    std::vector<Key> positive;
    std::vector<Key> negative;
    float sensitivity;
    float gravity;
    float dead;
    bool snap;
    bool invert;
    float smoothed = 0.0f;
  };
  struct TouchRecord {
    Touch touch;
    bool primary = false;
  };

  static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
  static std::int64_t Channel(const Event& event);

  void ClearFrameState();
  bool Apply(const Event& event);
  bool ApplyKey(Key key, bool down);
  bool ApplyMouseButton(int button, bool mouseDown, bool touchDown);
  bool ApplyTouchBegan(int fingerId, glm::vec2 position);
  bool ApplyTouchMoved(int fingerId, glm::vec2 position);
  bool ApplyTouchEnded(int fingerId, glm::vec2 position);
  void MovePointer(glm::vec2 position, bool countDelta);
  TouchRecord* FindLiveTouch(int fingerId);
  void UpdateSmoothing(float udt);

  float Target(const AxisEntry& entry) const;
  float EntryValue(const AxisEntry& entry, bool raw) const;
  float AxisValue(std::string_view name, bool raw) const;
  template <class Predicate>
  bool AnyButtonKey(std::string_view name, Predicate predicate) const;

  std::vector<AxisEntry> axes_;
  std::vector<Event> queued_;
  std::vector<Event> carried_;

  std::array<ButtonState, kKeyCount> keys_{};

  static constexpr int kMouseButtons = 3;
  std::array<ButtonState, kMouseButtons> mouse_{};
  // What the mouse device itself holds; button 0 also counts the primary touch.
  std::array<bool, kMouseButtons> mouseDeviceHeld_{};
  bool primaryTouchHeld_ = false;
  glm::vec2 mousePosition_{0.0f};
  glm::vec2 mouseDelta_{0.0f};
  bool mouseKnown_ = false;
  float wheel_ = 0.0f;

  std::vector<TouchRecord> touches_;
  glm::vec2 stick_{0.0f};
};

}  // namespace engine
