/*
 * Gives named files on top of the current run's file store. Reads go straight to the store, while
 * writes and deletes pass through one gate that drops them once saving has been stopped.
 */
#include "engine/storage/save_files.h"

#include "engine/object/per_run.h"
#include "engine/object/world.h"
#include "engine/storage/storage.h"

namespace Engine::SaveFiles {
namespace {

struct SavingSwitch {
    bool stopped = false;
};

FileStore& Store() { return PerRun<Storage>().Files(); }

void Change(std::string_view name, std::optional<std::string> content) {
    if (!PerRun<SavingSwitch>().stopped) Store().Change(name, std::move(content));
}

}  // namespace

const std::filesystem::path& Folder() { return World::Current().Options().dataFolder; }

bool Exists(std::string_view name) { return Store().Read(name).has_value(); }
std::optional<std::string> Read(std::string_view name) { return Store().Read(name); }
void Write(std::string_view name, std::string text) { Change(name, std::move(text)); }
void Delete(std::string_view name) { Change(name, std::nullopt); }
void MoveAside(std::string_view name) { Store().MoveAside(name); }

void StopSaving() {
    // The order lets preferences changed so far still join the commit.
    StagePreferences();
    PerRun<SavingSwitch>().stopped = true;
}

bool LoadValue(std::string_view name, Value record) {
    // A copy, because reading a record notifies its subscribers, and they may save.
    const std::optional<std::string> text = Read(name);
    if (!text) return false;
    if (ReadJson(record, *text)) return true;
    // Goes to the store directly, so an unusable file is moved aside even after saving has
    // stopped.
    MoveAside(name);
    return false;
}

}  // namespace Engine::SaveFiles
