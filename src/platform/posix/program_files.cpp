/*
 * Finds the folder of the running program through Linux's `/proc` link, and from it the folders
 * that hold the assets.
 */
#include "platform/posix/program_files.h"

namespace Platform {

namespace fs = std::filesystem;

fs::path ProgramFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

std::vector<fs::path> AssetFolders() {
    const fs::path folder = ProgramFolder();
    if (fs::exists(folder / "assets")) return {folder / "assets", folder / "generated"};
    return {folder.parent_path() / "share/brannoc/assets"};
}

}  // namespace Platform
