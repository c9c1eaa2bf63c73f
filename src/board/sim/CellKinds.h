#pragma once

#include "data/enums/ColorType.h"
#include "data/enums/MissionKind.h"

class Board;
class Item;
class Panel;

// Counting queries over one cell's piece and panel stack for the board AI. A piece or panel
// reports the goal kind its KindGoals row names (a plain piece its colour), None without one.
namespace CellKinds {

MissionKind KindOf(const Item& item);
MissionKind KindOf(const Panel& panel);

// The cell holds a piece reporting `kind`.
bool ItemSameKind(const Board& bd, MissionKind kind);
// Stack panels reporting `kind`.
int PanelSameKind(const Board& bd, MissionKind kind);
// The piece reacts to neighbouring bursts and reports `kind`.
bool ItemAroundSameKind(const Board& bd, MissionKind kind);
// Stack panels that react to neighbouring bursts and report `kind`; a cracker counts only
// for a burst of its own colour.
int PanelAroundSameKind(const Board& bd, MissionKind kind, ColorType color);
int PanelAroundBrustCount(const Board& bd);
// Cake quarters that can still be hit.
int CakePanelBrustCount(const Board& bd);
int OrvaneTreePanelBrustCount(const Board& bd);
int PanelBrustCount(const Board& bd);

}  // namespace CellKinds
