#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace larnwick {

/// One line of an automation script: when it is due and what it does.
struct AutomationCommand {
  int line = 0;
  bool byFrame = false;  // "frame N" instead of "at SECONDS"
  double seconds = 0.0;  // real seconds since start
  long frame = 0;
  std::string verb;
  std::vector<std::string> args;
};

/// A parsed automation script (format in the README). Parse errors name the file and
/// the line.
struct AutomationScript {
  std::string file;
  std::vector<AutomationCommand> commands;

  static std::optional<AutomationScript> Parse(const std::string& text, const std::string& file, std::string& error);
  static std::optional<AutomationScript> Load(const std::string& path, std::string& error);
};

/// Plays a script into a running world: before each frame it applies the commands
/// that are due (input events, ads commands, raised states) and prints the dumps.
class Automation {
 public:
  Automation(AutomationScript script, engine::World& world, std::ostream& out);

  /// Applies the commands due at the start of the next frame.
  void BeforeFrame();
  /// After a "quit" command.
  bool quitRequested() const { return quit_; }
  /// A command failed: the script stopped there (the error is in the log).
  bool failed() const { return failed_; }
  bool finished() const { return next_ >= script_.commands.size(); }

  /// Writes a PNG of the frame drawn last; the window sets it. Returns false with a
  /// reason when it cannot.
  std::function<bool(const std::string& path, std::string& error)> screenshot;

 private:
  bool Run(const AutomationCommand& command);
  void Fail(const AutomationCommand& command, const std::string& message);
  void Dump(const AutomationCommand& command);

  AutomationScript script_;
  engine::World& world_;
  std::ostream& out_;
  std::size_t next_ = 0;
  bool quit_ = false;
  bool failed_ = false;
  // A tap presses now and releases on the next frame.
  std::vector<int> releaseNextFrame_;
};

}  // namespace larnwick
