#pragma once

#include "board/panels/Panel.h"

// The player's jam; it spreads over runs that touch it.
class JamPanel : public Panel {};
