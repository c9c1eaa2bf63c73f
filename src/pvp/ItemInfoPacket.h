#pragma once

#include "pvp/schema/Packets.h"

class Board;

// The PVP item record of a cell for the ghost player's turn messages: ColorType is its
// piece's colour, ItemType the kind the cell will turn into (m_NextItemType), PositionX and
// PositionY the cell's column and row; Score and JamType stay unset. A cell without a piece
// is logged and answers the record without a colour.
Orvane::Net::Packet::Message<Orvane::Net::Packet::ItemInfo> ToItemInfoPacket(const Board& board);
