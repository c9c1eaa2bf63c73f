#pragma once

// What a touch on the board does.
enum class TouchState { Switching = 0, CashItemUse = 1, JellyMonDrop = 2, FeverBoom = 3 };
