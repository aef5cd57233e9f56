/*
 * Fans each line out to a list of sinks and supplies sinks for stderr, a file and in-memory
 * capture. Write calls them in the order they were added, and a sink's position in the list is its
 * handle. LogCapture takes a slot in its constructor and empties it in its destructor, so the Log
 * must outlive the capture.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>

namespace engine {

std::string_view LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  for (const Sink& sink : sinks_) {
    if (sink) sink(level, text);
  }
}

std::size_t Log::AddSink(Sink sink) {
  sinks_.push_back(std::move(sink));
  // Slots are emptied but not erased, so the list only grows and no index is handed out twice.
  return sinks_.size() - 1;
}

void Log::RemoveSink(std::size_t index) {
  // Keep indexes stable for the other sinks: an emptied slot is skipped.
  if (index < sinks_.size()) sinks_[index] = nullptr;
}

Log::Sink Log::Stderr() {
  return [](LogLevel level, std::string_view text) {
    std::string line;
    // Room for the longest prefix: "[warning] " is 10 characters and the newline makes 11.
    line.reserve(text.size() + 12);
    line.append("[").append(LevelName(level)).append("] ").append(text).append("\n");
    std::fwrite(line.data(), 1, line.size(), stderr);
  };
}

Log::Sink Log::File(std::string path) {
  return [path = std::move(path)](LogLevel level, std::string_view text) {
    std::ofstream out(path, std::ios::app);
    out << '[' << LevelName(level) << "] " << text << '\n';
  };
}

LogCapture::LogCapture(Log& log) : log_(log) {
  sink_ = log_.AddSink([this](LogLevel level, std::string_view text) {
    // The text is copied because the view need not outlive the Write call.
    lines_.push_back({level, std::string(text)});
  });
}

LogCapture::~LogCapture() { log_.RemoveSink(sink_); }

std::vector<std::string> LogCapture::Texts() const {
  std::vector<std::string> texts;
  for (const Line& line : lines_) texts.push_back(line.text);
  return texts;
}

std::vector<std::string> LogCapture::Texts(LogLevel level) const {
  std::vector<std::string> texts;
  for (const Line& line : lines_) {
    if (line.level == level) texts.push_back(line.text);
  }
  return texts;
}

std::size_t LogCapture::Count(std::string_view text) const {
  std::size_t n = 0;
  for (const Line& line : lines_) n += line.text == text ? 1 : 0;
  return n;
}

}  // namespace engine
