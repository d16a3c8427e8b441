#pragma once

#include "foundation/prelude.h"

namespace Engine {
class Button;
class Image;
class Label;
}  // namespace Engine

namespace Orvik {

ENGINE_ENUM(LogType, Bypass, Ads, Service, PopupAndScreen);

struct LogData {
    /// The position among the overlay's channels whose filter applies.
    int TypeIndex = 0;
    std::string Mess;
};

/// The SDK layer's log, and the overlay that shows its latest lines on the screen when a scene has one.
class UIDebugLog : public Component {
public:
    Ref<Label> txt;
    Ref<Button> close;
    bool deactivateOnStart = false;
    int maxLog = 5;
    /// The channels shown; the three lists after it have an entry for each.
    std::vector<LogType> acceptedLogs;
    std::vector<Color> colors;
    std::vector<Ref<Image>> filterImgs;
    std::vector<Ref<Button>> filterToggle;
    Ref<Button> deleteLog;

    /// Writes to the engine's log and to the overlay. With `force` the line waits for an overlay that is yet to come.
    static void Log(std::string_view log, LogType logType = LogType::Bypass, bool force = false);
    template <class T>
        requires(!std::is_convertible_v<T, std::string_view>)
    static void Log(const T& log, LogType logType = LogType::Bypass) {
        Log(fmt::to_string(log), logType);
    }
    /// For the overlay only.
    static void LogError(std::string_view log, LogType logType = LogType::Bypass, bool force = false);

    /// As `Log`, while the debug level is at most 0, 1 or 2.
    static void Log0(std::string_view log, LogType logType = LogType::Bypass, bool force = false);
    static void Log1(std::string_view log, LogType logType = LogType::Bypass, bool force = false);
    static void Log2(std::string_view log, LogType logType = LogType::Bypass, bool force = false);

    static const std::vector<LogData>& Logs();

protected:
    void OnCreate() override;

private:
    void ShowLog(std::string_view log, LogType logType);
    void DeleteLogs();
    void ToggleFilter(int channel);
    Color ColorOf(int channel) const;
    bool IsFilteredOut(int channel) const;
    void Recolor();
    void RefreshText();

    std::vector<bool> unenable_;

    ENGINE_TYPE(UIDebugLog, Component,
                (txt, close, deactivateOnStart, maxLog, acceptedLogs, colors, filterImgs, filterToggle, deleteLog))
};

}  // namespace Orvik
