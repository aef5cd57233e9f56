/*
 * Turns device events into input state that holds still for a whole frame. The event methods drop
 * bad codes and non-finite numbers and queue the rest; BeginFrame clears the last frame's changes,
 * applies the queue in order and then advances key smoothing, and the queries only read the
 * result. An Apply step that returns false has changed nothing and asks for its event to be tried
 * again next frame, which keeps a quick press and release visible as two edges. The primary touch
 * and the mouse device share the pointer and button 0.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/common.hpp>

#include "engine/input/InputError.h"

namespace engine {
namespace {

// Lands exactly on the target once it is within maxDelta, so a value cannot overshoot and swing
// around it: 0.9 towards 1 with a step of 0.15 gives 1, not 1.05.
float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}

float Sign(float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); }

bool Finite(glm::vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

// Entries that share a name are alternative sources, which AxisValue merges when it is asked for
// that name. Only the Keys entries use gravity and snap; the other sources are read straight from
// the frame's state.
Input::Input() {
  using K = Key;
  // name, source, positive keys, negative keys, sensitivity, gravity, dead, snap, invert
  axes_ = {
      {"Horizontal", AxisSource::Keys, {K::Right, K::D}, {K::Left, K::A}, 3.0f, 3.0f, 0.001f, true, false},
      {"Horizontal", AxisSource::StickX, {}, {}, 1.0f, 0.0f, 0.19f, false, false},
      {"Vertical", AxisSource::Keys, {K::Up, K::W}, {K::Down, K::S}, 3.0f, 3.0f, 0.001f, true, false},
      {"Vertical", AxisSource::StickY, {}, {}, 1.0f, 0.0f, 0.19f, false, true},
      {"Mouse X", AxisSource::MouseX, {}, {}, 0.1f, 0.0f, 0.0f, false, false},
      {"Mouse Y", AxisSource::MouseY, {}, {}, 0.1f, 0.0f, 0.0f, false, false},
      {"Mouse ScrollWheel", AxisSource::Wheel, {}, {}, 0.1f, 0.0f, 0.0f, false, false},
      {"Jump", AxisSource::Keys, {K::Space}, {}, 1000.0f, 1000.0f, 0.001f, false, false},
  };
}

void Input::KeyDown(Key key) {
  // This range check is what lets ApplyKey index keys_ without one of its own.
  if (Index(key) < kKeyCount) queued_.push_back({EventKind::KeyDown, static_cast<int>(key)});
}

void Input::KeyUp(Key key) {
  if (Index(key) < kKeyCount) queued_.push_back({EventKind::KeyUp, static_cast<int>(key)});
}

void Input::MouseMove(glm::vec2 pixels) {
  // A NaN or infinite position would stay in mousePosition_ and spoil the delta of the next move
  // too, so it never enters the queue.
  if (Finite(pixels)) queued_.push_back({EventKind::MouseMove, 0, false, pixels});
}

void Input::MouseButton(int button, bool down) {
  if (button >= 0 && button < kMouseButtons) {
    queued_.push_back({EventKind::MouseButton, button, down});
  }
}

void Input::MouseWheel(float dy) {
  if (std::isfinite(dy)) queued_.push_back({EventKind::Wheel, 0, false, {0.0f, dy}});
}

void Input::TouchBegan(int fingerId, glm::vec2 pixels) {
  if (Finite(pixels)) queued_.push_back({EventKind::TouchBegan, fingerId, false, pixels});
}

void Input::TouchMoved(int fingerId, glm::vec2 pixels) {
  if (Finite(pixels)) queued_.push_back({EventKind::TouchMoved, fingerId, false, pixels});
}

void Input::TouchEnded(int fingerId, glm::vec2 pixels) {
  if (Finite(pixels)) queued_.push_back({EventKind::TouchEnded, fingerId, false, pixels});
}

void Input::GamepadAxes(glm::vec2 stick) {
  if (Finite(stick)) queued_.push_back({EventKind::Stick, 0, false, glm::clamp(stick, -1.0f, 1.0f)});
}

void Input::GamepadAxis(int axis, float value) {
  if ((axis == 0 || axis == 1) && std::isfinite(value)) {
    // The value travels in position.x for either axis; the axis number sits in `code`, which Apply
    // uses to index stick_.
    queued_.push_back({EventKind::StickAxis, axis, false, {std::clamp(value, -1.0f, 1.0f), 0.0f}});
  }
}

// Names the sequence an event must stay in order with. Events that Apply never refuses get 0 and
// are never held back; the rest combine a group in the upper 32 bits with the code in the lower,
// so key 5 and finger 5 cannot block each other.
std::int64_t Input::Channel(const Event& event) {
  std::int64_t group = 0;
  switch (event.kind) {
    case EventKind::KeyDown:
    case EventKind::KeyUp: group = 1; break;
    case EventKind::MouseButton: group = 2; break;
    case EventKind::TouchBegan:
    case EventKind::TouchMoved:
    case EventKind::TouchEnded: group = 3; break;
    default: return 0;
  }
  // Going through an unsigned 32-bit value keeps a negative finger id from sign-extending over the
  // group bits.
  return (group << 32) | static_cast<std::uint32_t>(event.code);
}

void Input::BeginFrame(float udt) {
  ClearFrameState();

  // Carried events go first because they arrived before anything now queued. The list is emptied
  // below and refilled by the loop.
  std::vector<Event> events = std::move(carried_);
  events.insert(events.end(), queued_.begin(), queued_.end());
  queued_.clear();
  carried_.clear();

  // An event that would give its key, button or finger a second edge in this frame
  // waits for the next one, and so does everything after it on the same channel,
  // so each channel still sees its events in order.
  std::vector<std::int64_t> blocked;
  // For down, up, down of one key in one frame, the first down applies, the up is refused and
  // blocks the channel, and the second down is carried without being tried. The next frame applies
  // the up, and the frame after that the last down.
  for (const Event& event : events) {
    const std::int64_t channel = Channel(event);
    const bool isBlocked =
        channel != 0 && std::find(blocked.begin(), blocked.end(), channel) != blocked.end();
    if (isBlocked || !Apply(event)) {
      carried_.push_back(event);
      if (channel != 0 && !isBlocked) blocked.push_back(channel);
    }
  }

  // Runs after the events so that a key pressed this frame already moves its axis. An unusable
  // frame time counts as 0, which adds no easing.
  UpdateSmoothing(std::isfinite(udt) && udt > 0.0f ? udt : 0.0f);
}

void Input::ClearFrameState() {
  for (auto& key : keys_) key.down = key.up = false;
  for (auto& button : mouse_) button.down = button.up = false;
  mouseDelta_ = glm::vec2(0.0f);
  wheel_ = 0.0f;
  // An ended touch stays listed for the whole frame in which it ended and goes only here. Until
  // then ApplyTouchBegan refuses a new start for the same finger.
  std::erase_if(touches_, [](const TouchRecord& r) { return r.touch.phase == TouchPhase::Ended; });
  for (auto& record : touches_) {
    record.touch.phase = TouchPhase::Stationary;
    record.touch.deltaPosition = glm::vec2(0.0f);
  }
}

bool Input::Apply(const Event& event) {
  switch (event.kind) {
    case EventKind::KeyDown: return ApplyKey(static_cast<Key>(event.code), true);
    case EventKind::KeyUp: return ApplyKey(static_cast<Key>(event.code), false);
    case EventKind::MouseMove:
      MovePointer(event.position, true);
      return true;
    case EventKind::MouseButton: {
      const bool touchHeld = event.code == 0 && primaryTouchHeld_;
      if (!ApplyMouseButton(event.code, event.down, touchHeld)) return false;
      // Recorded only once the edge is accepted; otherwise an event still waiting would already
      // affect how touches combine with button 0.
      mouseDeviceHeld_[static_cast<std::size_t>(event.code)] = event.down;
      return true;
    }
    case EventKind::Wheel:
      wheel_ += event.position.y;
      return true;
    case EventKind::TouchBegan: return ApplyTouchBegan(event.code, event.position);
    case EventKind::TouchMoved: return ApplyTouchMoved(event.code, event.position);
    case EventKind::TouchEnded: return ApplyTouchEnded(event.code, event.position);
    case EventKind::Stick:
      stick_ = event.position;
      return true;
    case EventKind::StickAxis:
      stick_[event.code] = event.position.x;
      return true;
  }
  return true;
}

// The order of the checks matters. A request for the state already held is consumed first, so
// auto-repeat is never carried over, and only a real change is refused when this frame already has
// an edge.
bool Input::ApplyEdge(ButtonState& state, bool held) {
  if (state.held == held) return true;
  if (state.down || state.up) return false;
  state.held = held;
  (held ? state.down : state.up) = true;
  return true;
}

bool Input::ApplyKey(Key key, bool down) { return ApplyEdge(keys_[Index(key)], down); }

// Mouse button 0 is held while the device holds it or the primary touch is down;
// only a change of that combined state is an edge.
bool Input::ApplyMouseButton(int button, bool mouseDown, bool touchDown) {
  return ApplyEdge(mouse_[static_cast<std::size_t>(button)], mouseDown || touchDown);
}

// Moves within one frame add up: from x 10 to 15 and then 12 gives a delta of 2. A touch landing
// passes countDelta as false, because the jump from the old pointer position to the finger is not
// movement.
void Input::MovePointer(glm::vec2 position, bool countDelta) {
  if (countDelta && mouseKnown_) mouseDelta_ += position - mousePosition_;
  mousePosition_ = position;
  mouseKnown_ = true;
}

// The returned pointer leads into touches_, so it must not be kept across anything that adds or
// removes records.
Input::TouchRecord* Input::FindLiveTouch(int fingerId) {
  for (auto& record : touches_) {
    if (record.touch.fingerId == fingerId && record.touch.phase != TouchPhase::Ended) return &record;
  }
  return nullptr;
}

bool Input::ApplyTouchBegan(int fingerId, glm::vec2 position) {
  for (const auto& record : touches_) {
    if (record.touch.fingerId != fingerId) continue;
    // A finger that lifted in this frame starts again in the next; a second start
    // for a finger that is still down means nothing.
    return record.touch.phase != TouchPhase::Ended;
  }
  // Fingers already down are not promoted when the primary one lifts; only a newly landing finger
  // can take the role.
  const bool primary = std::none_of(touches_.begin(), touches_.end(),
                                    [](const TouchRecord& r) { return r.primary; });
  if (primary) {
    // Button 0 is tried before anything is stored, so a refused start leaves no half-registered
    // touch behind and can be repeated whole next frame.
    if (!ApplyMouseButton(0, mouseDeviceHeld_[0], true)) return false;
    primaryTouchHeld_ = true;
    MovePointer(position, false);
  }
  touches_.push_back({Touch{fingerId, position, glm::vec2(0.0f), TouchPhase::Began}, primary});
  return true;
}

bool Input::ApplyTouchMoved(int fingerId, glm::vec2 position) {
  TouchRecord* record = FindLiveTouch(fingerId);
  if (!record) return true;
  Touch& touch = record->touch;
  // A touch reports no movement in the frame it began; it only takes the new place.
  const bool began = touch.phase == TouchPhase::Began;
  if (!began) {
    touch.deltaPosition += position - touch.position;
    if (position != touch.position) touch.phase = TouchPhase::Moved;
  }
  touch.position = position;
  if (record->primary) MovePointer(position, !began);
  return true;
}

bool Input::ApplyTouchEnded(int fingerId, glm::vec2 position) {
  TouchRecord* record = FindLiveTouch(fingerId);
  if (!record) return true;
  // The touch has to be seen as Began for one full frame, so a tap that ends within it finishes in
  // the next.
  if (record->touch.phase == TouchPhase::Began) return false;
  // Passing the device's own state keeps button 0 held if the mouse is still pressing it when the
  // finger lifts.
  if (record->primary && !ApplyMouseButton(0, mouseDeviceHeld_[0], false)) return false;
  // Counts the last stretch of movement. It must come before the primary flag is cleared and the
  // phase becomes Ended, since ApplyTouchMoved looks for a live touch and moves the pointer only
  // for the primary one.
  ApplyTouchMoved(fingerId, position);
  // The next finger to touch down becomes primary, even within this frame.
  if (record->primary) {
    primaryTouchHeld_ = false;
    record->primary = false;
  }
  record->touch.phase = TouchPhase::Ended;
  return true;
}

// Opposite sides cancel, so left and right together give 0, while two keys on the same side still
// count as 1.
float Input::Target(const AxisEntry& entry) const {
  const auto held = [this](const std::vector<Key>& keys) {
    return std::any_of(keys.begin(), keys.end(), [this](Key k) { return keys_[Index(k)].held; });
  };
  return (held(entry.positive) ? 1.0f : 0.0f) - (held(entry.negative) ? 1.0f : 0.0f);
}

// Sensitivity is the rate of rise and gravity the rate of fall, both per second. At a sensitivity
// of 3 and steps of 0.1 seconds, a held key gives 0.3, 0.6, 0.9 and then 1.
void Input::UpdateSmoothing(float udt) {
  for (AxisEntry& entry : axes_) {
    if (entry.source != AxisSource::Keys) continue;
    const float target = Target(entry);
    float& v = entry.smoothed;
    if (target != 0.0f) {
      // Snapping: reversing jumps straight through zero instead of easing back first.
      if (entry.snap && v != 0.0f && Sign(v) != Sign(target)) v = 0.0f;
      // After a snap the step starts from 0: at 0.6 with a target of -1 and a step of 0.3, the
      // result is -0.3 instead of 0.3.
      v = MoveTowards(v, target, entry.sensitivity * udt);
    } else {
      v = MoveTowards(v, 0.0f, entry.gravity * udt);
    }
  }
}

float Input::EntryValue(const AxisEntry& entry, bool raw) const {
  switch (entry.source) {
    case AxisSource::Keys: {
      const float v = raw ? Target(entry) : entry.smoothed;
      return std::fabs(v) < entry.dead ? 0.0f : v;
    }
    case AxisSource::StickX:
    case AxisSource::StickY: {
      float v = entry.source == AxisSource::StickX ? stick_.x : stick_.y;
      if (entry.invert) v = -v;
      // The dead zone cuts without rescaling what remains: with a limit of 0.19, a stick at 0.18
      // reads 0 and one at 0.2 reads 0.2.
      if (std::fabs(v) < entry.dead) return 0.0f;
      return std::clamp(v * entry.sensitivity, -1.0f, 1.0f);
    }
    // Mouse and wheel values are the frame's total movement and are not clamped, so 50 pixels at a
    // sensitivity of 0.1 give 5.
    case AxisSource::MouseX: return mouseDelta_.x * entry.sensitivity;
    case AxisSource::MouseY: return mouseDelta_.y * entry.sensitivity;
    case AxisSource::Wheel: return wheel_ * entry.sensitivity;
  }
  return 0.0f;
}

// Compares magnitudes but returns the signed value: -0.8 from the stick beats 0.5 from the keys.
// On a tie the earlier entry stays.
float Input::AxisValue(std::string_view name, bool raw) const {
  bool found = false;
  float best = 0.0f;
  for (const AxisEntry& entry : axes_) {
    if (entry.name != name) continue;
    const float v = EntryValue(entry, raw);
    if (!found || std::fabs(v) > std::fabs(best)) best = v;
    found = true;
  }
  if (!found) throw InputError("input axis \"" + std::string(name) + "\" is not set up");
  return best;
}

float Input::GetAxis(std::string_view name) const { return AxisValue(name, false); }
float Input::GetAxisRaw(std::string_view name) const { return AxisValue(name, true); }

// Positive and negative keys count alike, so the button "Horizontal" answers to left as well as
// right. An entry without keys still marks the name as found, which gives false instead of an
// exception.
template <class Predicate>
bool Input::AnyButtonKey(std::string_view name, Predicate predicate) const {
  bool found = false;
  bool any = false;
  for (const AxisEntry& entry : axes_) {
    if (entry.name != name) continue;
    found = true;
    for (const auto* keys : {&entry.positive, &entry.negative}) {
      for (Key key : *keys) any = any || predicate(keys_[Index(key)]);
    }
  }
  if (!found) throw InputError("input button \"" + std::string(name) + "\" is not set up");
  return any;
}

bool Input::GetButton(std::string_view name) const {
  return AnyButtonKey(name, [](const ButtonState& s) { return s.held; });
}
// Each key is tested on its own, so this can be true while another key of the same axis is already
// held.
bool Input::GetButtonDown(std::string_view name) const {
  return AnyButtonKey(name, [](const ButtonState& s) { return s.down; });
}
bool Input::GetButtonUp(std::string_view name) const {
  return AnyButtonKey(name, [](const ButtonState& s) { return s.up; });
}

// The range check must stay first: it short-circuits the lookup, so a key outside the table reads
// as not pressed.
bool Input::GetKey(Key key) const { return Index(key) < kKeyCount && keys_[Index(key)].held; }
bool Input::GetKeyDown(Key key) const { return Index(key) < kKeyCount && keys_[Index(key)].down; }
bool Input::GetKeyUp(Key key) const { return Index(key) < kKeyCount && keys_[Index(key)].up; }

bool Input::GetMouseButton(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[static_cast<std::size_t>(button)].held;
}
bool Input::GetMouseButtonDown(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[static_cast<std::size_t>(button)].down;
}
bool Input::GetMouseButtonUp(int button) const {
  return button >= 0 && button < kMouseButtons && mouse_[static_cast<std::size_t>(button)].up;
}

// An index can point to another finger in the next frame, once an earlier ended touch is removed;
// fingerId is what follows one finger across frames.
const Touch& Input::GetTouch(int index) const {
  if (index < 0 || index >= touchCount()) {
    throw InputError("touch index " + std::to_string(index) + " is out of range (" +
                     std::to_string(touchCount()) + " touches)");
  }
  return touches_[static_cast<std::size_t>(index)].touch;
}

}  // namespace engine
