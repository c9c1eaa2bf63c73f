#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/enums/ItemType.h"
#include "data/json/JsonFields.h"

// The template of one piece kind: its permission flags, scores and sprites.
struct ItemObj {
    ItemType m_ItemType = ItemType::None;
    std::vector<std::string> sprites;
    int createScore = 0;
    int destoryScore = 0;
    bool match = true;
    bool switchable = true;
    bool drop = true;
    bool brust = true;
    bool arountBrust = false;
    bool haveNextItem = false;
};

// The members of a template entry besides its "type".
template <>
struct JsonFields<ItemObj> {
    static constexpr auto list = std::make_tuple(
        JsonField{"sprites", &ItemObj::sprites}, JsonField{"CreateScore", &ItemObj::createScore},
        JsonField{"DestoryScore", &ItemObj::destoryScore}, JsonField{"Match", &ItemObj::match},
        JsonField{"Switch", &ItemObj::switchable}, JsonField{"Drop", &ItemObj::drop},
        JsonField{"m_Brust", &ItemObj::brust}, JsonField{"ArountBrust", &ItemObj::arountBrust},
        JsonField{"HaveNextItem", &ItemObj::haveNextItem});
};
