/*
 * Leaves the spread to JamSpread, which both kinds of jam share.
 */
#include "board/panels/JamPanel.h"

#include "board/panels/JamSpread.h"

void JamPanel::Create(bool withoutEffect) {
    JamSpread(*this, withoutEffect);
}
