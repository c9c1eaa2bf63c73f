/*
 * Plays two kinds of full-screen advert and a banner with placeholder objects and timers. Each
 * full-screen kind has one Slot, which goes from loading to ready in LoadRoutine and is used up by
 * Show, so a new load is needed before the next showing. m_OnShow marks the slot whose screen is
 * open and keeps a second from opening; CloseAdvert releases it and raises hidden. The banner
 * stands apart: it is created hidden, then shown, hidden or destroyed by its unit.
 */
#include "services/LocalAdNetwork.h"

#include <charconv>
#include <cstdlib>
#include <utility>

#include "data/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITools.h"
#include "engine/view/BoxCollider2D.h"

namespace {

// Over the popups (30), under the waiting indicator (60).
constexpr int kScreenDepth = 50;
constexpr int kBannerDepth = 40;
constexpr float kBannerTop = 900;

// A variable set to the empty text counts as unset, so callers test for nullptr alone.
const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

// Leaves `seconds` untouched unless the whole text is a number of zero or more: "2.5" gives 2.5,
// while "2s" stops at the s and "-1" is below zero, so both are logged.
void ReadSeconds(const char* name, float& seconds) {
    const char* text = Setting(name);
    if (text == nullptr) return;
    const std::string_view view(text);
    float value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    // Written as !(value >= 0) so that NaN, which from_chars can parse, is refused too; value < 0
    // would let it through.
    if (error != std::errc() || end != view.data() + view.size() || !(value >= 0)) {
        Debug::LogError(std::string(name) + " is not a number of seconds: " + text);
        return;
    }
    seconds = value;
}

}  // namespace

LocalAdNetwork::Settings LocalAdNetwork::Settings::FromEnvironment() {
    Settings settings;
    if (const char* mode = Setting("PELORIN_ADS")) {
        const std::string_view text(mode);
        if (text == "fill") {
            settings.mode = Mode::Fill;
        } else if (text == "nofill") {
            settings.mode = Mode::NoFill;
        } else if (text == "failload") {
            settings.mode = Mode::FailLoad;
        } else if (text == "faildisplay") {
            settings.mode = Mode::FailDisplay;
        } else {
            Debug::LogError(
                std::string("PELORIN_ADS is not fill, nofill, failload or faildisplay: ") + mode);
        }
    }
    ReadSeconds("PELORIN_ADS_LOAD_SECONDS", settings.loadSeconds);
    ReadSeconds("PELORIN_ADS_SHOW_SECONDS", settings.showSeconds);
    return settings;
}

void LocalAdNetwork::SetSdkKey(const std::string& key) {
    if (key.empty()) Debug::LogError("[LocalAdNetwork] no SDK key");
}

void LocalAdNetwork::Initialize(std::function<void(bool consentDialog)> initialized) {
    m_Initialized = true;
    // The callback runs before Initialize returns, so whatever the handler uses must be in place
    // before the call.
    if (initialized) initialized(false);
}

MaxAdInfo LocalAdNetwork::InfoOf(const Slot& slot) const {
    return {.revenue = settings.revenue,
            .networkName = std::string(NetworkName),
            .adUnitIdentifier = slot.unit,
            .placement = "",
            .adFormat = slot.format};
}

void LocalAdNetwork::LoadRewardedAd(const std::string& unit) {
    Load(m_Rewarded, unit);
}

void LocalAdNetwork::LoadInterstitial(const std::string& unit) {
    Load(m_Interstitial, unit);
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& unit) const {
    // The unit is compared as well because the slot holds one advert at a time: loaded for unit A,
    // it is not ready for unit B.
    return m_Rewarded.ready && m_Rewarded.unit == unit;
}

bool LocalAdNetwork::IsInterstitialReady(const std::string& unit) const {
    return m_Interstitial.ready && m_Interstitial.unit == unit;
}

void LocalAdNetwork::ShowRewardedAd(const std::string&) {
    Show(m_Rewarded);
}

void LocalAdNetwork::ShowInterstitial(const std::string&) {
    Show(m_Interstitial);
}

// Starts a load unless one is running or this unit is ready already. With A ready, asking for B
// drops A and loads B; with A still loading, the request for B is ignored.
void LocalAdNetwork::Load(Slot& slot, const std::string& unit) {
    if (slot.loading || (slot.ready && slot.unit == unit)) return;
    slot.unit = unit;
    slot.ready = false;
    slot.loading = true;
    // The routine outlives this call; the slot's address stays valid because both slots are
    // members of the component.
    StartCoroutine(LoadRoutine(&slot));
}

engine::Routine LocalAdNetwork::LoadRoutine(Slot* slot) {
    co_await engine::WaitForSecondsRealtime{settings.loadSeconds};
    // Ends with `loading` still set and no event raised, so the slot stays pending and later loads
    // on it return at once.
    if (settings.mode == Mode::NoFill) co_return;
    // Cleared before the events, so a loadFailed handler can call Load again from inside the
    // event.
    slot->loading = false;
    if (settings.mode == Mode::FailLoad) {
        if (slot->events->loadFailed) slot->events->loadFailed(slot->unit, {204, "No Fill"});
        co_return;
    }
    // Set before the event, so a loaded handler that shows the advert straight away finds it
    // ready.
    slot->ready = true;
    if (slot->events->loaded) slot->events->loaded(slot->unit, InfoOf(*slot));
}

void LocalAdNetwork::Show(Slot& slot) {
    if (!slot.ready || m_OnShow != nullptr) return;
    // Used up before anything is raised, even when the display fails, so a displayFailed handler
    // can load the next advert at once.
    slot.ready = false;
    const MaxAdInfo info = InfoOf(slot);
    if (settings.mode == Mode::FailDisplay) {
        if (slot.events->displayFailed)
            slot.events->displayFailed(slot.unit, {-23, "Display failed"}, info);
        return;
    }
    // Set before the events, so a Show called from one of their handlers finds an advert open and
    // returns.
    m_OnShow = &slot;
    OpenScreen(&slot == &m_Rewarded ? "Rewarded advert" : "Advert");
    if (slot.events->displayed) slot.events->displayed(slot.unit, info);
    if (slot.events->revenuePaid) slot.events->revenuePaid(slot.unit, info);
    // Revenue is reported at opening, but the reward waits for this timer, which an interstitial
    // does not start.
    if (&slot == &m_Rewarded) m_RewardTimer = StartCoroutine(RewardRoutine(slot.unit));
}

// Pays out while the screen stays open and leaves closing to the player. With the default 5
// seconds, closing after 3 stops this routine and no reward is raised. The unit is taken by value
// because the routine runs on after Show has returned.
engine::Routine LocalAdNetwork::RewardRoutine(std::string unit) {
    co_await engine::WaitForSecondsRealtime{settings.showSeconds};
    if (m_Title != nullptr) m_Title->SetText("Reward earned");
    if (rewarded.receivedReward) rewarded.receivedReward(unit, InfoOf(m_Rewarded));
}

void LocalAdNetwork::OpenScreen(const std::string& title) {
    using engine::UITools;
    m_Screen = UITools::AddChild(gameObject(), "AdScreen");
    m_Screen->AddComponent<engine::UIPanel>()->SetDepth(kScreenDepth);
    engine::UISprite* backdrop =
        UITools::AddSprite(*m_Screen, "AdBackdrop", "bg_black", {2400, 2400}, 0);
    backdrop->SetType(engine::UISpriteType::Sliced);
    backdrop->gameObject().AddComponent<engine::BoxCollider2D>();
    m_Title = UITools::AddLabel(*m_Screen, "AdTitle", title, 64, 1);
    engine::UIButton* close =
        UITools::AddButton(*m_Screen, "AdCloseButton", "frame_blue", {220, 100}, 2, "Close");
    close->transform().SetLocalPosition({0, -400, 0});
    close->SetHandler([this](const std::string&) { CloseAdvert(); });
}

void LocalAdNetwork::CloseAdvert() {
    // A second close finds nothing on show, so hidden is raised once for an advert.
    if (m_OnShow == nullptr) return;
    // m_OnShow, the timer and the screen are all cleared before hidden is raised, so its handler
    // can show another advert without running into this one.
    Slot& slot = *std::exchange(m_OnShow, nullptr);
    StopCoroutine(m_RewardTimer);
    m_Title = nullptr;
    engine::GameObject::Destroy(std::exchange(m_Screen, nullptr));
    if (slot.events->hidden) slot.events->hidden(slot.unit, InfoOf(slot));
}

void LocalAdNetwork::CreateBanner(const std::string& unit) {
    // The first banner stays: until DestroyBanner has run, another call neither builds one nor
    // takes over the new unit.
    if (m_Banner != nullptr) return;
    using engine::UITools;
    m_BannerUnit = unit;
    m_Banner = UITools::AddChild(gameObject(), "AdBanner");
    m_Banner->AddComponent<engine::UIPanel>()->SetDepth(kBannerDepth);
    m_Banner->transform().SetLocalPosition({0, kBannerTop, 0});
    engine::UISprite* back = UITools::AddSprite(*m_Banner, "BannerBack", "bg_white", {640, 100}, 0);
    back->SetType(engine::UISpriteType::Sliced);
    UITools::AddLabel(*m_Banner, "BannerText", "Advert", 36, 1)->SetColor({0, 0, 0, 1});
    m_Banner->SetActive(false);
}

void LocalAdNetwork::ShowBanner(const std::string& unit) {
    // The activeSelf test makes revenue count once for each appearance: show, show, hide, show
    // reports it twice.
    if (m_Banner == nullptr || unit != m_BannerUnit || m_Banner->activeSelf()) return;
    m_Banner->SetActive(true);
    if (bannerRevenuePaid)
        bannerRevenuePaid(unit, {.revenue = settings.revenue,
                                 .networkName = std::string(NetworkName),
                                 .adUnitIdentifier = unit,
                                 .placement = "",
                                 .adFormat = "BANNER"});
}

void LocalAdNetwork::HideBanner(const std::string& unit) {
    if (m_Banner != nullptr && unit == m_BannerUnit) m_Banner->SetActive(false);
}

void LocalAdNetwork::DestroyBanner(const std::string& unit) {
    if (m_Banner == nullptr || unit != m_BannerUnit) return;
    // The pointer is emptied along with the destruction, so CreateBanner can build a new banner
    // afterwards.
    engine::GameObject::Destroy(std::exchange(m_Banner, nullptr));
}
