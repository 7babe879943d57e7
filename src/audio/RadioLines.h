// The words of every spoken clip, by file. The data generator speaks them and the game shows them as
// subtitles, so what is heard and what is read always match. Data only: included by tools/assetgen too.
#pragma once

#include <array>
#include <string_view>

struct RadioLine {
    // Relative to the data directory.
    const char* file;
    const char* text;
    // The station computer: a different voice and a lighter radio effect.
    bool computer;
};

// The radio: the traffic controller's comments and the station computer's announcements.
inline constexpr std::array<RadioLine, 27> radioLines{{
    {"speech/speech_1.ogg", "Pod docked. Welcome home.", false},
    {"speech/speech_2.ogg", "Docking complete. Colonists are safe.", false},
    {"speech/speech_3.ogg", "Lift is down. Ten more aboard.", false},
    {"speech/speech_4.ogg", "Nice touchdown, pilot. Pad is clear.", false},
    {"speech/speech_5.ogg", "Pod secured. Ready for the next one.", false},
    {"speech/speech_6.ogg", "Elevator cycle complete. Good work.", false},
    {"speech/speech_7.ogg", "Another pod home. Keep them coming.", false},
    {"speech/speech_8.ogg", "Smooth landing. The colony thanks you.", false},
    {"speech/speech_9.ogg", "Confirmed, pod is in the hangar.", false},
    {"speech/speech_10.ogg", "Textbook landing. Pad is clear.", false},
    {"speech/speech_11.ogg", "Colonists disembarking. Well done.", false},
    {"speech/speech-crashed_1.ogg", "We lost the pod!", false},
    {"speech/speech-crashed_2.ogg", "Pod down, pod down!", false},
    {"speech/speech-crashed_3.ogg", "Contact lost. No survivors.", false},
    {"speech/speech-crashed_4.ogg", "Too fast! Watch your descent.", false},
    {"speech/speech-skill_1.ogg", "Great work, supplies secured.", false},
    {"speech/speech-skill_2.ogg", "Nice catch!", false},
    {"speech/speech-skill_3.ogg", "Another one! Keep it up.", false},
    {"speech/speech-skill_4.ogg", "Bonus! That's how it's done.", false},
    {"speech/speech-hit_1.ogg", "Station hit! Taking damage!", false},
    {"speech/speech-hit_2.ogg", "Impact on the hull!", false},
    {"speech/speech-hit_3.ogg", "Meteor strike! Damage control!", false},
    {"speech/speech-flightTime_1.ogg", "Pod, you've been up too long. Bring it down.", false},
    {"speech/speech-flightTime_2.ogg", "Watch your air, pod. Land now.", false},
    {"speech/speech-flightTime_3.ogg", "Control to pod, what's the holdup? Set it down.", false},
    {"speech/shield_on.ogg", "Shield power restored. Dome is online.", true},
    {"speech/shield_off.ogg", "Warning! Shield power depleted. Dome offline.", true},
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
