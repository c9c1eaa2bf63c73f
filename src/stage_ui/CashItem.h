#pragma once

// The boosters of the stage HUD; the value is the booster's index in every per-booster list
// and in its saved keys.
enum class CashItem { None = -1, Hammer = 0, Bomb = 1, Lightning = 2 };
