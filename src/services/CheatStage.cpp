/*
 * Runs the developer panel: it recognises the unlock presses, applies a stage and time scale typed
 * as text, and resets the save data. Presses collect in CommandInput until they equal Command,
 * with clearAt_ marking when an unfinished attempt expires. A submit parses both fields
 * separately, then writes stage records through GameData and loose values through
 * SecurityPlayerPrefs. Both submit and reset finish with a single Save call after their writes.
 */
#include "services/CheatStage.h"

#include <charconv>
#include <cmath>
#include <string>

#include "data/Debug.h"
#include "data/GameData.h"
#include "data/SecurityPlayerPrefs.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UIInput.h"
#include "popups/Popup_Manager.h"
#include "shell/GameManager.h"

namespace {

// Text made only of blanks gives an empty view, which the parser then rejects.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    // std::from_chars takes neither leading blanks nor a plus sign, so both are removed first. The
    // end check refuses leftovers: " +12 " gives 12, while "12a" stops at the "a" and gives
    // nothing. A number too large for the type comes back as an error.
    text = Trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

// A missing input field reads as empty text, so it ends as a parse failure and not as a null
// access.
std::string_view InputText(const engine::UIInput* input) {
    return input != nullptr ? std::string_view(input->value()) : std::string_view();
}

// The save data being played, or a stand-in over the same store.
GameData& SaveData() {
    if (GameManager::Instance != nullptr) return GameManager::Instance->m_GameData;
    static GameData standIn;
    return standIn;
}

}  // namespace

bool CheatStage::isCanUseCheat() {
    return GameManager::Instance != nullptr && GameManager::Instance->isCheatModeOn;
}

// A first press at 10.0 s sets the expiry to 11.0 s; later presses don't extend it. A press at
// 11.0 s or after starts a new attempt. A wrong press stays in the list, so that attempt cannot
// match any more and the user has to wait for the expiry.
void CheatStage::PushCommand(engine::Transform& item) {
    if (!isCanUseCheat()) return;
    // The panel is hidden while the presses come, and a hidden object runs no delayed
    // calls, so the one-second clearing is applied at the next press instead.
    if (clearAt_ && engine::Time::time() >= *clearAt_) RunResetCommand();
    engine::GameObject* pressed = &item.gameObject();
    if (pressed == RightButton) {
        CommandInput.push_back(CommandID::Right);
    } else if (pressed == LeftButton) {
        CommandInput.push_back(CommandID::Left);
    }
    if (CommandInput == Command) {
        clearAt_.reset();
        gameObject().SetActive(true);
        return;
    }
    if (!clearAt_) clearAt_ = engine::Time::time() + kCommandWindow;
}

void CheatStage::RunResetCommand() {
    CommandInput.clear();
    clearAt_.reset();
}

std::optional<int> CheatStage::ParseStage(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<float> CheatStage::ParseTimeScale(std::string_view text) {
    const std::optional<float> scale = ParseWhole<float>(text);
    // std::from_chars also reads "inf" and "nan" as floats, hence the finite check. Zero is
    // accepted.
    if (!scale || !std::isfinite(*scale) || *scale < 0) return {};
    return scale;
}

void CheatStage::SubmitCheat() {
    if (!isCanUseCheat()) return;
    const std::optional<int> parsed = ParseStage(InputText(StageInput));
    if (!parsed) Debug::LogError("[Stage]Parse Fail : SubmitCheat");
    if (const std::optional<float> scale = ParseTimeScale(InputText(TiemScaleInput))) {
        engine::Time::SetTimeScale(*scale);
    } else {
        Debug::LogError("[TimeScale]Parse Fail : SubmitCheat");
    }
    // A failed stage parse becomes 0 and leaves at the next check, after the time scale has
    // already been handled. So a time scale can be applied without a valid stage.
    const int stage = parsed.value_or(0);
    // The typed stage is the one to play next, so the stages before it are filled: 12 gives n = 11
    // and three stars on stages 1 to 11. Typing 1 changes no records, and 601 is the highest
    // accepted value.
    const int n = stage - 1;
    if (n <= 0) return;
    if (n > kStageCount) {
        Debug::LogError("[Stage]Out of range : SubmitCheat (1 to " +
                        std::to_string(kStageCount + 1) + ")");
        return;
    }
    SecurityPlayerPrefs::SetInt("CurrentStage", n);
    SecurityPlayerPrefs::SetInt("MyGold", 100000);
    GameData& data = SaveData();
    for (int s = 1; s <= n; ++s) {
        SSD record = data.SSD_GetData(s);
        record.BestScore = 9999;
        record.BestStartCnt = 3;
        data.SetBestStarCount(s, 3, false);
        data.SSD_Save(s, record);
    }
    SecurityPlayerPrefs::Save();
}

void CheatStage::OnClickReSet() {
    const GameData& data = SaveData();
    for (int s = 1; s <= kStageCount; ++s) {
        // Reads the whole record and changes three fields, so its other fields are written back as
        // they were read.
        SSD record = data.SSD_GetData(s);
        record.BestScore = 0;
        record.BestStartCnt = 0;
        record.FailCount = 0;
        data.SSD_Save(s, record);
    }
    using P = SecurityPlayerPrefs;
    // These strings are the storage keys themselves, odd spellings included. Correcting one here
    // would reset a different entry and leave the old value in place.
    P::SetInt("GamePalyFirst", 1);
    P::SetInt("Login", 0);
    P::SetInt("CurrenPart", 0);
    P::SetInt("CurrentStage", 0);
    P::SetString("myfoodtruckdata", "null");
    for (const char* key :
         {"MyGold", "MyStar", "trucktutorialchk", "GPGSclearstageindex", "GPGSmybesttruckindex",
          "GPGSmystarindex", "GPGScomboindex", "GPGSclearpoint", "addfreechk", "raterecodechk"})
        P::SetInt(key, 0);
    P::SetLong("FreeCoinTime", 0);
    P::SetInt("FreeRewardnowindex", 0);
    P::SetInt("SpecialPopchk", 0);
    for (int i = 0; i < GameData::kBoosterCount; ++i) P::SetInt("MyItem" + std::to_string(i), 0);
    P::SetInt("SpecialPopchk", 0);
    for (int i = 1; i <= 4; ++i) P::SetInt("Packageitem" + std::to_string(i) + "buychk", 0);
    P::SetInt("FreeUsecnt", 0);
    P::SetInt("FreeUseTruckGrade", 0);
    P::SetInt("sharechk", 0);
    for (int i = 0; i < GameData::kBoosterCount; ++i)
        P::SetBool("ItemCovers" + std::to_string(i), true);
    // One transaction: a crash cannot leave half a reset behind.
    P::Save();
}

void CheatStage::OnClickClose() {
    if (Popup_Manager* hub = Popup_Manager::INSTANCE()) hub->Popup_Pop(-1);
}
