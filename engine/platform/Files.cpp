#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {

namespace {

std::string Failure(std::string_view what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

/// Closes a descriptor on every path out of a function.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  /// Closes now and reports the result (a deferred write error can surface here).
  int Close() {
    int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

int WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

std::optional<std::string> CreateFolderOf(const std::filesystem::path& file) {
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) return std::nullopt;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot create folder " + folder.string() + ": " + error.message();
  return std::nullopt;
}

}  // namespace

FileReadResult ReadWholeFile(const std::filesystem::path& file) {
  FileReadResult result;
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (!fd.valid()) {
    result.error = Failure("cannot open", file, errno);
    return result;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    ssize_t count = ::read(fd.get(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      result.error = Failure("cannot read", file, errno);
      return result;
    }
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  result.text = std::move(text);
  return result;
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& file) {
  std::filesystem::path temporary = file;
  temporary += ".tmp";
  return temporary;
}

std::optional<std::string> WriteFileAtomically(const std::filesystem::path& file, std::string_view text) {
  if (std::optional<std::string> failure = CreateFolderOf(file)) return failure;
  std::filesystem::path temporary = TemporaryPathFor(file);

  FileDescriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!out.valid()) return Failure("cannot create", temporary, errno);

  auto abandon = [&](std::string failure) {
    ::unlink(temporary.c_str());
    return std::optional<std::string>(std::move(failure));
  };
  if (int error = WriteAll(out.get(), text)) return abandon(Failure("cannot write", temporary, error));
  // The data must be on the device before the rename makes it the live file, or a
  // power cut could leave the new name pointing at an empty file.
  if (::fsync(out.get()) != 0) return abandon(Failure("cannot flush", temporary, errno));
  if (out.Close() != 0) return abandon(Failure("cannot close", temporary, errno));
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    return abandon(Failure("cannot rename " + temporary.string() + " to", file, errno));
  }

  // The rename itself lives in the folder: flush it too so the new name survives.
  std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!directory.valid()) return Failure("cannot open folder", folder, errno);
  // Some file systems cannot flush a folder (EINVAL); the rename is done all the same.
  if (::fsync(directory.get()) != 0 && errno != EINVAL) return Failure("cannot flush folder", folder, errno);
  return std::nullopt;
}

std::optional<std::string> AppendToFile(const std::filesystem::path& file, std::string_view text) {
  if (std::optional<std::string> failure = CreateFolderOf(file)) return failure;
  FileDescriptor out(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644));
  if (!out.valid()) return Failure("cannot open", file, errno);
  if (int error = WriteAll(out.get(), text)) return Failure("cannot write", file, error);
  if (out.Close() != 0) return Failure("cannot close", file, errno);
  return std::nullopt;
}

}  // namespace engine
