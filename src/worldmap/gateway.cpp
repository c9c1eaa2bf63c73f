/*
 * Names a gate's background sprite from its zero-based index: 0 gives "1_GateWay".
 */
#include "worldmap/gateway.h"

#include <string>

#include "engine/ui/UISprite.h"

void gateway::gatewaybgsetting(int index) {
    if (bg != nullptr) bg->SetSprite(std::to_string(index + 1) + "_GateWay");
}
