/*
 * Keeps the panel kinds as one list of name and number pairs, in rising order, from which the
 * enumeration is declared at the end. The numbers run from -33 to 101 with gaps, so they cannot
 * serve directly as array indexes or be walked by adding one: after Warp_In at -30 comes
 * Creator_Key_TimeBomb at -28.
 */
#pragma once

#include "data/enums/EnumTable.h"

// The kind of board gimmick in a cell's panel stack. Negative values are cages, creators
// and markers; Default_Full is a playable floor and Default_Empty a hole.
#define PELORIN_PANEL_TYPE(X)       \
    X(JellyBearStart, -33)          \
    X(FoodArrive, -32)              \
    X(Warp_Out, -31)                \
    X(Warp_In, -30)                 \
    X(Creator_Key_TimeBomb, -28)    \
    X(Creator_Key_Food, -27)        \
    X(Creator_Key, -26)             \
    X(Creator_Sprial_TimeBomb, -25) \
    X(Creator_Food_TimeBomb, -24)   \
    X(Creator_Food_Sprial, -23)     \
    X(Creator_TimeBomb, -22)        \
    X(Creator_Sprial, -21)          \
    X(Creator_Food, -20)            \
    X(Bottle_Cage, -12)             \
    X(Ice_Cage, -11)                \
    X(Lolly_Cage, -10)              \
    X(Fixed_Block, 19)              \
    X(Bread_Block, 20)              \
    X(IceCream_Creator, 21)         \
    X(IceCream_Block, 22)           \
    X(ConveyerBelt, 23)             \
    X(Cake_A, 24)                   \
    X(Cake_B, 25)                   \
    X(Cake_C, 26)                   \
    X(Cake_D, 27)                   \
    X(Cracker, 28)                  \
    X(S_Tree, 29)                   \
    X(MagicColor, 30)               \
    X(Ring, 31)                     \
    X(OrvaneTree_A, 32)             \
    X(OrvaneTree_B, 33)             \
    X(OrvaneTree_C, 34)             \
    X(OrvaneTree_D, 35)             \
    X(EnemyJam, 78)                 \
    X(Jam, 79)                      \
    X(Wafer_floor, 80)              \
    X(Stele_Hide, 81)               \
    X(Stele, 82)                    \
    X(Creator_Empty, 90)            \
    X(Default_Full, 100)            \
    X(Default_Empty, 101)

// No entry has the value 0, so a zero-initialised PanelType equals none of the listed kinds, and
// KindGoals::OfPanel finds no goal for it.
PELORIN_DECLARE_ENUM(PanelType, PELORIN_PANEL_TYPE)
