/*
 * Holds one event record for each slot and decides at each load which event that is: the one in
 * memory while it is valid, else the one in the save file, else the first listed event that is
 * live today. Below the level set in the remote configuration no event is looked for. The listener
 * receives the event's key, or `kNoEvent`.
 */
#include "economy/events/static_data_controller.h"

#include "core/remote/remote_config_helper.h"
#include "core/settings/game_setting.h"
#include "core/views/base_framework_view.h"
#include "game/flow/enums/built_in_enum_registry.h"
#include "game/flow/enums/built_in_enum_type.h"

namespace Orvik::StaticDataController {
namespace {

bool HasEvents(int level) { return level >= RemoteConfigHelper::GetValueInt(RemoteConfigKey::start_level_have_event); }

EventRecord StartEvent(const std::vector<int>& exists, const std::vector<EventDescriptor>& events,
                       std::string_view fileName) {
    // The first match wins, so the order in the settings is the priority. A descriptor whose key
    // is missing from `exists` is passed over.
    for (const EventDescriptor& descriptor : events) {
        if (std::ranges::find(exists, descriptor.eventKey) == exists.end()) continue;
        auto record = std::make_shared<EventDayPlayerData>(descriptor);
        if (record->IsExpired()) continue;
        // Nothing is written yet; the path only tells a later `Save` where the record belongs.
        record->filePath = EventDayPlayerData::PathOf(fileName);
        // Called for its side effect, which gives `claimed` one unset mark for each reward.
        record->Validate();
        return record;
    }
    return nullptr;
}

EventRecord Choose(const EventRecord& current, const std::vector<int>& exists,
                   const std::vector<EventDescriptor>& events, std::string_view prefix) {
    // `Validate` tests the date too, so an event that ends while the game runs is replaced at the
    // next load.
    if (current && current->Validate()) {
        Log::Error("Is On SpecialEvent " +
                   BaseGameControllerExtension::GetName(BuiltInEnumType::EventEnum, current->eventKey));
        return current;
    }
    if (current) current->DeleteFile();

    const std::string fileName = EventDayPlayerData::FileNameOf(prefix);
    const EventRecord stored = EventDayPlayerData::Load(fileName);
    // A stored event is resumed without a look at `exists`, so taking its key off that list does
    // not stop it.
    return stored ? stored : StartEvent(exists, events, fileName);
}

}  // namespace

std::array<EventRecord, kSlots>& EventDays() {
    // A type of its own keeps this `PerRun` instance apart from one for a plain array of the same
    // elements.
    struct Slots : std::array<EventRecord, kSlots> {};
    return PerRun<Slots>();
}

// A number outside the slots reads as an empty slot.
EventRecord EventIn(int eventType) { return eventType >= 0 && eventType < kSlots ? EventDays()[eventType] : nullptr; }

void LoadEventPlayerData(int eventType, int level, const OnLoadedEvent& onLoadedEvent) {
    int key = kNoEvent;
    if (HasEvents(level)) {
        const bool special = eventType == static_cast<int>(EventDayType::Special);
        if (!special && eventType != static_cast<int>(EventDayType::Default))
            return Log::Error(fmt::format("not handler for {}", eventType));

        const GameSetting& setting = BaseFrameworkView::GameSetting();
        EventRecord& slot = EventDays()[eventType];
        // `Load` calls back before its result is assigned to the slot, so the inner callback only
        // keeps the key for later.
        slot = Load(
            slot, level, [&key](int loaded) { key = loaded; }, special ? setting.existEvents2 : setting.existEvents,
            special ? setting.events2 : setting.events, EventDayPlayerData::kFilePrefixes[eventType]);
    }
    // Only now, so that whoever is told finds the record in its slot.
    if (onLoadedEvent) onLoadedEvent(key);
}

EventRecord Load(const EventRecord& current, int level, const OnLoadedEvent& onLoadedEvent,
                 const std::vector<int>& exists, const std::vector<EventDescriptor>& events, std::string_view prefix) {
    // Tests the level again, so that a direct call is held to it as well.
    const EventRecord record = HasEvents(level) ? Choose(current, exists, events, prefix) : nullptr;
    if (onLoadedEvent) onLoadedEvent(record ? record->eventKey : kNoEvent);
    return record;
}

}  // namespace Orvik::StaticDataController
