#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/PlaceholderArt.h"

// Placeholder pictures drawn over a time bomb: its count as bold white digits with a dark
// outline, "timebomb_count_<n>", and its warning, "fx_timebomb_warning", a red halo that
// shows when few moves are left.
class TimeBombArt {
public:
    static constexpr const char* kWarningSprite = "fx_timebomb_warning";
    static std::string CountSprite(int count);

    static void Register(engine::PlaceholderArt& art);
    static std::optional<engine::PlaceholderImage> Draw(std::string_view spriteName,
                                                        engine::PlaceholderArt& art);
};
