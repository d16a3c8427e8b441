#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The system refused an operation on the data folder. The message is fit to show.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The few operations that storage needs of the data folder. Each raises `FileError` when it fails.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual std::vector<std::string> List() = 0;
    /// Nothing when there is no such file.
    virtual std::optional<std::string> Read(const std::string& name) = 0;
    /// Returns once the bytes are on the disk. After a failure the file may hold anything.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;
    /// Atomic, also when it replaces a file.
    virtual void Rename(const std::string& from, const std::string& to) = 0;
    /// Atomic: `to` takes what `from` holds and `from` what `to` held. Where `to` is missing, or the system cannot
    /// swap, it is a `Rename` and `from` is gone.
    virtual void Swap(const std::string& from, const std::string& to) = 0;
    /// A missing file is ignored.
    virtual void Remove(const std::string& name) = 0;
    /// Returns once the names made, changed and removed so far are on the disk.
    virtual void SyncNames() = 0;
};

}  // namespace Engine
