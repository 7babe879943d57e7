// Sound files and reusable playback channels. When no audio device opens, every operation still behaves
// (channels report playing, paused and stopped) and nothing is heard.
#pragma once

#include <memory>
#include <string>

class SoundData;
class ChannelData;
using Sound = std::shared_ptr<SoundData>;
using Channel = std::shared_ptr<ChannelData>;

// Opens the audio device; false (and a silent game) when none is available. The browser opens it soon
// instead (openAudioSoon) and answers true: the page's first frame is not held up by making its audio
// context, and the browser keeps sound off until the player's first key or click anyway.
bool openAudio();
// Asks for the audio device at the next updateAudio, once the frame being made has been shown. Until then the
// game is silent: sounds loaded and channels played meanwhile run in the model, and are heard from then on
// (a sound that was playing starts from its beginning).
void openAudioSoon();
void closeAudio();
bool audioIsSilent();

// Ogg Vorbis file; loop true repeats it until stopped. Long files are streamed. Returns null and fills
// lastLoadError() when the file is missing or cannot be decoded.
Sound loadSoundFile(const std::string& path, bool loop);
// A sound of that length that plays silence; it behaves on a channel exactly as a loaded one does.
Sound createSilentSound(double seconds, bool loop);
// Length of the sound in seconds.
double soundLength(const Sound& sound);

Channel reserveChannel();
// Stops what the channel plays and starts the sound from its beginning, unpaused.
void playOnChannel(const Sound& sound, const Channel& channel);
void stopChannel(const Channel& channel);
// A paused channel keeps its sound and position.
void pauseChannel(const Channel& channel, bool paused);
void setChannelVolume(const Channel& channel, float v);
void setChannelPan(const Channel& channel, float p);
void setChannelRate(const Channel& channel, float r);
// True only while a sound plays on the channel and the channel is not paused.
bool channelPlaying(const Channel& channel);
float channelVolume(const Channel& channel);
float channelPan(const Channel& channel);
bool channelPaused(const Channel& channel);

// Advances streaming and the silent device's clocks; called once per presented frame by the display.
void updateAudio();
