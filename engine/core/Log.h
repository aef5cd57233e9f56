#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The text of a level as it appears in a log line: "info", "warning", "error".
std::string_view LevelName(LogLevel level);

/// The engine log: fixed texts at three levels, fanned out to sinks.
/// A Log is a plain value owned by its World; nothing here is global.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  void Info(std::string_view text) { Write(LogLevel::Info, text); }
  void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  void Error(std::string_view text) { Write(LogLevel::Error, text); }
  void Write(LogLevel level, std::string_view text);

  /// Adds a sink; every later line reaches it. Returns its index for RemoveSink.
  std::size_t AddSink(Sink sink);
  void RemoveSink(std::size_t index);

  /// A sink that prints "[level] text" lines to stderr.
  static Sink Stderr();
  /// A sink that appends "[level] text" lines to a file (opened per line, so a
  /// crash loses nothing already written).
  static Sink File(std::string path);

 private:
  std::vector<Sink> sinks_;
};

/// Records every line written to a Log while it lives; for tests.
class LogCapture {
 public:
  struct Line {
    LogLevel level;
    std::string text;
    bool operator==(const Line&) const = default;
  };

  explicit LogCapture(Log& log);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  /// Only the texts, in order.
  std::vector<std::string> Texts() const;
  /// Only the texts written at one level.
  std::vector<std::string> Texts(LogLevel level) const;
  /// How many lines have exactly this text.
  std::size_t Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear() { lines_.clear(); }

 private:
  Log& log_;
  std::size_t sink_;
  std::vector<Line> lines_;
};

}  // namespace engine
