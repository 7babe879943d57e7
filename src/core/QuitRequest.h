// How the game asks to end the program: a quit button asks, the frame it is in runs to its end, then the
// main loop returns and the program closes down in order. Nothing in the game ends the process itself.
#pragma once

enum class QuitSettings {
    // The settings file is written on the way out (the intro and win screens' Exit, a closed window).
    Save,
    // The settings changed during the run are not written (the lost screen's Exit).
    Discard,
};

// Asks the main loop to end after the frame in progress; a later request does not undo an earlier one's
// choice to discard the settings.
void requestQuit(QuitSettings settings);
bool quitRequested();
// Whether the way out writes the settings file: true unless a request discarded them.
bool quitSavesSettings();
// Forgets any request (a new run of the loop in the same process, as the tests make).
void forgetQuitRequest();
