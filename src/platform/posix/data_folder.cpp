/*
 * Keeps named files in one folder, which it locks for as long as the object lives. The constructor
 * opens the folder, takes the lock and tries a write; Read, Write, Rename and Swap then work
 * relative to the folder's descriptor, and failed file operations come out as FileError. With
 * Survives::PowerCut, Write waits for the file's own bytes to reach the disk, but names are synced
 * separately, so a caller needs SyncNames after creating, renaming or removing a file.
 */
#include "platform/posix/data_folder.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {
namespace {

namespace fs = std::filesystem;
using Engine::FileError;

// 64 << 20 is 67,108,864 bytes, or 64 MiB.
constexpr off_t kLargestFile = 64 << 20;

// The default argument takes errno at the call, before the formatting in the body can change it.
[[noreturn]] void Fail(std::string_view action, const fs::path& path, int error = errno) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), std::generic_category().message(error)));
}

/// Repeats a system call that a signal interrupted.
template <class Call>
auto Uninterrupted(Call call) {
    auto result = call();
    while (result < 0 && errno == EINTR) result = call();
    return result;
}

int OpenFolder(const fs::path& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) Fail("make the data folder", path, error.value());
    // Closing on exec keeps the lock from passing to a child program, which could hold it after
    // this process has ended.
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) Fail("open the data folder", path);
    return folder;
}

}  // namespace

DataFolder::Descriptor::~Descriptor() {
    if (number >= 0) close(number);
}

// path_ is set before folder_, which has to open path_ since path has been moved from by then. A
// throw in the body still destroys folder_ and so gives up the lock.
DataFolder::DataFolder(fs::path path, Survives survives)
    : path_(std::move(path)), survives_(survives), folder_(OpenFolder(path_)) {
    // The lock goes with the descriptor, so a killed process leaves none behind.
    if (flock(folder_.number, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw FileError(fmt::format("the data folder {} is in use by another running copy", path_.string()));
    }
    // Permissions do not tell the whole story, so try it. A full disk is no reason to refuse to start.
    constexpr char kProbe[] = ".probe.tmp";
    const Descriptor probe(openat(folder_.number, kProbe, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (probe.number < 0 && errno != ENOSPC && errno != EDQUOT) Fail("write to the data folder", path_);
    unlinkat(folder_.number, kProbe, 0);
}

fs::path DataFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME.
    if (data && *data == '/') return fs::path(data) / "brannoc";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/brannoc";
    throw FileError("there is no home folder to save in; name a folder with --data-dir");
}

std::vector<std::string> DataFolder::List() {
    std::vector<std::string> names;
    std::error_code error;
    // Advancing with increment(error) reports a failure through the code, where ++ would throw an
    // exception other than FileError.
    for (fs::directory_iterator entry(path_, error), end; !error && entry != end; entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    if (error) Fail("list", path_, error.value());
    return names;
}

std::optional<std::string> DataFolder::Read(const std::string& name) {
    // O_NONBLOCK keeps the open from hanging on a pipe with no writer, which the test for a
    // regular file then refuses.
    const Descriptor file(openat(folder_.number, name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.number < 0 && errno == ENOENT) return std::nullopt;
    struct stat status{};
    if (file.number < 0 || fstat(file.number, &status) != 0) Fail("read", path_ / name);
    if (!S_ISREG(status.st_mode)) Fail("read", path_ / name, EINVAL);
    if (status.st_size > kLargestFile) Fail("read", path_ / name, EFBIG);

    std::string bytes;
    std::array<char, 16384> block;
    while (const ssize_t count = Uninterrupted([&] { return read(file.number, block.data(), block.size()); })) {
        if (count < 0) Fail("read", path_ / name);
        bytes.append(block.data(), count);
    }
    return bytes;
}

void DataFolder::Write(const std::string& name, std::string_view bytes) {
    // An existing file is written over and then cut to length. Emptying it first would have some file systems
    // force its blocks out to the disk when it is closed, even where nothing has to outlive a power cut.
    const Descriptor file(openat(folder_.number, name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (file.number < 0) Fail("write", path_ / name);
    off_t offset = 0;
    // A write may take only part: if 4 of 10 bytes go through, 6 remain and the next write starts
    // at offset 4.
    for (std::string_view rest = bytes; !rest.empty();) {
        const ssize_t count = Uninterrupted([&] { return pwrite(file.number, rest.data(), rest.size(), offset); });
        if (count < 0) Fail("write", path_ / name);
        rest.remove_prefix(count);
        offset += count;
    }
    // Writing 60 bytes over an old file of 100 leaves offset at 60, so the last 40 are cut. With
    // no bytes to write, the file ends up empty.
    if (Uninterrupted([&] { return ftruncate(file.number, offset); }) != 0) Fail("write", path_ / name);
    Sync(file, name);
}

void DataFolder::Rename(const std::string& from, const std::string& to) {
    if (renameat(folder_.number, from.c_str(), folder_.number, to.c_str()) != 0) Fail("rename", path_ / from);
}

void DataFolder::Swap(const std::string& from, const std::string& to) {
#ifdef RENAME_EXCHANGE
    if (renameat2(folder_.number, from.c_str(), folder_.number, to.c_str(), RENAME_EXCHANGE) == 0) return;
    // ENOENT can mean that nothing exists yet under the second name, and the others that the
    // exchange is not supported. In these cases a plain rename follows, which leaves nothing under
    // the first name.
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP) Fail("rename", path_ / from);
#endif
    Rename(from, to);
}

// A name that does not exist is no error.
void DataFolder::Remove(const std::string& name) {
    std::error_code error;
    fs::remove(path_ / name, error);
    if (error) Fail("remove", path_ / name, error.value());
}

void DataFolder::SyncNames() { Sync(folder_, ""); }

void DataFolder::Sync(const Descriptor& descriptor, const std::string& name) const {
    if (survives_ != Survives::PowerCut) return;
    // Some file systems cannot sync a folder, and say so with EINVAL.
    if (Uninterrupted([&] { return fsync(descriptor.number); }) != 0 && errno != EINVAL) Fail("write", path_ / name);
}

}  // namespace Platform
