/*
 * Keeps the goal kinds as one list of name and number pairs, from which the enumeration is
 * declared at the end. The numbers run from 0 to 42 without a gap. KindGoals pairs panel and item
 * kinds with part of these entries; the others, such as the colours, have no row there.
 */
#pragma once

#include "data/enums/EnumTable.h"

// The goal kind a goal counts. Red to Orange are the six colours; StrawberryCake to
// Hamburger are the food pieces Misson_Food1 to Misson_Food6 in that order.
#define PELORIN_MISSION_KIND(X) \
    X(None, 0)                  \
    X(Red, 1)                   \
    X(Yellow, 2)                \
    X(Green, 3)                 \
    X(Blue, 4)                  \
    X(Purple, 5)                \
    X(Orange, 6)                \
    X(Donut, 7)                 \
    X(Spiral, 8)                \
    X(Bread, 9)                 \
    X(LollyCage, 10)            \
    X(IceCage, 11)              \
    X(Cracker, 12)              \
    X(Bottle, 13)               \
    X(S_Tree, 14)               \
    X(Line, 15)                 \
    X(Line_Line, 16)            \
    X(Cross, 17)                \
    X(Cross_Line, 18)           \
    X(Cross_Cross, 19)          \
    X(Bomb, 20)                 \
    X(Bomb_Line, 21)            \
    X(Bomb_Cross, 22)           \
    X(Bomb_Bomb, 23)            \
    X(Rainbow, 24)              \
    X(Rainbow_Line, 25)         \
    X(Rainbow_Cross, 26)        \
    X(Rainbow_Bomb, 27)         \
    X(Rainbow_Rainbow, 28)      \
    X(TimeBomb, 29)             \
    X(Wafer, 30)                \
    X(StrawberryCake, 31)       \
    X(ChocolatePiece, 32)       \
    X(MintCake, 33)             \
    X(Parfait, 34)              \
    X(WhiteCake, 35)            \
    X(Hamburger, 36)            \
    X(Bear, 37)                 \
    X(IceCream, 38)             \
    X(Jam, 39)                  \
    X(EnemyJam, 40)             \
    X(Stele, 41)                \
    X(PVP, 42)

// JsonCodec writes a tabled enumeration by name and reads it by name or number, so renaming or
// renumbering an entry changes how JSON already written is understood.
PELORIN_DECLARE_ENUM(MissionKind, PELORIN_MISSION_KIND)
