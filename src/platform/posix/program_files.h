#pragma once

#include <filesystem>
#include <vector>

namespace Platform {

/// Where the running program's file is.
std::filesystem::path ProgramFolder();

/// Beside the program in a build folder, and under "share" once it is installed.
std::vector<std::filesystem::path> AssetFolders();

}  // namespace Platform
