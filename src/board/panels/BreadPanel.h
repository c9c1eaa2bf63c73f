#pragma once

#include "board/panels/Panel.h"

// A layered block broken one layer per hit.
class BreadPanel : public Panel {};
