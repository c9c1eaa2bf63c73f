#pragma once

#include <string_view>

// UTF-8 as the JSON of saved records must hold it: no stray continuation bytes, no overlong
// forms, no surrogates, nothing above U+10FFFF.
class Utf8 {
public:
    static bool IsValid(std::string_view text);
};
