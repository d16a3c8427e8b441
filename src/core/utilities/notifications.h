/*
 * Holds a notification's texts, icons and timing as plain data with default values. The two enums
 * are stored beside the numeric and text timing fields, and no code here checks that they agree.
 * The component adds no state or behaviour of its own.
 */
#pragma once

#include "foundation/prelude.h"

/// The records of local notifications. Nothing schedules them.

namespace Orvik {

ENGINE_ENUM(NotificationType, Once, Repeat);
ENGINE_ENUM(NotificationTimeType, DelayTime, DelayDate, DelayDateInWeek, SpecificDate);

struct NotificationItem {
    int id = 0;
    std::string title;
    // A list here, while `NotifyItemInfo` carries a single text.
    std::vector<std::string> content;
    std::string small_icon;
    std::string big_icon;
    bool hasSound = false;
    bool hasVibrate = false;
    NotificationType notificationType = NotificationType::Once;
    NotificationTimeType notificationTimeType = NotificationTimeType::DelayTime;
    int delayTime = 0;
    int delayDate = 0;
    /// Sunday is 0.
    int dateInWeek = 0;
    int exactHour = 0;
    int exactMinute = 0;
    int exactSecond = 0;
    // Kept as text; the record itself enforces no format.
    std::string exactDate;
    int repeatTimes = 0;

    ENGINE_RECORD(NotificationItem, (id, title, content, small_icon, big_icon, hasSound, hasVibrate, notificationType,
                                     notificationTimeType, delayTime, delayDate, dateInWeek, exactHour, exactMinute,
                                     exactSecond, exactDate, repeatTimes))
};

struct NotifyItemInfo {
    std::string title;
    std::string content;

    ENGINE_RECORD(NotifyItemInfo, (title, content))
};

class NotificationSystem : public Component {
    ENGINE_TYPE(NotificationSystem, Component, ())
};

}  // namespace Orvik
