/*
 * Sends log lines to the engine's log and to an on-screen overlay that can filter them by channel.
 * The static methods find the overlay through per-run state, which OnCreate fills; the lines live
 * there too, so some can be kept before an overlay exists. A filter only hides lines: RefreshText
 * rebuilds the whole text from the stored ones, and switching a channel back on shows its lines
 * again.
 */
#include "core/logging/ui_debug_log.h"

#include <fmt/ranges.h>

#include "devtools/testing_settings.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/label.h"

namespace Orvik {

ENGINE_REGISTER(UIDebugLog);

namespace {

/// The filter position of the lines that were kept before there was an overlay.
constexpr int kEarlyLineChannel = 1;

struct DebugLogState {
    Ref<UIDebugLog> instance;
    std::vector<LogData> logs;
};

DebugLogState& State() { return PerRun<DebugLogState>(); }

// At debug level 1, for example, Log0 is silent while Log1 and Log2 write.
bool DebugLevelIsAtMost(int level) { return TestingSettings::Current().DebugLevel <= level; }

std::string ColorTag(Color color, LogType channel) {
    // Clamping keeps each part to two hex digits; 1.5 would otherwise give three. Pure red becomes
    // FF0000, and alpha is left out.
    const auto byte = [](float value) { return ToInt(Clamp01(value) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>: ", byte(color.r), byte(color.g), byte(color.b),
                       EnumName(channel));
}

}  // namespace

void UIDebugLog::Log(std::string_view log, LogType logType, bool force) {
    Log::Info(fmt::format("{}:Vostrel {}", EnumName(logType), log));
    LogError(log, logType, force);
}

void UIDebugLog::LogError(std::string_view log, LogType logType, bool force) {
    if (State().instance) {
        State().instance->ShowLog(log, logType);
    } else if (force) {
        // Kept without a colour tag, and first shown when the overlay's OnCreate refreshes the
        // text. Without force the line is dropped here.
        State().logs.push_back({kEarlyLineChannel, std::string(log)});
    }
}

void UIDebugLog::Log0(std::string_view log, LogType logType, bool force) {
    if (DebugLevelIsAtMost(0)) Log(log, logType, force);
}

void UIDebugLog::Log1(std::string_view log, LogType logType, bool force) {
    if (DebugLevelIsAtMost(1)) Log(log, logType, force);
}

void UIDebugLog::Log2(std::string_view log, LogType logType, bool force) {
    if (DebugLevelIsAtMost(2)) Log(log, logType, force);
}

const std::vector<LogData>& UIDebugLog::Logs() { return State().logs; }

void UIDebugLog::OnCreate() {
    State().instance = this;
    // One flag for each accepted channel, true while it is hidden. This must come before the
    // filters and the first Recolor, which use it.
    unenable_.assign(acceptedLogs.size(), false);

    if (close) close->Clicked.Subscribe([this] { GetNode().SetActive(false); }).AddTo(*this);
    if (deleteLog) deleteLog->Clicked.Subscribe([this] { DeleteLogs(); }).AddTo(*this);
    for (int channel = 0; channel < Count(filterToggle); ++channel) {
        Button& filter = *filterToggle[channel];
        // Hiding the buttons that have no channel keeps the index given to ToggleFilter within the
        // flags.
        filter.GetNode().SetActive(HasIndex(acceptedLogs, channel));
        filter.Clicked.Subscribe([this, channel] { ToggleFilter(channel); }).AddTo(*this);
    }
    Recolor();
    // A deactivated overlay stays registered, so it goes on collecting lines.
    if (deactivateOnStart) GetNode().SetActive(false);
}

void UIDebugLog::ShowLog(std::string_view log, LogType logType) {
    std::vector<LogData>& logs = State().logs;
    std::string line(log);
    for (int channel = 0; channel < Count(acceptedLogs); ++channel) {
        // A type that is not among the accepted ones adds no line.
        if (acceptedLogs[channel] != logType) continue;
        line.insert(0, ColorTag(ColorOf(channel), logType));
        logs.push_back({channel, line});
        // With a limit of 5, the sixth line pushes out the oldest. Lines hidden by a filter count
        // too.
        if (Count(logs) > maxLog) logs.erase(logs.begin());
        RefreshText();
    }
}

void UIDebugLog::DeleteLogs() {
    State().logs.clear();
    RefreshText();
}

void UIDebugLog::ToggleFilter(int channel) {
    unenable_.at(channel).flip();
    Recolor();
}

Color UIDebugLog::ColorOf(int channel) const { return HasIndex(colors, channel) ? colors[channel] : Color::White; }

// The range check matters for early lines: they carry channel 1 even when fewer than two channels
// are accepted, and are then shown.
bool UIDebugLog::IsFilteredOut(int channel) const { return HasIndex(unenable_, channel) && unenable_[channel]; }

void UIDebugLog::Recolor() {
    for (int channel = 0; channel < std::min(Count(acceptedLogs), Count(filterImgs)); ++channel) {
        const Color color = ColorOf(channel);
        // Halving the colour halves its alpha as well, so the alpha is put back and the button
        // image only gets darker.
        filterImgs[channel]->color = IsFilteredOut(channel) ? (color * 0.5f).WithAlpha(color.a) : color;
    }
    RefreshText();
}

void UIDebugLog::RefreshText() {
    std::vector<std::string_view> shown;
    for (const LogData& line : Logs()) {
        if (!IsFilteredOut(line.TypeIndex)) shown.push_back(line.Mess);
    }
    if (txt) txt->text = fmt::format("{}", fmt::join(shown, " \n"));
}

}  // namespace Orvik
