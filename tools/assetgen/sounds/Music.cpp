#include "sounds/Music.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "core/AssetCatalogue.h"
#include "sounds/Sequencer.h"
#include "sounds/Synth.h"

namespace synth {

namespace {

// Beats in a bar. Bar numbers are multiplied by this to get the beat positions that Song::add
// takes.
constexpr double kBar = 4.0;

// Tones and bass are MIDI note numbers. Some tracks index up to the fourth tone directly, so
// chords used there need four.
struct Chord {
    std::vector<int> tones;  // A mid-register voicing for pads.
    int bass = 36;
};

using Rhythm = std::vector<std::pair<double, double>>;  // (start beat, length) inside one bar.

// Pitch classes of the scales the tracks use.
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};

// Moves a scale to another tonic, given in semitones above C: kMinor with key 2 gives 2, 4, 5, 7,
// 9, 10, 0, which is D minor. The result need not be sorted, since inClasses searches the whole
// list. The key must not be negative, or the remainder could be too.
std::vector<int> shifted(const std::vector<int>& scale, int key)
{
    std::vector<int> out;
    for (const int pc : scale) {
        out.push_back((pc + key) % 12);
    }
    return out;
}

bool inClasses(int midi, const std::vector<int>& classes)
{
    // The double remainder keeps negative numbers in 0..11: -1 becomes 11.
    return std::find(classes.begin(), classes.end(), ((midi % 12) + 12) % 12) != classes.end();
}

// Finds the allowed note closest to the target, within low and high inclusive. It searches outward
// and tries the lower candidate first, so a tie goes down: target 61 with classes 0 and 2 gives 60
// if the range permits.
int nearestIn(int target, const std::vector<int>& classes, int low, int high)
{
    for (int distance = 0; distance < 12; ++distance) {
        for (const int candidate : {target - distance, target + distance}) {
            if (candidate >= low && candidate <= high && inClasses(candidate, classes)) {
                return candidate;
            }
        }
    }
    // Reached when no allowed note lies within 11 semitones of the target. The note then stays in
    // range but may be outside the given classes.
    return std::clamp(target, low, high);
}

// Reduces the chord to pitch classes so that its notes can be matched in any octave. Duplicates
// such as 60 and 72 both give 0, which does no harm in a membership test.
std::vector<int> chordClasses(const Chord& chord)
{
    std::vector<int> out;
    for (const int tone : chord.tones) {
        out.push_back(tone % 12);
    }
    return out;
}

// A singable line: mostly steps, chord tones on the strong beats, each phrase's second half echoing the
// rhythm of its first half. Returns nothing; the notes go straight into the song.
struct MelodyStyle {
    // Pitch classes already moved to the track's key, as returned by shifted.
    std::vector<int> scale;
    // Inclusive MIDI limits of the line; their midpoint is also where it starts and what it leans
    // back to.
    int low = 64;
    int high = 79;
    // Must not be empty, because a pattern is picked for each bar.
    std::vector<Rhythm> rhythms;
    Instrument instrument = Instrument::Lead;
    float velocity = 1.0f;
    float pan = 0.0f;
    float send = 0.3f;
};

// Walks randomly from note to note and snaps each step to the chord or the scale. The chord list
// wraps around if the melody runs past its end, so it must not be empty. Phrases are four bars
// long, counted from firstBar.
void addMelody(Song& song, const std::vector<Chord>& bars, int firstBar, int barCount, const MelodyStyle& style,
               std::uint64_t seed)
{
    // One generator picks both rhythms and steps, so one more or one fewer draw changes the notes
    // that follow.
    Rng rng(seed);
    int current = (style.low + style.high) / 2;
    std::vector<std::size_t> chosen;
    for (int b = 0; b < barCount; ++b) {
        std::size_t pick = static_cast<std::size_t>(rng.uniform() * static_cast<float>(style.rhythms.size()));
        // Bars 3 and 4 of a phrase reuse the rhythms of bars 1 and 2. The random draw above is
        // made anyway, so the sequence advances equally in both halves.
        if (b % 4 >= 2) {
            pick = chosen[static_cast<std::size_t>(b - 2)];
        }
        chosen.push_back(pick);
        const Chord& chord = bars[static_cast<std::size_t>(firstBar + b) % bars.size()];
        const Rhythm& rhythm = style.rhythms[pick];
        for (std::size_t n = 0; n < rhythm.size(); ++n) {
            const double beat = rhythm[n].first;
            static const int kSteps[] = {-4, -2, -2, -1, -1, 0, 1, 1, 2, 2, 3, 5};
            // Repeated entries act as weights: eight of the twelve are moves of one or two
            // semitones, while leaps of 3, 4 or 5 appear once each.
            int target = current + kSteps[static_cast<int>(rng.uniform() * 12.0f)];
            // Lean back toward the middle of the range so the line does not wander off.
            target += (style.low + style.high) / 2 > current ? 1 : -1;
            // Beats 0 and 2 are strong. The exact comparison works because the patterns start
            // notes on multiples of 0.5, which a double stores exactly.
            const bool strong = std::fmod(beat, 2.0) == 0.0;
            const bool phraseEnd = b % 4 == 3 && n + 1 == rhythm.size();
            const std::vector<int> classes = strong || phraseEnd ? chordClasses(chord) : style.scale;
            // The snapped note becomes the start of the next step. In the menu track the line
            // begins at 69; a step of +2 gives 71, the lean makes it 70, and the nearest tone of
            // the chord in bar 8 is 69 again.
            current = nearestIn(target, classes, style.low, style.high);
            // Notes last 95 percent of their written length, which leaves a small gap so that
            // repeated pitches are heard apart.
            song.add((firstBar + b) * kBar + beat, rhythm[n].second * 0.95, current, style.velocity, style.instrument,
                     style.pan, style.send);
        }
    }
}

// Pads: each chord tone twice, detuned differently and spread left and right.
void addPad(Song& song, const Chord& chord, double beat, double beats, float velocity)
{
    // Counts the chord's tones. It widens the spread from 0.35 to 0.45 to 0.55 and then starts
    // over, and gives the left and right copies of a tone different variants.
    int variant = 0;
    for (const int tone : chord.tones) {
        const float spread = 0.35f + 0.1f * static_cast<float>(variant % 3);
        song.add(beat, beats, tone, velocity, Instrument::Pad, -spread, 0.0f, variant);
        song.add(beat, beats, tone, velocity, Instrument::Pad, spread, 0.0f, variant + 1);
        ++variant;
    }
}

// An arpeggio over the chord's tones an octave up, `step` beats apart.
void addArp(Song& song, const Chord& chord, double beat, double beats, double step, int octave, float velocity,
            Instrument instrument, float send)
{
    static const int kPattern[] = {0, 1, 2, 3, 2, 1, 3, 2};
    // Rounded, because a division of doubles could land just under the whole number: 4 beats in
    // steps of 0.25 give 16 notes.
    const int count = static_cast<int>(beats / step + 0.5);
    for (int i = 0; i < count; ++i) {
        // The remainder lets the pattern work with chords of fewer than four tones, though not
        // with an empty one. With 50, 57, 60, 64 and octave 1 it plays 62, 69, 72, 76, 72, 69, 76,
        // 72.
        const int tone = chord.tones[static_cast<std::size_t>(kPattern[i % 8]) % chord.tones.size()] + 12 * octave;
        const float pan = (i % 2 == 0) ? -0.35f : 0.35f;
        const float accent = i % 4 == 0 ? 1.0f : 0.75f;
        song.add(beat + i * step, step * 0.8, tone, velocity * accent, instrument, pan, send);
    }
}

std::vector<float> makeMenuMusic()
{
    // Calm and a little mysterious: D minor with open, coloured chords, slow bells and a gentle lead.
    Song song;
    song.bpm = 70.0;
    // 96 beats at 70 bpm make a loop of about 82 seconds.
    song.lengthBeats = 24 * kBar;
    song.reverbWet = 1.3f;
    song.roomSize = 0.85f;
    song.echoBeats = 1.5;
    song.echoFeedback = 0.45f;
    song.rms = 0.14f;
    const std::vector<Chord> cycle = {
        {{50, 57, 60, 64}, 38}, {{46, 53, 57, 64}, 34}, {{53, 57, 60, 64}, 41}, {{45, 52, 55, 60}, 33},
        {{43, 50, 53, 57}, 31}, {{46, 53, 57, 62}, 34}, {{45, 52, 57, 62}, 33}, {{45, 52, 55, 61}, 33},
    };
    std::vector<Chord> bars;
    for (int bar = 0; bar < 24; ++bar) {
        // Two bars per chord; the last eight bars return to the first half of the cycle and lead home.
        bars.push_back(cycle[static_cast<std::size_t>((bar / 2) % 8)]);
    }
    Rng rng(1001);
    for (int bar = 0; bar < 24; ++bar) {
        const Chord& chord = bars[static_cast<std::size_t>(bar)];
        const double start = bar * kBar;
        // A chord lasts two bars, so its pad is struck once, on the first, and held almost until
        // the next chord.
        if (bar % 2 == 0) {
            addPad(song, chord, start, 2 * kBar - 0.2, 0.9f);
        }
        song.add(start, 3.5, chord.bass, 0.8f, Instrument::Bass);
        // In the second bar of a chord the bass moves up a fifth halfway through, which keeps the
        // long harmony from standing still.
        if (bar % 2 == 1) {
            song.add(start + 2.0, 1.8, chord.bass + 7, 0.5f, Instrument::Bass);
        }
        // Sparse bells, a few per bar, always from the chord.
        for (const double beat : {0.0, 1.5, 2.5, 3.0}) {
            // A beat that fails this test skips the draws for tone, loudness and position.
            // Changing the threshold therefore changes the later bells too.
            if (rng.uniform() < 0.55f) {
                // The remainder keeps the index in range even if the product comes out as exactly
                // 4.
                const int tone = chord.tones[static_cast<std::size_t>(rng.uniform() * 4.0f) % 4] + 12;
                song.add(start + beat, 1.0, tone, 0.5f + 0.3f * rng.uniform(), Instrument::Bell, rng.bipolar() * 0.6f,
                         0.5f);
            }
        }
        // The arpeggio joins for the last eight bars, so the loop is at its fullest before it
        // falls back to pad, bass and bells.
        if (bar >= 16) {
            addArp(song, chord, start, kBar, 0.5, 1, 0.35f, Instrument::Pluck, 0.5f);
        }
    }
    MelodyStyle style;
    style.scale = shifted(kMinor, 2);
    style.low = 62;
    style.high = 77;
    style.rhythms = {
        {{0.0, 2.0}, {2.0, 2.0}},
        {{0.0, 3.0}, {3.0, 1.0}},
        {{0.0, 1.5}, {1.5, 0.5}, {2.0, 2.0}},
        {{0.0, 4.0}},
        {{0.0, 1.0}, {1.0, 1.0}, {2.0, 2.0}},
    };
    style.velocity = 0.8f;
    style.send = 0.35f;
    // The first eight bars have no melody; the line enters at bar 8 and its four phrases end with
    // the loop.
    addMelody(song, bars, 8, 16, style, 1002);
    return renderSong(song);
}

std::vector<float> makeGameMusic()
{
    // Ambient electronic with a steady, soft pulse: A minor, 104 bpm, seven eight-bar sections.
    Song song;
    song.bpm = 104.0;
    // 224 beats at 104 bpm make a loop of about 129 seconds.
    song.lengthBeats = 56 * kBar;
    song.reverbWet = 0.9f;
    song.roomSize = 0.75f;
    song.echoBeats = 0.75;
    song.echoFeedback = 0.4f;
    song.rms = 0.15f;
    // Four chords of two bars each fill eight bars, so every section starts on the first chord.
    const std::vector<Chord> cycle = {
        {{57, 60, 64, 67}, 33}, {{53, 57, 60, 64}, 29}, {{50, 57, 60, 65}, 38}, {{52, 55, 59, 64}, 40},
    };
    std::vector<Chord> bars;
    for (int bar = 0; bar < 56; ++bar) {
        bars.push_back(cycle[static_cast<std::size_t>((bar / 2) % 4)]);
    }
    for (int bar = 0; bar < 56; ++bar) {
        // Sections 0 and 6 are sparse, which makes the loop's end match its beginning. Sections 1
        // and 2 add full drums and arpeggio, 3 drops the drums for a held bass and bells, and 4
        // and 5 bring the drums back with a snare.
        const int section = bar / 8;
        const Chord& chord = bars[static_cast<std::size_t>(bar)];
        const double start = bar * kBar;
        if (bar % 2 == 0) {
            addPad(song, chord, start, 2 * kBar - 0.2, section == 3 ? 1.0f : 0.75f);
        }
        const bool drums = section != 3;
        const bool fullDrums = section == 1 || section == 2 || section == 4 || section == 5;
        // Eighth-note bass pulse on the root, octave jump on the off-beats of the second half.
        if (section != 3) {
            for (int e = 0; e < 8; ++e) {
                const int tone = chord.bass + ((e == 5 || e == 7) ? 12 : 0);
                song.add(start + e * 0.5, 0.4, tone, e % 2 == 0 ? 0.85f : 0.6f, Instrument::Bass);
            }
        } else {
            song.add(start, 3.8, chord.bass, 0.7f, Instrument::Bass);
        }
        if (drums) {
            for (int beat = 0; beat < 4; ++beat) {
                // Sparse sections keep the kick on beats 0 and 2 only, while the off-beat hat
                // below goes on in either case.
                if (fullDrums || beat % 2 == 0) {
                    song.add(start + beat, 0.25, 36, beat % 2 == 0 ? 1.0f : 0.7f, Instrument::Kick);
                }
                song.add(start + beat + 0.5, 0.1, 0, 0.9f, Instrument::Hat, 0.3f);
                if (fullDrums) {
                    song.add(start + beat + 0.25, 0.1, 0, 0.35f, Instrument::Hat, -0.3f);
                    song.add(start + beat + 0.75, 0.1, 0, 0.35f, Instrument::Hat, -0.3f);
                }
            }
            if (section == 4 || section == 5) {
                song.add(start + 1.0, 0.2, 0, 0.7f, Instrument::Snare, 0.1f, 0.2f);
                song.add(start + 3.0, 0.2, 0, 0.7f, Instrument::Snare, 0.1f, 0.2f);
            }
        }
        if (section >= 1 && section <= 5) {
            // Section 5 doubles the arpeggio to sixteenth notes, the busiest point before the
            // track thins out again.
            const double step = section == 5 ? 0.25 : 0.5;
            addArp(song, chord, start, kBar, step, 1, section == 3 ? 0.55f : 0.4f, Instrument::Pluck, 0.55f);
        }
        if (section == 3 && bar % 2 == 0) {
            song.add(start, 2.0, chord.tones[3] + 12, 0.6f, Instrument::Bell, 0.4f, 0.5f);
            // Beat 4 from here is the start of the next bar, which still has the same chord
            // because chords change on even bars.
            song.add(start + 4.0, 2.0, chord.tones[1] + 12, 0.5f, Instrument::Bell, -0.4f, 0.5f);
        }
    }
    MelodyStyle style;
    style.scale = shifted(kMinor, 9);
    style.low = 64;
    style.high = 79;
    style.rhythms = {
        {{0.0, 1.5}, {1.5, 2.5}},
        {{0.0, 1.0}, {1.0, 0.5}, {1.5, 2.5}},
        {{0.0, 3.0}},
        {{0.5, 1.0}, {1.5, 0.5}, {2.0, 2.0}},
        {{0.0, 2.0}, {2.0, 1.0}, {3.0, 1.0}},
    };
    style.velocity = 0.55f;
    style.send = 0.45f;
    // The melody plays in sections 2 and 4. Different seeds give the two passes different tunes
    // over the same chords.
    addMelody(song, bars, 16, 8, style, 2002);
    addMelody(song, bars, 32, 8, style, 2003);
    return renderSong(song);
}

std::vector<float> makeSectionWin()
{
    // A bright fanfare in C major that loops while the player reads the result.
    Song song;
    song.bpm = 120.0;
    // 24 beats at 120 bpm, a loop of 12 seconds.
    song.lengthBeats = 6 * kBar;
    song.reverbWet = 0.8f;
    song.roomSize = 0.7f;
    song.rms = 0.12f;
    const std::vector<Chord> bars = {
        {{60, 64, 67, 72}, 36}, {{57, 64, 69, 72}, 33}, {{57, 60, 65, 69}, 41},
        {{55, 62, 67, 71}, 43}, {{60, 64, 67, 72}, 40}, {{55, 62, 65, 71}, 43},
    };
    for (int bar = 0; bar < 6; ++bar) {
        const Chord& chord = bars[static_cast<std::size_t>(bar)];
        const double start = bar * kBar;
        // Brass stabs: long, short, short, long.
        for (const auto& [beat, length] : {std::pair{0.0, 1.4}, std::pair{1.5, 0.4}, std::pair{2.0, 0.9},
                                           std::pair{3.0, 0.9}}) {
            for (const int tone : chord.tones) {
                // Odd and even note numbers go to opposite sides, which spreads the chord without
                // a separate pan table.
                song.add(start + beat, length, tone, beat == 0.0 ? 0.9f : 0.65f, Instrument::Brass,
                         tone % 2 == 0 ? -0.3f : 0.3f);
            }
        }
        addPad(song, chord, start, kBar - 0.1, 0.6f);
        song.add(start, 1.8, chord.bass, 0.9f, Instrument::Bass);
        song.add(start + 2.0, 1.8, chord.bass + 7, 0.7f, Instrument::Bass);
        // The offsets add up to one octave above the bass, so 36 is played as 48, and the stroke
        // on beat 2 is a fifth higher at 55.
        song.add(start, 1.0, chord.bass - 12 + 24, 0.9f, Instrument::Timpani);
        song.add(start + 2.0, 1.0, chord.bass - 12 + 24 + 7, 0.6f, Instrument::Timpani);
        song.add(start + 1.0, 0.2, 0, 0.6f, Instrument::Snare);
        song.add(start + 3.0, 0.2, 0, 0.6f, Instrument::Snare);
        addArp(song, chord, start, kBar, 0.25, 1, 0.25f, Instrument::Bell, 0.2f);
    }
    // The fanfare tune, doubled by lead and brass.
    const double tune[][3] = {
        {0.0, 0.5, 67}, {0.5, 0.5, 72}, {1.0, 0.5, 76}, {1.5, 2.0, 79},
        {4.0, 1.0, 81}, {5.0, 0.5, 79}, {5.5, 0.5, 77}, {6.0, 2.0, 76},
        {8.0, 0.5, 77}, {8.5, 0.5, 81}, {9.0, 2.0, 84}, {11.0, 1.0, 81},
        {12.0, 1.5, 79}, {13.5, 0.5, 77}, {14.0, 1.0, 76}, {15.0, 1.0, 74},
        {16.0, 1.0, 76}, {17.0, 1.0, 79}, {18.0, 2.0, 84},
        {20.0, 1.5, 83}, {21.5, 0.5, 81}, {22.0, 1.0, 79}, {23.0, 1.0, 74},
    };
    // Rows hold start beat, length and MIDI note, with beats counted from the start of the song.
    // The last note ends at beat 24, exactly where the loop does.
    for (const auto& note : tune) {
        song.add(note[0], note[1] * 0.95, note[2], 1.0f, Instrument::Lead, 0.0f, 0.15f);
        // The brass doubles the tune an octave lower, under the lead.
        song.add(note[0], note[1] * 0.95, note[2] - 12, 0.8f, Instrument::Brass, 0.0f, 0.0f);
    }
    return renderSong(song);
}

std::vector<float> makeFinalWin()
{
    // The triumphant full theme: D major anthem with drums, brass and the lead over it.
    Song song;
    song.bpm = 108.0;
    song.lengthBeats = 20 * kBar;
    song.reverbWet = 0.9f;
    song.roomSize = 0.78f;
    song.echoBeats = 0.75;
    song.rms = 0.13f;
    const Chord d = {{62, 66, 69, 74}, 38};
    const Chord a = {{61, 64, 69, 73}, 33};
    const Chord bm = {{59, 62, 66, 71}, 35};
    const Chord g = {{59, 62, 67, 71}, 31};
    const Chord fsm = {{61, 66, 69, 73}, 42};
    const Chord em = {{59, 64, 67, 71}, 40};
    const Chord asus = {{62, 64, 69, 74}, 33};
    // One chord per bar. The loop below reads 20 entries without wrapping, so the list must keep
    // that length. It ends on the A chord, which pulls back to the D of the first bar.
    const std::vector<Chord> bars = {d, a, bm, g, d, g, asus, a, d, fsm, g, d, bm, em, asus, a, g, a, d, a};
    for (int bar = 0; bar < 20; ++bar) {
        const Chord& chord = bars[static_cast<std::size_t>(bar)];
        const double start = bar * kBar;
        addPad(song, chord, start, kBar - 0.1, 0.7f);
        for (int e = 0; e < 4; ++e) {
            song.add(start + e, 0.9, chord.bass + (e == 2 ? 12 : 0), e == 0 ? 0.95f : 0.7f, Instrument::Bass);
        }
        for (int beat = 0; beat < 4; ++beat) {
            song.add(start + beat, 0.25, 36, beat % 2 == 0 ? 1.0f : 0.6f, Instrument::Kick);
            song.add(start + beat + 0.5, 0.1, 0, 0.8f, Instrument::Hat, 0.3f);
            if (beat % 2 == 1) {
                song.add(start + beat, 0.2, 0, 0.8f, Instrument::Snare, 0.0f, 0.15f);
            }
        }
        for (const int tone : chord.tones) {
            // The brass sits an octave below the pad. The second stab swaps sides, so the chord
            // seems to answer itself.
            song.add(start, 1.4, tone - 12, 0.6f, Instrument::Brass, tone % 2 == 0 ? -0.4f : 0.4f);
            song.add(start + 2.5, 1.4, tone - 12, 0.45f, Instrument::Brass, tone % 2 == 0 ? 0.4f : -0.4f);
        }
        if (bar % 4 == 0) {
            song.add(start, 1.0, chord.bass + 12, 0.9f, Instrument::Timpani);
        }
        addArp(song, chord, start, kBar, 0.5, 1, 0.22f, Instrument::Pluck, 0.4f);
    }
    MelodyStyle style;
    style.scale = shifted(kMajor, 2);
    style.low = 66;
    style.high = 81;
    style.rhythms = {
        {{0.0, 1.5}, {1.5, 0.5}, {2.0, 2.0}},
        {{0.0, 1.0}, {1.0, 1.0}, {2.0, 1.0}, {3.0, 1.0}},
        {{0.0, 3.0}, {3.0, 1.0}},
        {{0.0, 2.0}, {2.0, 1.5}, {3.5, 0.5}},
    };
    style.velocity = 1.0f;
    style.send = 0.25f;
    // The generated line stops after bar 15, which leaves bars 16 to 19 free for the written notes
    // below.
    addMelody(song, bars, 0, 16, style, 3001);
    // The last four bars sing a held cadence that leads back to the top.
    song.add(16 * kBar, 4.0, 74, 1.0f, Instrument::Lead, 0.0f, 0.25f);
    // This note and those after it are tones of the chord in their bar: 76 and 73 over A, 74 over
    // D, then 73 and 69 over A.
    song.add(17 * kBar, 2.0, 76, 1.0f, Instrument::Lead, 0.0f, 0.25f);
    song.add(17 * kBar + 2.0, 2.0, 73, 1.0f, Instrument::Lead, 0.0f, 0.25f);
    song.add(18 * kBar, 4.0, 74, 1.0f, Instrument::Lead, 0.0f, 0.25f);
    song.add(19 * kBar, 2.0, 73, 0.9f, Instrument::Lead, 0.0f, 0.25f);
    song.add(19 * kBar + 2.0, 2.0, 69, 0.9f, Instrument::Lead, 0.0f, 0.25f);
    return renderSong(song);
}

std::vector<float> makeLoserMusic()
{
    // Sombre and slow: C minor, a descending line over falling chords, then silence.
    Song song;
    song.bpm = 60.0;
    // At 60 bpm a beat lasts one second, so the positions below can be read as seconds.
    song.lengthBeats = 16.0;
    // This track ends instead of repeating, so it asks for a tail in which the last notes can ring
    // out.
    song.loop = false;
    song.tailSeconds = 2.0;
    song.reverbWet = 1.4f;
    song.roomSize = 0.88f;
    song.rms = 0.11f;
    const Chord cm = {{55, 60, 63, 67}, 36};
    const Chord ab = {{56, 60, 63, 68}, 32};
    const Chord fm = {{53, 56, 60, 65}, 29};
    const Chord gs = {{55, 59, 62, 65}, 31};
    // Chords are placed by hand, because the third bar changes chord halfway. Each pad stops 0.1
    // beat before the next one starts.
    addPad(song, cm, 0.0, 3.9, 0.8f);
    addPad(song, ab, 4.0, 3.9, 0.8f);
    addPad(song, fm, 8.0, 1.9, 0.8f);
    addPad(song, gs, 10.0, 1.9, 0.8f);
    addPad(song, cm, 12.0, 2.5, 0.7f);
    song.add(0.0, 3.8, 36, 0.8f, Instrument::Bass);
    song.add(4.0, 3.8, 32, 0.8f, Instrument::Bass);
    song.add(8.0, 1.8, 29, 0.8f, Instrument::Bass);
    song.add(10.0, 1.8, 31, 0.8f, Instrument::Bass);
    // The last bass note drops an octave below the chord's own bass of 36 for a heavier ending.
    song.add(12.0, 2.5, 24, 0.9f, Instrument::Bass);
    const double line[][3] = {
        {0.0, 2.0, 79}, {2.0, 1.0, 77}, {3.0, 1.0, 75},  {4.0, 2.0, 75}, {6.0, 1.0, 74}, {7.0, 1.0, 72},
        {8.0, 1.5, 72}, {9.5, 0.5, 70}, {10.0, 1.0, 68}, {11.0, 1.0, 67}, {12.0, 2.5, 60},
    };
    for (const auto& note : line) {
        // The table is written an octave higher than it sounds: 79 is played as 67, and the
        // closing 60 as 48, the same note as the bell at beat 12.
        song.add(note[0], note[1] * 0.95, note[2] - 12, 0.9f, Instrument::Lead, 0.0f, 0.3f);
    }
    song.add(12.0, 1.0, 48, 0.5f, Instrument::Bell, -0.3f, 0.4f);
    song.add(12.0, 1.0, 36, 0.7f, Instrument::Timpani);
    return renderSong(song);
}

}  // namespace

const std::vector<MusicRecipe>& musicRecipes()
{
    static const std::vector<MusicRecipe> recipes = {
        {catalogue::sndMenuMusic.file, makeMenuMusic},
        {catalogue::sndMusic.file, makeGameMusic},
        {catalogue::sndSectionWin.file, makeSectionWin},
        {"finalWin.ogg", makeFinalWin}, {"loserMusic.ogg", makeLoserMusic},
    };
    return recipes;
}

// The voice must be mono at kRate, because its samples are added one for one. The result is mono,
// and its length is set by the music, not by the voice.
std::vector<float> makeLogoSignon(const std::vector<float>& voice)
{
    // A rising bell chime over a swelling A major pad; the name is spoken as the chime settles.
    Song song;
    song.bpm = 120.0;
    song.lengthBeats = 6.0;
    song.loop = false;
    song.tailSeconds = 0.6;
    song.reverbWet = 1.1f;
    song.roomSize = 0.8f;
    song.echoBeats = 0.5;
    song.rms = 0.2f;
    // Rows are start beat and MIDI note. At 120 bpm a beat is half a second, so the fifth bell
    // strikes at 0.5 s.
    const double chime[][2] = {{0.0, 81}, {0.25, 88}, {0.5, 93}, {0.75, 97}, {1.0, 100}};
    for (const auto& note : chime) {
        song.add(note[0], 1.5, note[1], 0.9f, Instrument::Bell, 0.0f, 0.4f);
    }
    const Chord a = {{57, 64, 69, 73}, 33};
    addPad(song, a, 0.0, 5.0, 1.0f);
    song.add(0.0, 5.0, 33, 0.6f, Instrument::Bass);
    song.add(2.0, 1.0, 45, 0.6f, Instrument::Timpani);
    const std::vector<float> stereo = renderSong(song);
    std::vector<float> mono(stereo.size() / 2, 0.0f);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        // The song's samples alternate left and right; averaging the pair cannot exceed the louder
        // of the two.
        mono[i] = 0.5f * (stereo[2 * i] + stereo[2 * i + 1]);
    }
    // The voice enters just after the fifth bell, well above the music.
    normalizePeak(mono, 0.45f);
    const std::size_t voiceStart = static_cast<std::size_t>(0.95 * kRate);
    float voicePeak = 0.0f;
    for (const float s : voice) {
        voicePeak = std::max(voicePeak, std::fabs(s));
    }
    // An empty or silent voice has a peak of zero; the gain is then zero, which avoids the
    // division and leaves just the chime.
    const float voiceGain = voicePeak > 0.0f ? 0.85f / voicePeak : 0.0f;
    // A voice longer than the remaining music is cut off at the end of the buffer.
    for (std::size_t i = 0; i < voice.size() && voiceStart + i < mono.size(); ++i) {
        mono[voiceStart + i] += voice[i] * voiceGain;
    }
    // Music at 0.45 and voice at 0.85 can add up to 1.3, so the level has to be set again after
    // mixing.
    normalizeRms(mono, 0.2f, 0.85f);
    return mono;
}

}  // namespace synth
