// The stage text compaction of DataManager.
#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/DataManager.h"
#include "data/enums/ColorType.h"
#include "data/enums/ConveyerBelt.h"
#include "data/enums/Directions.h"
#include "data/enums/ItemType.h"
#include "data/enums/MissionKind.h"
#include "data/enums/MissionType.h"
#include "data/enums/Mystery.h"
#include "data/enums/PanelType.h"

namespace {

// One enumeration of the coding scheme. A name is written as its position in byPosition followed
// by key, so the name at position 3 under key "I" becomes "3I". The positions are part of the
// stored format: moving an entry changes what existing compact texts expand to.
struct CodedEnum {
    std::span<const EnumEntry> byPosition;
    // The keys must differ from one another, because the key alone tells "3I" from "3P" when a
    // text is expanded.
    std::string_view key;
    bool escaped;  // the names stand between backslash-quote pairs (inside a belt record)
};

// In this order: a name that several enumerations share takes the first one's code.
const std::array<CodedEnum, 10> kCodedEnums = {{
    {EnumTable::ByCodePosition<ItemType>(), "I", false},
    {EnumTable::ByCodePosition<PanelType>(), "P", false},
    {EnumTable::ByCodePosition<ColorType>(), "C", false},
    {EnumTable::ByCodePosition<MysterySettingType>(), "M", false},
    {EnumTable::ByCodePosition<MysteryItemType>(), "T", false},
    {EnumTable::ByCodePosition<ConveyerBeltDir>(), "B", true},
    {EnumTable::ByCodePosition<ConveyerBeltType>(), "E", true},
    {EnumTable::ByCodePosition<MissionKind>(), "A", false},
    {EnumTable::ByCodePosition<MissionType>(), "D", false},
    {EnumTable::ByCodePosition<SQR_DIR>(), "S", false},
}};

// Quoted names stand between plain quotes, Bare words such as true stand without any, and Escaped
// names have a backslash before each quote. The short form gets plain quotes in all three cases.
enum class KeyForm { Quoted, Bare, Escaped };

// Both names are held without their quotes; LongForm and Quoted add them where a text is searched
// or built.
struct KeyPair {
    std::string_view longForm;
    std::string_view shortForm;
    KeyForm form = KeyForm::Quoted;
};

// Matching takes the quotes along, so "defaultSpawnLine" is not found inside "defaultSpawnLineY"
// and the two rows may stand in either order. A new short form must be unique among the rows and
// must not look like an enumeration code, which is a number followed by a key. The array size is
// written by hand and has to follow the number of rows.
const std::array<KeyPair, 84> kKeyPairs = {{
    {"listinfo", "i"},
    {"paneltype", "p"},
    {"defence", "d"},
    {"value", "v"},
    {"scoreStar1", "ss1"},
    {"scoreStar2", "ss2"},
    {"scoreStar3", "ss3"},
    {"limit_Move", "lm"},
    {"missionType", "mt"},
    {"isOrderNMission", "isonm"},
    {"isOrderSMission", "isosm"},
    {"isWaferMission", "iswm"},
    {"isFoodMission", "isfm"},
    {"isBearMission", "isbm"},
    {"isIceCreamMission", "isic"},
    {"isJamMission", "isjm"},
    {"isPVPJamMission", "ispj"},
    {"isPVPMission", "ispm"},
    {"missionInfo", "mi"},
    {"food_MaxExist", "fm"},
    {"food_Interval", "fi"},
    {"food_SpawnCnt", "fs"},
    {"Spiral_MinExist", "smi"},
    {"Spiral_MaxExist", "sma"},
    {"Spiral_Interval", "si"},
    {"Spiral_SpawnCnt", "ss"},
    {"Donut_MinExist", "dmi"},
    {"Donut_MaxExist", "dma"},
    {"Donut_Interval", "di"},
    {"Donut_SpawnCnt", "ds"},
    {"TimeBomb_MinExist", "tmi"},
    {"TimeBomb_MaxExist", "tma"},
    {"TimeBomb_Interval", "ti"},
    {"TimeBomb_SpawnCnt", "ts"},
    {"TimeBomb_FirstCount", "tf"},
    {"Bear_MaxExist", "bm"},
    {"Bear_Interval", "bi"},
    {"IceCream_Interval", "ici"},
    {"IceCreamCreator_Interval", "icci"},
    {"Mystery_SettingType", "ms"},
    {"Mystery_MinExist", "mmi"},
    {"Mystery_MaxExist", "mma"},
    {"Mystery_Interval", "miv"},
    {"Mystery_SpawnCnt", "msc"},
    {"Chameleon_MinExist", "cmi"},
    {"Chameleon_MaxExist", "cma"},
    {"Chameleon_Interval", "ci"},
    {"Chameleon_SpawnCnt", "cs"},
    {"Key_MinExist", "kmi"},
    {"Key_MaxExist", "kma"},
    {"Key_Interval", "ki"},
    {"Key_SpawnCnt", "ks"},
    {"S_Tree_SettingType", "sts"},
    {"OrvaneTreeItem", "ot"},
    {"OrvaneTreeItemColor", "otc"},
    {"true", "t", KeyForm::Bare},
    {"false", "f", KeyForm::Bare},
    {"defaultSpawnLine", "dfs"},
    {"foodSpawnLine", "fsl"},
    {"SpiralSpawnLine", "ssl"},
    {"DonutSpawnLine", "dsl"},
    {"TimeBombSpawnLine", "tbs;"},
    {"MysterySpawnLine", "msl"},
    {"ChameleonSpawnLine", "csl"},
    {"KeySpawnLine", "ksl"},
    {"defaultSpawnLineY", "dfsY"},
    {"foodSpawnLineY", "fslY"},
    {"SpiralSpawnLineY", "sslY"},
    {"DonutSpawnLineY", "dslY"},
    {"TimeBombSpawnLineY", "tbsY"},
    {"MysterySpawnLineY", "mslY"},
    {"ChameleonSpawnLineY", "cslY"},
    {"KeySpawnLineY", "kslY"},
    {"appearColor", "ac"},
    {"isUseGravity", "isug"},
    {"panels", "ps"},
    {"addData", "ad"},
    {"WaropIndex", "wi", KeyForm::Escaped},
    {"Type", "T", KeyForm::Escaped},
    {"Mid", "M", KeyForm::Escaped},
    {"Dir_In", "DI", KeyForm::Escaped},
    {"Dir_Out", "DO", KeyForm::Escaped},
    {"Bottom", "BO", KeyForm::Escaped},
    {"aropIndex", "AI", KeyForm::Escaped},
}};

std::string Enclosed(std::string_view mark, std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2 * mark.size());
    out.append(mark).append(text).append(mark);
    return out;
}

std::string Quoted(std::string_view text) {
    return Enclosed("\"", text);
}

// Puts a backslash before each of the two quotes. A search for the plain quoted form does not
// match this one, because a backslash stands before the closing quote.
std::string Escaped(std::string_view text) {
    return Enclosed("\\\"", text);
}

// Code(3, "I") gives "3I" with its quotes. The opening quote keeps a search for it from matching
// the end of "13I".
std::string Code(std::size_t position, std::string_view key) {
    std::string code = std::to_string(position);
    code.append(key);
    return Quoted(code);
}

// Gives the long name exactly as it stands in the full text. StringToKey searches for it and
// KeyToString puts it back, except for Bare rows, which both handle on a path of their own.
std::string LongForm(const KeyPair& pair) {
    switch (pair.form) {
        case KeyForm::Bare:
            return std::string(pair.longForm);
        case KeyForm::Escaped:
            return Escaped(pair.longForm);
        case KeyForm::Quoted:
            break;
    }
    return Quoted(pair.longForm);
}

// Replaces from left to right without overlaps and does not search inserted text again, so the
// replacement may itself contain the searched text. The searched text must not be empty, as the
// position would then stand still and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t found = text.find(from);
    // Without a match no second buffer is built, which counts because the coding passes call this
    // once per name.
    if (found == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t start = 0;
    while (found != std::string::npos) {
        out.append(text, start, found - start);
        out.append(to);
        start = found + from.size();
        found = text.find(from, start);
    }
    out.append(text, start, std::string::npos);
    return out;
}

// Calls emit(begin, end, inString) for the consecutive parts of a text, split at the
// quotes that open and close strings; a backslash inside a string escapes the next
// character.
template <class Emit>
void ForEachPart(std::string_view text, Emit emit) {
    // For {"a":t} the parts are { and "a" with both its quotes and :t} after it. A part outside
    // strings may be empty, for instance when the text starts with a quote.
    std::size_t start = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Skipping the escaped character keeps a backslash-quote from ending the string. Outside a
        // string a backslash has no such effect.
        if (inString && text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            if (!inString) {
                emit(text.substr(start, i - start), false);
                start = i;
            } else {
                emit(text.substr(start, i + 1 - start), true);
                start = i + 1;
            }
            inString = !inString;
        }
    }
    // The rest is passed on even when it is empty. If the last string was not closed, the rest
    // counts as a string part and lacks its closing quote.
    emit(text.substr(start), inString);
}

// Replaces the word where it stands outside quoted texts, so that a text value that holds
// the same letters (a Base64 text, say) stays as it is.
std::string ReplaceBareWord(const std::string& text, std::string_view word,
                            std::string_view replacement) {
    std::string out;
    out.reserve(text.size());
    // With the word true and the replacement "t", {"true":true} becomes {"true":"t"}: the key is a
    // string part and is copied unchanged.
    ForEachPart(text, [&](std::string_view part, bool quoted) {
        out += quoted ? std::string(part) : ReplaceAll(std::string(part), word, replacement);
    });
    return out;
}

// Replaces the quoted text where it stands as a whole string, never inside another one.
std::string ReplaceWholeString(const std::string& text, std::string_view quoted,
                               std::string_view replacement) {
    std::string out;
    out.reserve(text.size());
    ForEachPart(text, [&](std::string_view part, bool isString) {
        // A string part carries its own quotes, so the comparison covers the whole token: "t"
        // matches, while a t within a longer string does not.
        if (isString && part == quoted) {
            out += replacement;
        } else {
            out += part;
        }
    });
    return out;
}

// ">2" .. ">7": the token of a run of tabs.
std::string TabToken(int run) {
    // The run must be a single digit, because it becomes one character after the marker.
    std::string token(1, '>');
    token += static_cast<char>('0' + run);
    return token;
}

std::string ContractLayout(std::string text) {
    // Longest runs go first. Starting with two, seven tabs would end up as >2>2>2> instead of >7,
    // and the default blocks would no longer match. Eight tabs give >7>.
    for (int run = 7; run >= 2; --run) {
        text = ReplaceAll(std::move(text), std::string(static_cast<std::size_t>(run), '\t'),
                          TabToken(run));
    }
    text = ReplaceAll(std::move(text), "\t", ">");
    text = ReplaceAll(std::move(text), "\r", "^");
    text = ReplaceAll(std::move(text), "\n", "<");
    // Comes last because it joins the markers made by the passes above: a carriage return, a line
    // feed and six tabs are ^<>6 by now and become *6.
    return ReplaceAll(std::move(text), "^<>", "*");
}

std::string ExpandLayout(std::string text) {
    // Opens the joined marker first, so that *6 becomes ^<>6 and the tab passes below find its >6.
    text = ReplaceAll(std::move(text), "*", "^<>");
    for (int run = 7; run >= 2; --run) {
        text = ReplaceAll(std::move(text), TabToken(run),
                          std::string(static_cast<std::size_t>(run), '\t'));
    }
    // Single tabs come after the counted runs; otherwise the > of >6 would be replaced and the 6
    // would stay in the text.
    text = ReplaceAll(std::move(text), ">", "\t");
    text = ReplaceAll(std::move(text), "^", "\r");
    return ReplaceAll(std::move(text), "<", "\n");
}

// A default panel entry as it stands compacted at six tabs with its members at seven.
std::string DefaultBlock(PanelType type) {
    // Contraction searches for exactly this text, so an entry with another member order,
    // indentation or value stays written out. The type must have a code position, because the
    // result is dereferenced directly.
    return "*6{*7\"p\": " + Code(*EnumTable::CodePosition(type), "P") +
           ",*7\"d\": -1,*7\"v\": 0*6}";
}

// What UnContraction puts in place of one quoted token, by the token's content.
class ExpansionTable {
public:
    ExpansionTable() {
        // The two blocks are stored fully expanded, because UnContraction does not look again at
        // text it has put in.
        Add("!", Expanded(DefaultBlock(PanelType::Default_Full)));
        Add("@", Expanded(DefaultBlock(PanelType::Default_Empty)));
        for (const CodedEnum& coded : kCodedEnums) {
            for (std::size_t i = 0; i < coded.byPosition.size(); ++i) {
                std::string_view name = coded.byPosition[i].name;
                // An escaped name gets its backslashes back here: the content 2B maps to the belt
                // direction at position 2 between backslash-quote pairs, although its code had
                // plain quotes.
                Add(std::to_string(i) + std::string(coded.key),
                    coded.escaped ? Escaped(name) : Quoted(name));
            }
        }
        // Short forms begin with a letter and enumeration codes with a digit, so these two groups
        // cannot claim the same content.
        for (const KeyPair& pair : kKeyPairs) Add(std::string(pair.shortForm), LongForm(pair));
    }

    const std::string* Find(std::string_view content) const {
        // Content longer than the longest key cannot be in the table, so long strings are turned
        // away without being copied for the lookup.
        if (content.size() > longest_) return nullptr;
        auto it = table_.find(std::string(content));
        return it == table_.end() ? nullptr : &it->second;
    }

private:
    static std::string Expanded(const std::string& block) {
        // Uses the whole-text passes, which cost little on one short block. UnContraction cannot
        // do this job, as it needs the table that is still being built here.
        return ExpandLayout(DataManager::KeyToString(DataManager::IntToEnum(block)));
    }

    // The first entry for a content wins, as the earlier pass would.
    void Add(std::string content, std::string replacement) {
        longest_ = std::max(longest_, content.size());
        table_.emplace(std::move(content), std::move(replacement));
    }

    std::unordered_map<std::string, std::string> table_;
    std::size_t longest_ = 0;
};

const ExpansionTable& Expansions() {
    // Built on the first call and shared by the later ones, so the passes over the default blocks
    // run once.
    static const ExpansionTable table;
    return table;
}

void AppendTabs(std::string_view text, std::size_t& i, std::string& out) {
    // On entry i stands just after the marker. A digit from 2 to 7 is the run length and is
    // consumed; anything else means one tab and is left for the caller. So >6{ gives six tabs and
    // >{ gives one.
    std::size_t run = 1;
    if (i < text.size() && text[i] >= '2' && text[i] <= '7')
        run = static_cast<std::size_t>(text[i++] - '0');
    out.append(run, '\t');
}

}  // namespace

std::string DataManager::Contraction(std::string_view json) {
    std::string text = StringToKey(EnumToInt(std::string(json)));
    text = ContractLayout(std::move(text));
    // The default blocks are searched in their compacted form, so this has to follow the coding of
    // names, keys and layout.
    text = ReplaceAll(std::move(text), DefaultBlock(PanelType::Default_Empty), "\"@\"");
    return ReplaceAll(std::move(text), DefaultBlock(PanelType::Default_Full), "\"!\"");
}

std::string DataManager::UnContraction(std::string_view text) {
    // Walks the text once and replaces markers and known tokens on the way, instead of running one
    // pass per name as KeyToString and IntToEnum do.
    const ExpansionTable& expansions = Expansions();
    std::string out;
    // The threefold size is only an estimate; the string grows further if the expansion needs
    // more.
    out.reserve(text.size() * 3);
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        switch (c) {
            case '*':
                out += "\r\n";
                ++i;
                AppendTabs(text, i, out);
                break;
            case '>':
                ++i;
                AppendTabs(text, i, out);
                break;
            case '^':
                out += '\r';
                ++i;
                break;
            case '<':
                out += '\n';
                ++i;
                break;
            case '"': {
                std::size_t close = text.find('"', i + 1);
                const std::string* expansion = nullptr;
                // Without a further quote the expansion stays null and the quote is copied as it
                // is.
                if (close != std::string_view::npos) {
                    expansion = expansions.Find(text.substr(i + 1, close - i - 1));
                }
                if (expansion != nullptr) {
                    out += *expansion;
                    i = close + 1;
                } else {
                    // Only the quote is copied, and the search goes on behind it. In "abc": "3I"
                    // the quote after abc therefore opens a candidate of its own, a colon and a
                    // space, which is not in the table, and the next quote finds 3I.
                    out += '"';
                    ++i;
                }
                break;
            }
            default: {
                // The character at i is none of the five listed here, so next lies beyond i and
                // the loop moves on.
                std::size_t next = text.find_first_of("*>^<\"", i);
                if (next == std::string_view::npos) next = text.size();
                out.append(text.substr(i, next - i));
                i = next;
            }
        }
    }
    return out;
}

std::string DataManager::EnumToInt(std::string data) {
    for (const CodedEnum& coded : kCodedEnums) {
        // Each round works on the result of the one before, so a name that was already coded is no
        // longer there for a later enumeration.
        data = EnumToInt(std::move(data), coded.byPosition, coded.key, coded.escaped);
    }
    return data;
}

std::string DataManager::IntToEnum(std::string data) {
    for (const CodedEnum& coded : kCodedEnums) {
        data = IntToEnum(std::move(data), coded.byPosition, coded.key, coded.escaped);
    }
    return data;
}

std::string DataManager::EnumToInt(std::string data, std::span<const EnumEntry> byPosition,
                                   std::string_view key, bool isExpansion) {
    // The loop index is the number written into the text, so this overload and its reverse must
    // get the same span in the same order.
    for (std::size_t i = 0; i < byPosition.size(); ++i) {
        std::string_view name = byPosition[i].name;
        data =
            ReplaceAll(std::move(data), isExpansion ? Escaped(name) : Quoted(name), Code(i, key));
    }
    return data;
}

std::string DataManager::IntToEnum(std::string data, std::span<const EnumEntry> byPosition,
                                   std::string_view key, bool isExpansion) {
    for (std::size_t i = 0; i < byPosition.size(); ++i) {
        std::string_view name = byPosition[i].name;
        data =
            ReplaceAll(std::move(data), Code(i, key), isExpansion ? Escaped(name) : Quoted(name));
    }
    return data;
}

std::string DataManager::StringToKey(std::string data) {
    for (const KeyPair& pair : kKeyPairs) {
        if (pair.form == KeyForm::Bare) {
            data = ReplaceBareWord(data, pair.longForm, Quoted(pair.shortForm));
        } else {
            data = ReplaceAll(std::move(data), LongForm(pair), Quoted(pair.shortForm));
        }
    }
    return data;
}

std::string DataManager::KeyToString(std::string data) {
    for (const KeyPair& pair : kKeyPairs) {
        if (pair.form == KeyForm::Bare) {
            // The quoted short form turns back into a word without quotes, so "t" becomes the JSON
            // literal true.
            data = ReplaceWholeString(data, Quoted(pair.shortForm), pair.longForm);
        } else {
            data = ReplaceAll(std::move(data), Quoted(pair.shortForm), LongForm(pair));
        }
    }
    return data;
}
