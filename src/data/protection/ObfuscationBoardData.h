#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZunikLoader {

// The scrambling of a protected stage's cell arrays.
class ObfuscationBoardData {
public:
    // A random permutation of 0 .. aMI - 1 made by c + 1 passes of swaps; its text form is
    // kept in _str_array.
    static std::vector<int> Obfuscate(int aMI, int c);
    // The integers of a text form, in order; parts that are not integers are skipped.
    static std::vector<int> Revert(std::string_view oaKey);

    // Text form of the last permutation made: each index followed by one space.
    static std::string _str_array;
};

}  // namespace ZunikLoader
