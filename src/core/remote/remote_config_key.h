/*
 * Lists the remote keys and the states of a fetch as reflected enums. A key's spelling is data:
 * `EnumName` turns it into the service's key and into preference keys, so renaming a member cuts
 * it off from what is stored under the old name. Numbers matter as well, since data assets may
 * hold them. A member without a number follows the one before it, so `max_inter_ad_id = 30` makes
 * `max_open_ad_id` 34, and inserting a key within a run shifts the rest of that run.
 */
#pragma once

#include "engine/reflect/describe.h"

namespace Orvik {

/// The service and the preferences know a key by its name, data assets by its name or number.
ENGINE_ENUM(RemoteConfigKey, start_level_show_interstitial, interstitial_time_gap, display_list_view_ads,
            level_show_cross_app, app_sku_ignore_list, cross_app_data, replace_level, show_banner_enable,
            seconds_to_dispose_ads, use_open_ads_as_interstitial, mediation_platform, load_native_ads,
            force_disable_test_ads, start_level_show_banner, start_level_have_event, difficulty, level_show_no_ads_pack,
            level_da_difficulty_separate, enable_da_difficulty_separate, start_level_show_offer, admob_inter_ad_id,
            admob_banner_ad_id, admob_native_banner_ad_id, admob_rewarded_ad_id, admob_open_ad_id, max_inter_ad_id = 30,
            max_banner_ad_id, max_native_banner_ad_id, max_rewarded_ad_id, max_open_ad_id, no_banner = 50,
            policy_url = 100, more_game_url, fan_page_url, notifications, notify_day_title, notify_day_content,
            notify_week_title, notify_week_content, game_play_level_log, game_play_level_pass_to_rate, undo_default,
            remote_enable, internet_connection, internet_connection_level, gdpr_reset, gdpr_ignore, gdpr_force,
            start_gdpr_date, enabled_pam = 149, by_level_condition_interstitial_time_gap,
            by_level_condition_admob_banner_id, by_level_condition_admob_interstitial_id,
            by_level_condition_admob_rewarded_id, by_level_condition_admob_open_id, by_level_condition_admob_native_id,
            by_level_condition_max_banner_id = 160, by_level_condition_max_interstitial_id,
            by_level_condition_max_rewarded_id, by_level_condition_max_open_id, by_level_condition_max_native_id,
            pam_admob_banner_id = 171, pam_admob_interstitial_id, pam_admob_rewarded_id, pam_admob_open_id,
            pam_admob_native_id, pam_max_banner_id = 180, pam_max_interstitial_id, pam_max_rewarded_id, pam_max_open_id,
            pam_max_native_id, default_skin = 250, start_level_consume_energy, turn_off_focus_ads, enable_energy);

// `Fetched` and `FetchedFail` both count as ended, but the cached defaults are refreshed only at
// `Fetched`.
ENGINE_ENUM(ConfigFetchStatus, NotStarted, Fetching, Fetched, FetchedFail);

}  // namespace Orvik
