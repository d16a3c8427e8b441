#pragma once

#include <filesystem>

#include "engine/storage/file_system.h"

namespace Platform {

/// What a finished write has to outlive. Only the power cut needs waiting for the disk.
enum class Survives { ProcessDeath, PowerCut };

/// A folder on the disk, which no other process can hold for as long as this object lives.
class DataFolder final : public Engine::FileSystem {
public:
    /// Makes the folder if need be. Raises `FileError` when it cannot be written or is in use.
    explicit DataFolder(std::filesystem::path path, Survives survives = Survives::PowerCut);

    /// Where this user's saves live unless told otherwise.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return path_; }

    std::vector<std::string> List() override;
    std::optional<std::string> Read(const std::string& name) override;
    void Write(const std::string& name, std::string_view bytes) override;
    void Rename(const std::string& from, const std::string& to) override;
    void Swap(const std::string& from, const std::string& to) override;
    void Remove(const std::string& name) override;
    void SyncNames() override;

private:
    /// Closes its file descriptor.
    struct Descriptor {
        explicit Descriptor(int opened) : number(opened) {}
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;
        ~Descriptor();

        int number;
    };

    void Sync(const Descriptor& descriptor, const std::string& name) const;

    std::filesystem::path path_;
    Survives survives_;
    Descriptor folder_;
};

}  // namespace Platform
