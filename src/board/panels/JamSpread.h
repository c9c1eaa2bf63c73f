#pragma once

class Panel;

// A jam panel of either side has spread onto its cell.
void JamSpread(Panel& jam, bool withoutEffect);
