#pragma once

#include "economy/events/event_day_player_data.h"

/// Decides which record each event slot holds.
namespace Orvik::StaticDataController {

using EventRecord = std::shared_ptr<EventDayPlayerData>;
/// Is told the key of the slot's event, or `kNoEvent`, inside the call.
using OnLoadedEvent = std::function<void(int)>;

inline constexpr int kNoEvent = -1;
inline constexpr int kSlots = 10;

/// By `EventDayType`; the others stay empty.
std::array<EventRecord, kSlots>& EventDays();
/// Null for an empty slot, and for one that does not exist.
EventRecord EventIn(int eventType);

/// Brings a slot up to date. Below the level at which events start it keeps what it holds.
void LoadEventPlayerData(int eventType, int level, const OnLoadedEvent& onLoadedEvent);

/// `current` while it is valid, else the stored record, else a new one for the first of `events` that is live and
/// listed in `exists`. A new record has no file until it is saved.
EventRecord Load(const EventRecord& current, int level, const OnLoadedEvent& onLoadedEvent,
                 const std::vector<int>& exists, const std::vector<EventDescriptor>& events, std::string_view prefix);

}  // namespace Orvik::StaticDataController
