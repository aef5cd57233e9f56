#pragma once

namespace engine {

/// Names the property a punch drives (an object and which of its properties), so a
/// punch started while another punch of the same property runs starts from that
/// punch's rest value instead of its mid-punch value. An empty key matches nothing.
struct PunchKey {
  const void* object = nullptr;
  int property = 0;

  bool Empty() const { return object == nullptr; }
  bool operator==(const PunchKey&) const = default;
};

}  // namespace engine
