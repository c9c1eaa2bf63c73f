#pragma once

#include "board/panels/Panel.h"

// A cage over the piece, broken by hits.
class LollyCagePanel : public Panel {};
