/*
 * Leaves the spread to JamSpread, which tells the two sides apart by panel type.
 */
#include "board/panels/EnemyJamPanel.h"

#include "board/panels/JamSpread.h"

void EnemyJamPanel::Create(bool withoutEffect) {
    JamSpread(*this, withoutEffect);
}
