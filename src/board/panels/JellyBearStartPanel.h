#pragma once

#include "board/panels/Panel.h"

// Marks where jelly bears enter the board.
class JellyBearStartPanel : public Panel {};
