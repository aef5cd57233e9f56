#pragma once

#include <optional>
#include <string>
#include <utility>

namespace engine {

/// The outcome of a render operation that can fail: a value, or the reason it failed.
template <class T>
struct RenderResult {
  std::optional<T> value;
  /// What failed, naming the file or item; empty on success.
  std::string error;

  static RenderResult Ok(T v) { return RenderResult{std::optional<T>(std::move(v)), {}}; }
  static RenderResult Fail(std::string why) { return RenderResult{std::nullopt, std::move(why)}; }
  explicit operator bool() const { return value.has_value(); }
};

/// The outcome of a render operation with no value: ok, or the reason it failed.
struct RenderStatus {
  /// What failed, naming the file or item; empty on success.
  std::string error;

  static RenderStatus Ok() { return {}; }
  static RenderStatus Fail(std::string why) { return RenderStatus{std::move(why)}; }
  bool ok() const { return error.empty(); }
  explicit operator bool() const { return ok(); }
};

}  // namespace engine
