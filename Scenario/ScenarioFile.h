#pragma once
// A scenario file on disk, without Qt. Reading names the file in its
// refusal; saving writes a temporary file beside the target, flushes it to
// the disk and renames it over the target, so that the target is at every
// moment either the old file whole or the new one whole. A save that fails
// (the folder missing or not writable, the disk full midway, the rename
// refused) removes its temporary file and leaves the old file as it was.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

#include "Scenario.h"

namespace Absentia {

// Read, or refused with "Could not open PATH: reason".
ScenarioReading ReadScenarioFile(const std::filesystem::path& path);

// One step of writing, as POSIX write(2): the bytes written, or -1 with errno
// set. The tests hand in one that fails midway.
using WriteStep = std::function<long(int fd, const char* bytes, std::size_t size)>;
long PosixWrite(int fd, const char* bytes, std::size_t size);

// Empty once saved, else "Could not save PATH: reason", as the windows
// report any file they fail to save.
std::string SaveScenarioFile(const std::filesystem::path& path, const Scenario& scenario,
                             const WriteStep& write = PosixWrite);
std::string SaveTextFile(const std::filesystem::path& path, const std::string& text,
                         const WriteStep& write = PosixWrite);

}  // namespace Absentia
