/*
 * Plain records and enums that serve as messages on the event bus. The structs pair a key, index
 * or name with its payload, and their fields have defaults, so a partly filled message has no
 * undefined values. An integer given to `IndexValue` is kept as a float.
 */
#pragma once

#include "foundation/prelude.h"

/// What only the event bus carries.

namespace Orvik {

/// The kinds of notification badge.
ENGINE_ENUM(NotifyEnum, DailyGift, DailyGem, DailyQuest, Achievement, OnlineGift, DailyQuestWatchAds, AdsRewarded,
            All = 999);
ENGINE_ENUM(WaveEvent, PlayerDestroyed, FinishWave, Firework);
ENGINE_ENUM(CustomUpdateEvent, None, PlayerProfile, LeaderBoard, Avatar, DailyQuest, Achievement, Event);
ENGINE_ENUM(EquipDataUpdateType, Undefined, NewlyBought, Switch);

struct TextUpdateData {
    int key = 0;
    std::string message;
};

struct IndexToggle {
    int key = 0;
    bool value = false;
};

struct IndexValue {
    IndexValue() = default;
    // A float holds whole numbers exactly up to 16777216; 16777217 is rounded.
    IndexValue(int index, int value) : index(index), value(static_cast<float>(value)) {}

    int index = 0;
    float value = 0;
};

struct BroadcastMessage {
    int index = 0;
    std::string message;
};

struct InGameNotification {
    std::string name;
    std::string message;

    ENGINE_RECORD(InGameNotification, (name, message))
};

struct EquipDataUpdate {
    int key = 0;
    int index = 0;
    EquipDataUpdateType updateType = EquipDataUpdateType::Undefined;
};

}  // namespace Orvik
