/*
 * Holds fixed values that are read straight from the type, without an instance. Nothing is
 * computed or stored at run time, so changing a number or a flag takes effect only once the code
 * that includes it is rebuilt. Several values depend on each other but are written as separate
 * literals, so they have to be edited together.
 */
#pragma once

#include <array>
#include <string_view>

// Tuning constants of the game. Times in seconds, prices in gold; the character_format_*
// texts are sprite-name formats.
struct Config {
    static constexpr bool use_log = false;
    static constexpr std::string_view sdk_igaworks_popupspace = "popupspace";
    // Stages whose tutorials uncover boosters 0, 1 and 2.
    static constexpr std::array<int, 3> tutorial_item_unlock_stage{9, 17, 26};
    static constexpr int popup_general_index_one = 46;
    static constexpr int popup_general_index_two = 47;
    static constexpr int popup_remain_goldbox_stage_range = 5;

    static constexpr float character_grade_s = 0.1f;
    static constexpr float character_grade_a = 0.07f;
    static constexpr float character_grade_b = 0.04f;
    static constexpr float character_grade_c = 0.02f;
    static constexpr float character_grade_d = 0.01f;
    // The two bounds repeat the grade s and grade d values, 0.1 and 0.01; changing either grade
    // does not move its bound.
    static constexpr float character_grade_maximum_amount = 0.1f;
    static constexpr float character_grade_minimum_amount = 0.01f;
    static constexpr std::string_view character_format_popup = "popup_character_{0}";
    static constexpr std::string_view character_format_move_warning = "popup_5move_character{0}";
    // The final _1 is fixed text: index 3 gives popup_character_3_1.
    static constexpr std::string_view character_format_icon = "popup_character_{0}_1";
    static constexpr std::string_view character_format_fail = "popup_fail_character{0}";
    static constexpr std::string_view character_format_result = "popup_result_character{0}";
    // Unlike the other formats this one takes two arguments, so 3 and 2 give character3_2.
    static constexpr std::string_view character_format_ingame = "character{0}_{1}";

    static constexpr int ghostplay_save_count = 10;
    static constexpr int stemina_refill_price = 500;
    // Equal to the capacity below, so the initial count is already a full one.
    static constexpr int stemina_initial_count = 5;
    static constexpr int stemina_maximum_capacity = 5;
    static constexpr int stemina_refill_tick = 300;
    static constexpr int stemina_ad_refill_tick = 900;

    static constexpr bool pvp_available = true;
    static constexpr bool pvp_tutorial_available = false;
    static constexpr bool character_tutorial_available = false;
    static constexpr int pvp_minimum_stage = 20;
    static constexpr int pvp_map_count = 5;
    static constexpr int pvp_ghost_min_load_time = 0;
    static constexpr int pvp_character_start_hp = 100;
    static constexpr float pvp_ingame_playtime = 60.0f;
    static constexpr float pvp_occupation_turntime = 20.0f;
    static constexpr float account_exchange_delay = 0.416f;
    static constexpr float match_start_delay = 3.0f;
    static constexpr int pvp_play_reward = 100;
    static constexpr int pvp_maximum_consecutive_victories = 10;
    static constexpr float pvp_occupation_reward_rate = 1.5f;
    static constexpr int pvp_occupation_turn_limit = 16;
    static constexpr int pvp_occupation_move_limit = 2;
    static constexpr float pvp_animation_scale_factor = 0.5f;

    static constexpr int adpresent_minimum_stage = 18;
    // The two shares add up to 100; raising one means lowering the other by the same amount.
    static constexpr int adpresent_item_count_prob_one = 65;
    static constexpr int adpresent_item_count_prob_two = 35;
    static constexpr int rewardbox_minimum_stage = 30;
    // Its single entry matches rewardbox_minimum_stage but is not derived from it. The array's
    // length is part of its type, so adding a stage also means raising the 1.
    static constexpr std::array<int, 1> rewardbox_display_stage{30};
};
