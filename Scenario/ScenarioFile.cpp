#include "ScenarioFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace Absentia {

namespace {

std::string Failure(const char* verb, const std::filesystem::path& path, const std::string& reason) {
    return std::string("Could not ") + verb + " " + path.string() + ": " + reason;
}

std::string ErrnoText(int error) { return std::strerror(error); }

// A file descriptor closed when it goes out of scope.
class OpenFile {
public:
    explicit OpenFile(int fd) : FFd(fd) {}
    ~OpenFile() {
        if (FFd >= 0) ::close(FFd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int Fd() const { return FFd; }
    // Closes now, for the error close reports (a delayed write failing).
    int Close() {
        const int result = ::close(FFd);
        FFd = -1;
        return result;
    }

private:
    int FFd;
};

// ".NAME.tmp-PID-N" beside the target: hidden, and never the name of a file
// another save of this process is writing.
std::filesystem::path TemporaryBeside(const std::filesystem::path& target) {
    static std::atomic<unsigned> saves{0};
    std::string name(1, '.');
    name.append(target.filename().string()).append(".tmp-").append(std::to_string(::getpid()));
    name.append(1, '-').append(std::to_string(++saves));
    return target.parent_path() / name;
}

// Empty once every byte is written, else the reason.
std::string WriteAll(int fd, const std::string& text, const WriteStep& write) {
    std::size_t done = 0;
    while (done < text.size()) {
        const long written = write(fd, text.data() + done, text.size() - done);
        if (written < 0) {
            if (errno == EINTR) continue;
            return ErrnoText(errno);
        }
        // Nothing written and no error: a full disk by another name.
        if (written == 0) return ErrnoText(ENOSPC);
        done += static_cast<std::size_t>(written);
    }
    return {};
}

}  // namespace

long PosixWrite(int fd, const char* bytes, std::size_t size) { return static_cast<long>(::write(fd, bytes, size)); }

ScenarioReading ReadScenarioFile(const std::filesystem::path& path) {
    OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Fd() < 0) return {std::nullopt, Failure("open", path, ErrnoText(errno))};
    std::string text;
    char buffer[65536];
    while (true) {
        const ssize_t got = ::read(file.Fd(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            return {std::nullopt, Failure("open", path, ErrnoText(errno))};
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ScenarioReading reading = ReadScenario(text);
    if (!reading.Read) reading.Refusal = Failure("open", path, reading.Refusal);
    return reading;
}

std::string SaveTextFile(const std::filesystem::path& path, const std::string& text, const WriteStep& write) {
    const std::filesystem::path temporary = TemporaryBeside(path);
    OpenFile file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Fd() < 0) return Failure("save", path, ErrnoText(errno));

    // The new file keeps the permissions of the one it replaces.
    struct stat old {};
    std::string reason;
    if (::stat(path.c_str(), &old) == 0) ::fchmod(file.Fd(), old.st_mode & 07777);
    reason = WriteAll(file.Fd(), text, write);
    if (reason.empty() && ::fsync(file.Fd()) != 0) reason = ErrnoText(errno);
    if (reason.empty() && file.Close() != 0) reason = ErrnoText(errno);
    if (reason.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) reason = ErrnoText(errno);
    if (!reason.empty()) {
        ::unlink(temporary.c_str());
        return Failure("save", path, reason);
    }
    // The rename itself reaches the disk with its folder.
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    OpenFile directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Fd() >= 0) ::fsync(directory.Fd());
    return {};
}

std::string SaveScenarioFile(const std::filesystem::path& path, const Scenario& scenario, const WriteStep& write) {
    return SaveTextFile(path, WriteScenario(scenario), write);
}

}  // namespace Absentia
