#pragma once

#include "core/settings/game_setting_records.h"
#include "economy/events/progress_state.h"

namespace Orvik {

/// The two slots, each of which runs one event at a time.
ENGINE_ENUM(EventDayType, Default, Special);

/// The milestone that the player is working on, or may take.
struct EventMilestone {
    /// -1 for an event without rewards.
    int index = -1;
    ProgressState state = ProgressState::CompleteAll;
};

/// A running event: a copy of its settings, the points collected and the milestones taken.
struct EventDayPlayerData : EventDescriptor {
    /// By `EventDayType`.
    static constexpr std::array<std::string_view, 2> kFilePrefixes{"Current", "Special"};

    /// The event has been announced.
    bool inform = false;
    int currentStage = 0;
    int progress = 0;
    std::vector<bool> claimed;
    /// Only its last part is used, so a record never writes outside the data folder.
    std::string filePath;

    EventDayPlayerData() = default;
    explicit EventDayPlayerData(const EventDescriptor& descriptor) : EventDescriptor(descriptor) {}

    /// Without its extension, as the next two take it.
    static std::string FileNameOf(std::string_view prefix) { return fmt::format("{}EventDays", prefix); }
    static std::string PathOf(std::string_view fileName);
    /// Null when there is no file, or its record is not valid.
    static std::shared_ptr<EventDayPlayerData> Load(std::string_view fileName);
    static void DeleteAllFile();
    void Save() const;
    void DeleteFile() const;

    /// Repairs the rewards and `claimed`. False when that cannot be done, or the event is not live today.
    bool Validate();
    /// Fills a record that has no rewards from the settings. True when it has.
    bool CheckUpdateVersion();
    bool IsExpired() const;
    /// The midnight that ends the last live day.
    DateTime EndTime() const;

    int EventKey() const { return eventKey; }
    EventMilestone GetCurrentTargetIndex() const;
    /// The points that each milestone needs.
    std::vector<int> Targets() const;
    void Claim(int /*eventKey*/, int intAmount) { progress += intAmount; }

    ENGINE_TYPE(EventDayPlayerData, EventDescriptor, (inform, currentStage, progress, claimed, filePath))
};

}  // namespace Orvik
