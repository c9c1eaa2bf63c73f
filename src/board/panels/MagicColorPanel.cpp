/*
 * Answers a hit with false at once and changes nothing on the panel.
 */
#include "board/panels/MagicColorPanel.h"

void MagicColorPanel::Brust(Board* /*arroundRoot*/, PanelAction Complete) {
    if (Complete) Complete(false, this);
}
