/*
 * Runs a panel of test buttons, wired in two stages. Tabs, coins and the remote list are set up on
 * the first run, while the ads and purchase parts wait until the kernel is loaded, since they
 * resolve their services from it. A watched video and a purchase of the coin item both end in
 * `GetReward`, which changes the stored coins, and the label follows through the coins' change
 * callback. Log output goes to the on-screen debug log.
 */
#include "devtools/panels/services_test_panel.h"

#include "core/kernel/kernel.h"
#include "core/logging/ui_debug_log.h"
#include "core/remote/shared_remote_config_controller.h"
#include "devtools/buttons/on_click.h"
#include "devtools/testing_settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/graphics/label.h"
#include "foundation/collections/present_entries.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/fire_base_controller.h"
#include "sdk/store/base_purchaser.h"

namespace Orvik {

ENGINE_REGISTER(ServicesTestPanel, TestGameManager);

namespace {

constexpr int kReward = 100;
constexpr int kCoinShopItem = 1;
constexpr int kListedRemoteKeys = 10;

// Picks the getter that matches the record's type. A type without a case of its own is read as a
// string.
std::string CachedOrDefaultText(const BaseRemoteConfigDefault& record) {
    constexpr bool kUseCache = true;
    switch (record.dataType) {
        case DataType::Int: return fmt::to_string(record.GetDefaultInt(kUseCache));
        case DataType::Float: return fmt::to_string(record.GetDefaultFloat(kUseCache));
        case DataType::Boolean: return fmt::to_string(record.GetDefaultBoolean(kUseCache));
        default: return record.GetDefaultString(kUseCache);
    }
}

}  // namespace

void ServicesTestPanel::OnFirstRun() {
    KernelLoadedView::OnFirstRun();
    coin.OnChanged = [this](int value) { UpdateCoin(value); };
    // The callback reports later changes, so the first text is written by hand.
    UpdateCoin(coin.Value());

    ListRemoteKeys();
    OnClickOf(btnLogRemote, *this, [this] { LogRemoteValue(); });
    for (int page = 0; page < Count(showButtons); ++page) {
        // `page` is captured by value, so each tab keeps its own index after the loop has moved
        // on.
        OnClickOf(showButtons[page], *this, [this, page] { ShowPage(page); });
    }
}

// Ads and the delete button are wired before the store is looked up, because the early return for
// a missing store would otherwise leave them dead.
void ServicesTestPanel::OnKernelLoaded() {
    WireAds();
    OnClickOf(btnDeleteAllPref, *this, [] {
        Preferences::DeleteAll();
        TestingSettings::Current().TurnOffBanner = false;
    });

    const Ref<BasePurchaser> store = Kernel::ResolveDirty<BasePurchaser>();
    if (!IsPresent(store, "there is no purchase service")) return;
    const auto onPurchase = [this](int shopItemKey) {
        // Other shop items leave the coins alone. Item 1 takes 250 coins to 350.
        if (shopItemKey == kCoinShopItem) GetReward();
    };
    store->onInAppPurchased.Add(onPurchase).AddTo(*this);
}

void ServicesTestPanel::WireAds() {
    const Ref<AdsManager> ads = Kernel::ResolveDirty<AdsManager>();
    if (!IsPresent(ads, "there is no ads service")) return;

    const auto showReady = [this](bool ready) {
        if (watchAdsButton) watchAdsButton->interactable = ready;
    };
    // Asks once for the present state, since a video that loaded before the subscription below
    // would not be announced again to this panel.
    showReady(ads->IsVideoAdsReady());
    ads->onVideoLoaded.Add(showReady).AddTo(*this);

    OnClickOf(watchAdsButton, *this, [this, ads] {
        // The reward may arrive after the panel is gone, so the callback is bound to its lifetime.
        // The banner buttons below use just `ads`, which they capture by value.
        ads->ShowVideoAds(WhileAlive([this] { GetReward(); }), Vostrel::VostrelLogVideoRewarded());
    });
    OnClickOf(btnBannerShow, *this, [ads] { ads->CheckShowBanner(); });
    OnClickOf(btnBannerHide, *this, [ads] { ads->DestroyBanner(); });
    OnClickOf(btnBannerSwitchNative, *this, [ads] { ads->SwitchBanner(true); });
    OnClickOf(btnBannerSwitchAdaptive, *this, [ads] { ads->SwitchBanner(false); });
    OnClickOf(btnShowInterstitial, *this, [ads] {
        ads->ShowInterstitial(Vostrel::VostrelLogCreator::CreateDefaultLogInterstitial("test"), /*isOnFocus=*/false,
                              /*conditionLevel=*/false);
    });
}

void ServicesTestPanel::UpdateCoin(int value) {
    if (textCoin) textCoin->text = std::to_string(value);
}

void ServicesTestPanel::GetReward() { coin.SetValue(coin.Value() + kReward); }

void ServicesTestPanel::ListRemoteKeys() {
    if (!dropdownRemoteKey) return;
    dropdownRemoteKey->options.clear();
    for (int key = 0; key < kListedRemoteKeys; ++key) {
        // The counter is cast to the enum, so the keys numbered 0 to 9 must all exist and have
        // names.
        dropdownRemoteKey->options.push_back(EnumName(static_cast<RemoteConfigKey>(key)));
    }
}

void ServicesTestPanel::LogRemoteValue() const {
    // The option's text is itself the key of the lookup, so the options must stay plain key names.
    // A key without a record is logged as having no default.
    const std::string& key = dropdownRemoteKey->options.at(dropdownRemoteKey->Value());
    const BaseRemoteConfigDefault* record = SharedRemoteConfigController::Current()->GetDefault(key);
    UIDebugLog::Log(key + ": " + (record ? CachedOrDefaultText(*record) : "no default"), LogType::Service);
}

void ServicesTestPanel::ShowPage(int page) const {
    for (int i = 0; i < Count(pages); ++i) {
        // Showing page 1 of three hides pages 0 and 2. An index with no page hides all of them.
        if (IsPresent(pages[i])) pages[i]->SetActive(i == page);
    }
}

// Waits for the kernel, because both services are resolved from it.
void TestGameManager::OnKernelLoaded() {
    Kernel::ResolveDirty<AdsManager>()->CheckShowBanner();
    Kernel::ResolveDirty<FireBaseController>()->LogEvent("start_game");
}

}  // namespace Orvik
