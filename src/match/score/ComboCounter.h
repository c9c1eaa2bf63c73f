#pragma once

class MatchManager;

// Counts the burst waves of one move: a voice per wave, and the combo banner and the
// achievement when a cascade ends after four or more. The count lives on the runner
// (`ComboCnt`, `IsShowComboText`), where the pieces' scores read it.
class ComboCounter {
public:
    // The banner needs a count above this.
    static constexpr int kBannerAbove = 3;
    // Wave voices run combo1 to combo4.
    static constexpr int kTopVoice = 4;

    explicit ComboCounter(MatchManager& mgr) : m_Mgr(mgr) {}

    // One burst wave; the Matching step's waves have a voice, a combination's none.
    void ComboPlus(bool sound);
    // The cascade has ended.
    void ComboText();

private:
    MatchManager& m_Mgr;
};
