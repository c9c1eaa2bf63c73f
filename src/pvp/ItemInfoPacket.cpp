/*
 * Copies one board cell into a protobuf builder and returns the immutable message built from it.
 */
#include "pvp/ItemInfoPacket.h"

#include <string>

#include "board/Board.h"
#include "board/items/Item.h"
#include "data/Debug.h"

Orvane::Net::Packet::Message<Orvane::Net::Packet::ItemInfo> ToItemInfoPacket(const Board& board) {
    Orvane::Net::Packet::Builder<Orvane::Net::Packet::ItemInfo> builder;
    if (board.m_Item) {
        builder.SetColorType(static_cast<int>(board.m_Item->m_Color));
    } else {
        // Only the colour depends on the piece, so the remaining fields are still filled in below.
        Debug::LogError("ToItemInfoPacket: cell " + std::to_string(board.X) + "," +
                        std::to_string(board.Y) + " holds no piece");
    }
    builder.SetItemType(static_cast<int>(board.m_NextItemType));
    builder.SetPositionX(board.X);
    builder.SetPositionY(board.Y);
    return builder.Build();
}
