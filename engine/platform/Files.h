#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The bytes of a whole file, or what stopped the read.
struct FileReadResult {
  std::optional<std::string> text;
  std::string error;
};

/// Reads a whole file. The error names the file and the system's reason.
FileReadResult ReadWholeFile(const std::filesystem::path& file);

/// The temporary file WriteFileAtomically writes before it renames: `<file>.tmp`.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& file);

/// Replaces the content of `file` so that a crash or a kill at any instant leaves
/// either the old or the new content, never a mix or an empty file: writes the
/// temporary file in the same folder, flushes it to the device, renames it over
/// `file`, then flushes the folder. Creates the folder if missing. Returns nothing on
/// success, else what failed, naming the path and the system's reason; on failure the
/// old file is untouched and the temporary file removed.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

/// Appends `text` to `file` in one write, creating the folder and the file if missing.
/// Returns nothing on success, else what failed.
std::optional<std::string> AppendToFile(const std::filesystem::path& file, std::string_view text);

}  // namespace engine
