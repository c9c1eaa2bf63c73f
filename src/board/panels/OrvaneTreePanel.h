#pragma once

#include "board/panels/Panel.h"

// A four-cell item tree; the four cells share one panel.
class OrvaneTreePanel : public Panel {};
