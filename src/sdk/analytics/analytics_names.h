#pragma once

#include "foundation/prelude.h"

/// The members of these enumerations are sent by name: renaming one renames an event or a parameter.

namespace Orvik {

ENGINE_ENUM(EventNameEnum, app_loading, game_scene_level, buy_iap, show_video, video_rewarded, show_interstitial,
            level_start, remove_ads_success, ctr_impression, paid_ad_click, level_end, level_up, use_booster,
            post_score, app_spent_time, tutorial_begin, tutorial_complete, screen_view, earn_virtual_currency,
            spend_virtual_currency, show_rate, click_icon_shortcut, af_purchase, click_shop, paid_ad_impression,
            cross_pro, buy_shop_item, view_shop_item, cancel_shop_item, open_shop);

ENGINE_ENUM(EventNameEnumForAf, af_ad_view, video_rewarded, show_interstitial, show_video);

/// Events that go out once per install; each keeps its flag in the preference of the same name.
ENGINE_ENUM(FireBaseDefaultEvent, my_first_open, my_first_game_play, my_first_action, my_first_game_win);

ENGINE_ENUM(ParameterEnum, placement, af_adrev_ad_type, log_level, value, name, level, product_click_buy, in_app_key,
            store_product_id, price, ad_format, ad_value, placement_name, fb_instance_id, mode, use_booster_count,
            play_time, move_count, score, highest_score, success, lose_cause, is_first_play, character, time_msec,
            screen_name, screen_class, item_type, item_id, open_by, action, shortcut, virtual_currency_name,
            ad_placement, ad_source, ad_platform, kx_ltv_iaa, kx_ltv_iap, ad_id, step, currency, is_first_buy);

ENGINE_ENUM(ParameterEnumForAf, af_adrev_ad_type, af_revenue, af_quantity, af_content_type, af_content_id, af_order_id,
            af_receipt_id, af_currency);

/// Fixed placements and screen names.
ENGINE_ENUM(ParameterValue, IntersAds, RewardedAds, ad_break);

ENGINE_ENUM(UserPropertyName, last_screen, level, mode);

ENGINE_ENUM(AdTypeLog, undefined, banner, interstitial, native, video, rewarded_video, rewarded, mraid, mrec,
            offer_wall, playable, more_apps, video_interstitial, medium, custom, banner_interstitial, app_open, other,
            native_banner);

/// The mediation platform of an ad.
ENGINE_ENUM(AdsPlatform, applovinmax, googleadmob, ironsource);

/// The play mode of a game that has only one.
inline constexpr char kClassicMode[] = "classic";

}  // namespace Orvik
