#include "engine/storage/save_files.h"

#include "engine/object/per_run.h"
#include "engine/object/world.h"
#include "engine/storage/storage.h"

namespace Engine::SaveFiles {
namespace {
FileStore& Store() { return PerRun<Storage>().Files(); }
}  // namespace

const std::filesystem::path& Folder() { return World::Current().Options().dataFolder; }

bool Exists(std::string_view name) { return Store().Read(name).has_value(); }
std::optional<std::string> Read(std::string_view name) { return Store().Read(name); }
void Write(std::string_view name, std::string text) { Store().Change(name, std::move(text)); }
void Delete(std::string_view name) { Store().Change(name, std::nullopt); }
void MoveAside(std::string_view name) { Store().MoveAside(name); }

bool LoadValue(std::string_view name, Value record) {
    // A copy, because reading a record notifies its subscribers, and they may save.
    const std::optional<std::string> text = Read(name);
    if (!text) return false;
    if (ReadJson(record, *text)) return true;
    MoveAside(name);
    return false;
}

}  // namespace Engine::SaveFiles
