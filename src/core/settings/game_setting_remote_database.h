/*
 * Binds the generic remote database to `GameSetting`, adding no members of its own.
 */
#pragma once

#include "core/remote/remote_database.h"
#include "core/settings/game_setting.h"

namespace Orvik {

class GameSettingRemoteDatabase : public BaseRemoteDatabase<GameSetting> {
    ENGINE_TYPE(GameSettingRemoteDatabase, BaseRemoteDatabase, ())
};

}  // namespace Orvik
