#pragma once

#include "board/panels/Panel.h"

// Cover over a hidden stele.
class SteleHidePanel : public Panel {};
