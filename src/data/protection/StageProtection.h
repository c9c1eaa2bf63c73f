#pragma once

class Stage;

// Protected stage files: the three cell arrays stored in a scrambled order, each
// permutation enciphered beside them, and an identity text that binds the file to its
// stage number and to the application.
class StageProtection {
public:
    // Draws a random key, writes the identity text and scrambles items, colors and panels,
    // each with its own permutation.
    static void Protect(Stage& stage, int stageNumber);

    // When the identity text checks out for this stage number, puts each array back in
    // order. A file that carries an identity text which fails the check is used as read,
    // with a warning; so is each array whose stored permutation is not one of 0..80.
    // Returns whether the identity check held.
    static bool Unscramble(Stage& stage, int stageNumber);
};
