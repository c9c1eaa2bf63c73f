#pragma once

#include "board/panels/Panel.h"

// A stele spanning several cells; the cells share one panel.
class StelePanel : public Panel {};
