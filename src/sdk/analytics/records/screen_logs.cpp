#include "sdk/analytics/records/screen_logs.h"

#include "engine/services/analytics.h"
#include "engine/services/services.h"
#include "engine/storage/preferences.h"

namespace Vostrel {

ENGINE_REGISTER(VostrelLogScreenView, VostrelLogSpentTime, VostrelLogShowRate, VostrelLogClickIconShortcut);

namespace {

constexpr char kLastScreenKey[] = "last_screen";
constexpr char kLastScreenClassKey[] = "last_screen_class";

void SetLastScreenProperty(const LogText& screenName) {
    Services::Get<Analytics>().SetUserProperty(EnumName(Orvik::UserPropertyName::last_screen), screenName);
}

}  // namespace

std::string VostrelLogScreenView::LastScreen() { return Preferences::GetString(kLastScreenKey); }
void VostrelLogScreenView::SetLastScreen(const std::string& name) { Preferences::SetString(kLastScreenKey, name); }
std::string VostrelLogScreenView::LastScreenClass() { return Preferences::GetString(kLastScreenClassKey); }

void VostrelLogScreenView::SetLastScreenClass(const std::string& name) {
    Preferences::SetString(kLastScreenClassKey, name);
}

LogParameters VostrelLogScreenView::GetParameters() const {
    LogParameters list = {{ParameterEnum::screen_name, screen_name}};
    AddWhenSet(list, ParameterEnum::screen_class, screen_class);
    return list;
}

void VostrelLogScreenView::OnSend(const LogParameters& /*sent*/) {
    if (saveLastScreen) {
        SetLastScreen(screen_name.value_or(""));
        SetLastScreenClass(screen_class);
    }
    SetLastScreenProperty(screen_name);
}

LogParameters VostrelLogLastScreenView::GetParameters() const {
    LogParameters list = {{ParameterEnum::screen_name, LastScreen()}};
    AddWhenSet(list, ParameterEnum::screen_class, LastScreenClass());
    return list;
}

void VostrelLogLastScreenView::OnSend(const LogParameters& /*sent*/) { SetLastScreenProperty(LastScreen()); }

LogParameters VostrelLogSpentTime::GetParameters() const {
    return {{ParameterEnum::placement, placement}, {ParameterEnum::time_msec, static_cast<float>(time_msec)}};
}

LogParameters VostrelLogShowRate::GetParameters() const {
    return {{ParameterEnum::open_by, EnumName(open_by)}, {ParameterEnum::action, convert.at(static_cast<int>(action))}};
}

}  // namespace Vostrel
