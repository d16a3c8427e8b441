#include "game/flow/level_databases.h"

#include <random>

#include "core/logging/ui_debug_log.h"
#include "core/remote/remote_config_helper.h"
#include "sdk/analytics/fire_base_controller.h"

namespace Orvik {

int SeededLevelIndex(int seed, int from, int count) {
    if (count <= 0) throw std::out_of_range("the level list is empty");
    // With from 5 and count 20 the result lies in 5 to 19. With count 3 the start is clamped to 2,
    // so the result is 2 for each seed.
    const int first = Clamp(from, 0, count - 1);
    // The generator's output is the same everywhere, which that of the standard distributions is not.
    std::mt19937 generator(static_cast<std::uint32_t>(seed));
    return first + static_cast<int>(generator() % static_cast<std::uint32_t>(count - first));
}

void BaseRemoteLevelDatabase::LoadRemote() {
    if (!FireBaseController::FireBaseRemoteReady()) return ResolveDatabase();

    const std::string key = EnumName(RemoteKey());
    const std::string text = RemoteConfigHelper::HasKey(key) ? RemoteConfigHelper::GetValueString(key) : "";
    // A missing or empty remote value withdraws the replacements, from the cache as well as from
    // memory.
    if (text.empty()) {
        Clear();
        return DropLevels();
    }
    // Unchanged text is parsed again only when no levels are loaded, as in a newly made database.
    if (HasLevels() && text == PlayerPrefString().Value()) return;
    PlayerPrefString().SetValue(text);
    ResolveDatabase();
}

void BaseRemoteLevelDatabase::ResolveDatabase() {
    const std::string text = PlayerPrefString().Value();
    if (text.empty()) return DropLevels();
    if (ReadLevels(text)) UIDebugLog::LogError("Remote level database in use!!! ", LogType::Service);
}

}  // namespace Orvik
