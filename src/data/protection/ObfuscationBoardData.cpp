#include "data/protection/ObfuscationBoardData.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <random>
#include <utility>

#include "data/Debug.h"
#include "engine/base/Random.h"

namespace ZunikLoader {
namespace {

engine::RandomGenerator& Generator() {
    static engine::RandomGenerator generator(static_cast<int>(std::random_device{}()));
    return generator;
}

}  // namespace

std::string ObfuscationBoardData::_str_array;

std::vector<int> ObfuscationBoardData::Obfuscate(int aMI, int c) {
    std::vector<int> order(static_cast<std::size_t>(std::max(aMI, 0)));
    std::iota(order.begin(), order.end(), 0);
    Debug::Log("Zunik");
    // With c at 0 one pass is made; a negative c makes none, and the order stays 0, 1, 2 and so
    // on.
    for (int pass = 0; pass <= c; ++pass) {
        for (int index = 0; index < aMI; ++index) {
            int j = Generator().Range(0, aMI);
            std::swap(order[static_cast<std::size_t>(index)], order[static_cast<std::size_t>(j)]);
        }
    }
    _str_array.clear();
    for (int value : order) {
        _str_array += std::to_string(value);
        _str_array += ' ';
    }
    return order;
}

std::vector<int> ObfuscationBoardData::Revert(std::string_view oaKey) {
    Debug::Log("Zunik");
    std::vector<int> values;
    std::size_t start = 0;
    // The text "2 0 1 " ends in a space, so its last part is empty and adds no value.
    while (start <= oaKey.size()) {
        std::size_t end = oaKey.find(' ', start);
        if (end == std::string_view::npos) end = oaKey.size();
        std::string_view part = oaKey.substr(start, end - start);
        int value = 0;
        auto [ptr, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (!part.empty() && error == std::errc() && ptr == part.data() + part.size()) {
            values.push_back(value);
        }
        start = end + 1;
    }
    return values;
}

}  // namespace ZunikLoader
