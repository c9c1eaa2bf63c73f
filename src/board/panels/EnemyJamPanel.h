#pragma once

#include "board/panels/Panel.h"

// The opponent's jam.
class EnemyJamPanel : public Panel {};
