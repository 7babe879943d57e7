// The words of every spoken clip, by file. The data generator speaks them and the game shows them as
// subtitles, so what is heard and what is read always match. Data only: included by tools/assetgen too.
#pragma once

#include <array>
#include <string_view>

// Marks the words for translation (the catalogs' tools find them); they stay English here.
#ifndef N_
#define N_(text) text
#endif

struct RadioLine {
    // Relative to the data directory.
    const char* file;
    const char* text;
    // The station computer: a different voice and a lighter radio effect.
    bool computer;
};

// The radio: the traffic controller's comments and the station computer's announcements.
inline constexpr std::array<RadioLine, 27> radioLines{{
    {"speech/speech_1.ogg", N_("Pod docked. Welcome home."), false},
    {"speech/speech_2.ogg", N_("Docking complete. Colonists are safe."), false},
    {"speech/speech_3.ogg", N_("Lift is down. Ten more aboard."), false},
    {"speech/speech_4.ogg", N_("Nice touchdown, pilot. Pad is clear."), false},
    {"speech/speech_5.ogg", N_("Pod secured. Ready for the next one."), false},
    {"speech/speech_6.ogg", N_("Elevator cycle complete. Good work."), false},
    {"speech/speech_7.ogg", N_("Another pod home. Keep them coming."), false},
    {"speech/speech_8.ogg", N_("Smooth landing. The colony thanks you."), false},
    {"speech/speech_9.ogg", N_("Confirmed, pod is in the hangar."), false},
    {"speech/speech_10.ogg", N_("Textbook landing. Pad is clear."), false},
    {"speech/speech_11.ogg", N_("Colonists disembarking. Well done."), false},
    {"speech/speech-crashed_1.ogg", N_("We lost the pod!"), false},
    {"speech/speech-crashed_2.ogg", N_("Pod down, pod down!"), false},
    {"speech/speech-crashed_3.ogg", N_("Contact lost. No survivors."), false},
    {"speech/speech-crashed_4.ogg", N_("Too fast! Watch your descent."), false},
    {"speech/speech-skill_1.ogg", N_("Great work, supplies secured."), false},
    {"speech/speech-skill_2.ogg", N_("Nice catch!"), false},
    {"speech/speech-skill_3.ogg", N_("Another one! Keep it up."), false},
    {"speech/speech-skill_4.ogg", N_("Bonus! That's how it's done."), false},
    {"speech/speech-hit_1.ogg", N_("Station hit! Taking damage!"), false},
    {"speech/speech-hit_2.ogg", N_("Impact on the hull!"), false},
    {"speech/speech-hit_3.ogg", N_("Meteor strike! Damage control!"), false},
    {"speech/speech-flightTime_1.ogg", N_("Pod, you've been up too long. Bring it down."), false},
    {"speech/speech-flightTime_2.ogg", N_("Watch your air, pod. Land now."), false},
    {"speech/speech-flightTime_3.ogg", N_("Control to pod, what's the holdup? Set it down."), false},
    {"speech/shield_on.ogg", N_("Shield power restored. Dome is online."), true},
    {"speech/shield_off.ogg", N_("Warning! Shield power depleted. Dome offline."), true},
}};

// The splash jingle speaks the game's name.
inline constexpr RadioLine logoLine{"LogoSignon.ogg", "Ovix", false};

// The words of a clip, or an empty text for a file that speaks none.
constexpr std::string_view spokenWords(std::string_view file)
{
    if (file == logoLine.file) {
        return logoLine.text;
    }
    for (const RadioLine& line : radioLines) {
        if (file == line.file) {
            return line.text;
        }
    }
    return {};
}
