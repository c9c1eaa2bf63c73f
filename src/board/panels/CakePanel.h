#pragma once

#include "board/panels/Panel.h"

// One quarter of a four-cell cake.
class CakePanel : public Panel {};
