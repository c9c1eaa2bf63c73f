/*
 * Gives names to int row numbers, the type PopupWidgets::Text takes; each must equal its caption's
 * row in the text table.
 */
#pragma once

// Text-table rows of the popups' own captions (see resources/Table/Text.rows.md).
struct TextRows {
    static constexpr int Map = 520;
    static constexpr int Sound = 521;
    static constexpr int Music = 522;
    static constexpr int LeaveStage = 523;
    static constexpr int Yes = 524;
    static constexpr int No = 525;
    static constexpr int MoveCount = 526;
    static constexpr int MoveAdvert = 527;
    static constexpr int PayToContinue = 528;
    static constexpr int NewBest = 529;
    static constexpr int BoosterAdvert = 530;
    static constexpr int Close = 531;
    static constexpr int StageClear = 532;
    // Rows 533 to 539 have no name here.
    static constexpr int JellyMonSelect = 540;
    // Lies apart from the 520 to 540 range.
    static constexpr int Next = 23;
};
