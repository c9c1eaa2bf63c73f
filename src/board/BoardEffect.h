#pragma once

// The board effects that gimmick pieces and panels play over their cell. The effect manager
// of the match scene draws each; the index picks the effect's variant (mostly the defence).
enum class BoardEffect {
    Donut,
    Spiral,
    NotPiece,
    TimeBomb,
    Chameleon,
    KeyBurst,
    LollyCage,
    LollyCage2,
    IceCage,
    Bread,
    Bread2,
    Wafer,
    Wafer2,
    IceCream,
    Cracker,
    Bottle,
    Bottle2,
    Bottle3,
    S_Tree,
    MagicColor,
    Jam,
    EnemyJam,
    Cake,
    SteleHide,
    OrvaneTree,
    ItemChange,
};
