#pragma once

#include <string>
#include <vector>

// The cross-promotion banner: the maker's other games, each with its banner sprite and
// its store page.
class NativeADBanner {
public:
    struct Entry {
        std::string sprite;
        std::string link;
    };

    static const std::vector<Entry>& List();
    // Opens the store page of entry `index`; an index out of the list is logged.
    static void Show(int index);
};
