/*
 * Pushes the button's values into its widgets and has the gate sign and gold boxes built by the
 * supplied maker functions. Widgets or makers that are not set are skipped. GoldBoxSetting has to
 * run before ChangeGoldBox, which swaps the two boxes it stored.
 */
#include "worldmap/StageItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "worldmap/gateway.h"

void StageItem::GateWaySetting(int index) {
    if (!GateWay) return;
    gateway* gate = GateWay(gameObject());
    if (gate == nullptr) return;
    gate->transform().SetLocalPosition({});
    if (gate->needstar != nullptr) gate->needstar->SetText(std::to_string(m_NeedStar));
    gate->gatewaybgsetting(index);
    gate->gameObject().SetActive(true);
}

void StageItem::GoldBoxSetting() {
    if (!closeGoldBox || !openGoldBox) return;
    cgoldbox = closeGoldBox(gameObject());
    ogoldbox = openGoldBox(gameObject());
    if (cgoldbox == nullptr || ogoldbox == nullptr) return;
    cgoldbox->transform().SetLocalPosition(GoldBoxPosition);
    ogoldbox->transform().SetLocalPosition(GoldBoxPosition);
    cgoldbox->SetActive(true);
    ogoldbox->SetActive(false);
}

void StageItem::BGSetting(const std::string& iconName) {
    if (BG != nullptr) BG->SetSprite(iconName);
}

void StageItem::StageNumberSetting() {
    // The stored number is zero-based: 0 is shown as "1".
    if (stageNumberLabel != nullptr) stageNumberLabel->SetText(std::to_string(m_stageNumber + 1));
}

void StageItem::stagestarsetting(int cnt) {
    m_nowStar = cnt;
    // With cnt 2, stars 0 and 1 show and star 2 hides; 0 hides all three, and 3 or more shows them
    // all.
    for (int i = 0; i < StarCount; ++i)
        if (engine::GameObject* s = star[static_cast<std::size_t>(i)]) s->SetActive(i < cnt);
}

void StageItem::ChangeGoldBox() {
    if (cgoldbox != nullptr) cgoldbox->SetActive(false);
    if (ogoldbox != nullptr) ogoldbox->SetActive(true);
}
