// Sounds and channels over OpenAL Soft.
//
// Whether a channel is playing, paused or stopped is decided by our own model, advanced by updateAudio()
// once per presented frame by 1/60 s times the channel's rate: the game asks channelPlaying() in its
// logic, and the answer must be the same with or without a sound card, in real time or in a headless
// run as fast as the machine goes, live or replayed. The OpenAL source only mirrors the model.
#include "platform/Audio.h"

#include <AL/al.h>
#include <AL/alc.h>
#if __has_include(<AL/efx.h>)
#include <AL/efx.h>
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/AudioStream.h"
#include "platform/Backend.h"
#include "platform/Files.h"
#include "platform/PlatformInternal.h"
#include "platform/SoundDecoding.h"

namespace {

// Sounds at least this long (music) are streamed from their file instead of decoded whole.
constexpr double streamFromSeconds = 10.0;
constexpr std::size_t streamBufferCount = 4;
// A quarter of a second per buffer: a second of sound queued covers slow frames and loading pauses.
constexpr double streamBufferSeconds = 0.25;
constexpr double framesPerSecond = 60.0;
// Sums of 1/60 s steps miss the exact length by a rounding error; the sound still ends on its frame.
constexpr double lengthTolerance = 1e-9;
// Sounds that arrive after start-up (the browser's data behind the title), or were loaded before the device
// opened, are decoded ahead of their first use at most this many sample frames a frame, all of them together,
// so that none holds a frame up: a second of sound at the effects' rate. Opening a file counts as this many more.
constexpr long arrivedFramesPerFrame = 44100;
constexpr long openingCost = 4096;
// The game uses no effect slots; each of OpenAL's voices keeps send state for every slot it may feed, about
// 0.8 MB over all of them, so the context is made with none.
[[maybe_unused]] constexpr ALCint effectSends = 0;

ALCdevice* device = nullptr;
ALCcontext* context = nullptr;
// The device is to be opened at the next updateAudio (openAudioSoon).
bool deviceAsked = false;

bool deviceOpen()
{
    return context != nullptr;
}

}  // namespace

class SoundData {
public:
    SoundData() = default;
    SoundData(const SoundData&) = delete;
    SoundData& operator=(const SoundData&) = delete;
    ~SoundData() { releaseBuffer(); }

    void releaseBuffer()
    {
        if (buffer != 0 && deviceOpen()) {
            alDeleteBuffers(1, &buffer);
        }
        buffer = 0;
    }

    ALenum format() const { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

    std::string path;
    bool loop = false;
    double length = 0.0;
    int channels = 1;
    long rate = 0;
    // Streamed sounds are decoded by each channel that plays them; decoded ones share one buffer.
    bool streamed = false;
    // The file is still on its way (the browser fetches part of the data behind the title): the sound
    // plays silence, in the model exactly as it will when it is here, until it arrives.
    bool awaited = false;
    // The file is here, but it was loaded before the device opened: it is decoded a piece a frame, or whole
    // when it is played first.
    bool undecoded = false;
    // The file has arrived and is being decoded a piece a frame (see settleSome); null before and after.
    std::unique_ptr<SoundDecoding> decoding;
    ALuint buffer = 0;
};

class ChannelData {
public:
    ChannelData() = default;
    ChannelData(const ChannelData&) = delete;
    ChannelData& operator=(const ChannelData&) = delete;
    ~ChannelData() { releaseSource(); }

    void releaseSource()
    {
        if (source != 0 && deviceOpen()) {
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
            alDeleteSources(1, &source);
            if (streamBuffers[0] != 0) {
                alDeleteBuffers(static_cast<ALsizei>(streamBuffers.size()), streamBuffers.data());
            }
        }
        source = 0;
        streamBuffers.fill(0);
        stream.reset();
    }

    // The model.
    Sound sound;
    bool active = false;
    bool paused = false;
    double position = 0.0;
    float volume = 1.0f;
    float pan = 0.0f;
    float rate = 1.0f;

    // The mirror: 0 when silent.
    ALuint source = 0;
    // The sound started while its file was still on its way: the source starts once it is here.
    bool startWhenArrived = false;
    std::unique_ptr<AudioStream> stream;
    std::array<ALuint, streamBufferCount> streamBuffers{};
    std::vector<char> streamChunk;
};

namespace {

std::vector<std::weak_ptr<ChannelData>> channels;
std::vector<std::weak_ptr<SoundData>> sounds;

template <typename T>
void forEachLive(std::vector<std::weak_ptr<T>>& registry, auto&& action)
{
    std::erase_if(registry, [](const std::weak_ptr<T>& entry) { return entry.expired(); });
    for (const std::weak_ptr<T>& entry : registry) {
        if (const std::shared_ptr<T> live = entry.lock()) {
            action(*live);
        }
    }
}

// Only a mono source can be placed; it sits on a circle of radius 1 about the listener, so panning
// changes the balance and never the loudness.
void applyPan(ChannelData& channel)
{
    if (channel.source == 0) {
        return;
    }
    const bool mono = channel.sound && channel.sound->channels == 1;
    const float p = mono ? channel.pan : 0.0f;
    const float depth = mono ? -std::sqrt(1.0f - p * p) : 0.0f;
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(channel.source, AL_POSITION, p, 0.0f, depth);
}

// Decodes the next piece of a streamed sound into an AL buffer; false at the end of a sound that does
// not loop.
bool fillStreamBuffer(ChannelData& channel, ALuint buffer)
{
    const SoundData& sound = *channel.sound;
    const std::size_t got = channel.stream->read(channel.streamChunk.data(), channel.streamChunk.size(), sound.loop);
    if (got == 0) {
        return false;
    }
    alBufferData(buffer, sound.format(), channel.streamChunk.data(), static_cast<ALsizei>(got),
                 static_cast<ALsizei>(sound.rate));
    return alGetError() == AL_NO_ERROR;
}

void startStream(ChannelData& channel)
{
    const SoundData& sound = *channel.sound;
    channel.stream = std::make_unique<AudioStream>();
    std::string why;
    if (!channel.stream->open(sound.path, why)) {
        // The file was readable when loaded; if it went away since, the channel plays silence.
        channel.stream.reset();
        return;
    }
    if (channel.streamBuffers[0] == 0) {
        alGenBuffers(static_cast<ALsizei>(channel.streamBuffers.size()), channel.streamBuffers.data());
        if (alGetError() != AL_NO_ERROR) {
            channel.streamBuffers.fill(0);
            channel.stream.reset();
            return;
        }
    }
    const auto frameBytes = static_cast<std::size_t>(sound.channels) * 2;
    channel.streamChunk.resize(static_cast<std::size_t>(static_cast<double>(sound.rate) * streamBufferSeconds) *
                               frameBytes);
    alSourcei(channel.source, AL_LOOPING, AL_FALSE);
    for (const ALuint buffer : channel.streamBuffers) {
        if (!fillStreamBuffer(channel, buffer)) {
            break;
        }
        alSourceQueueBuffers(channel.source, 1, &buffer);
    }
}

void refillStream(ChannelData& channel)
{
    if (!channel.stream) {
        return;
    }
    ALint processed = 0;
    alGetSourcei(channel.source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(channel.source, 1, &buffer);
        if (fillStreamBuffer(channel, buffer)) {
            alSourceQueueBuffers(channel.source, 1, &buffer);
        }
    }
    // A queue that ran dry (a long load, a slow frame) while the model still plays starts again.
    ALint state = AL_STOPPED;
    alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
    ALint queued = 0;
    alGetSourcei(channel.source, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0 && !channel.paused) {
        alSourcePlay(channel.source);
    }
}

void silenceSource(ChannelData& channel)
{
    if (channel.source == 0) {
        return;
    }
    alSourceStop(channel.source);
    // Detaching unqueues every buffer of a stopped source, played or not.
    alSourcei(channel.source, AL_BUFFER, 0);
    channel.stream.reset();
}

// Asks settleSome for the whole of what is left.
constexpr long wholeSound = -1;

// Decodes up to `frames` more of a sound whose file has arrived since it was loaded, or that was loaded before
// the device opened (opening it first); once the whole sound is decoded its buffer is made and it is awaited
// no more. Returns the work done, in sample frames, opening included.
long settleSome(SoundData& sound, long frames)
{
    if (!deviceOpen() || sound.streamed) {
        // Only the length counts, known from the start; a stream opens its file when it plays.
        sound.decoding.reset();
        sound.awaited = false;
        sound.undecoded = false;
        return 0;
    }
    long work = 0;
    if (!sound.decoding) {
        sound.decoding = std::make_unique<SoundDecoding>();
        std::string why;
        if (!sound.decoding->open(sound.path, why)) {
            std::fprintf(stderr, "OVIX: %s: %s; it plays silence\n", sound.path.c_str(), why.c_str());
            sound.decoding.reset();
            sound.awaited = false;
            sound.undecoded = false;
            return openingCost;
        }
        work = openingCost;
    }
    SoundDecoding& decoding = *sound.decoding;
    const long before = decoding.decodedFrames();
    if (frames == wholeSound) {
        decoding.finish();
    } else {
        decoding.step(frames);
    }
    work += decoding.decodedFrames() - before;
    if (!decoding.done()) {
        return work;
    }
    const std::vector<char>& samples = decoding.samples();
    alGetError();
    alGenBuffers(1, &sound.buffer);
    alBufferData(sound.buffer, sound.format(), samples.data(), static_cast<ALsizei>(samples.size()),
                 static_cast<ALsizei>(sound.rate));
    if (samples.empty() || alGetError() != AL_NO_ERROR) {
        sound.releaseBuffer();
    }
    sound.decoding.reset();
    sound.awaited = false;
    sound.undecoded = false;
    return work;
}

// Makes a sound whose file has arrived since it was loaded, or that was loaded before the device opened,
// ready to play now, decoding what is left of it; false while its file is still on its way.
bool settle(SoundData& sound)
{
    if (sound.awaited && !allDataArrived()) {
        return false;
    }
    if (sound.awaited || sound.undecoded) {
        settleSome(sound, wholeSound);
    }
    return true;
}

// Gives a channel its source, set as the model says.
void makeSource(ChannelData& channel)
{
    alGetError();
    alGenSources(1, &channel.source);
    if (alGetError() != AL_NO_ERROR) {
        channel.source = 0;
        return;
    }
    alSourcef(channel.source, AL_GAIN, channel.volume);
    alSourcef(channel.source, AL_PITCH, channel.rate);
    applyPan(channel);
}

// Starts the source of a channel on its sound (the model has started it already).
void startSource(ChannelData& channel)
{
    const SoundData& sound = *channel.sound;
    applyPan(channel);
    if (sound.streamed) {
        startStream(channel);
    } else if (sound.buffer != 0) {
        alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(sound.buffer));
        alSourcei(channel.source, AL_LOOPING, sound.loop ? AL_TRUE : AL_FALSE);
    }
    alSourcePlay(channel.source);
    if (channel.paused) {
        alSourcePause(channel.source);
    }
}

void stopModel(ChannelData& channel)
{
    channel.startWhenArrived = false;
    channel.active = false;
    channel.paused = false;
    channel.position = 0.0;
    silenceSource(channel);
}

}  // namespace

namespace {

bool openDevice()
{
    device = alcOpenDevice(nullptr);
    if (device == nullptr) {
        std::fprintf(stderr, "OVIX: no audio device could be opened; the game runs without sound\n");
        return false;
    }
#ifdef ALC_MAX_AUXILIARY_SENDS
    const ALCint attributes[] = {ALC_MAX_AUXILIARY_SENDS, effectSends, 0};
#else
    // The browser's OpenAL has no effects, and refuses to be asked about them.
    const ALCint* attributes = nullptr;
#endif
    context = alcCreateContext(device, attributes);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        std::fprintf(stderr, "OVIX: the audio device could not be set up; the game runs without sound\n");
        if (context != nullptr) {
            alcDestroyContext(context);
            context = nullptr;
        }
        alcCloseDevice(device);
        device = nullptr;
        return false;
    }
    return true;
}

// The device asked for by openAudioSoon: what was loaded and played meanwhile is given its buffers and
// sources, and what plays now is heard.
void openAsked()
{
    deviceAsked = false;
    if (!openDevice()) {
        return;
    }
    forEachLive(sounds, [](SoundData& sound) {
        sound.undecoded = !sound.path.empty() && !sound.streamed && !sound.awaited && sound.buffer == 0;
    });
    forEachLive(channels, [](ChannelData& channel) {
        makeSource(channel);
        if (channel.source == 0 || !channel.active || !channel.sound) {
            return;
        }
        if (settle(*channel.sound)) {
            startSource(channel);
        } else {
            channel.startWhenArrived = channel.sound->loop;
        }
    });
}

}  // namespace

bool openAudio()
{
    if (deviceOpen()) {
        return true;
    }
    if (backendOpensAudioSoon()) {
        openAudioSoon();
        return true;
    }
    return openDevice();
}

void openAudioSoon()
{
    deviceAsked = !deviceOpen();
}

void closeAudio()
{
    deviceAsked = false;
    if (!deviceOpen()) {
        return;
    }
    // Sounds and channels may outlive the device (they are owned by the game): they go on silently.
    forEachLive(channels, [](ChannelData& channel) { channel.releaseSource(); });
    forEachLive(sounds, [](SoundData& sound) { sound.releaseBuffer(); });
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    context = nullptr;
    alcCloseDevice(device);
    device = nullptr;
}

bool audioIsSilent()
{
    return !deviceOpen();
}

Sound loadSoundFile(const std::string& path, bool loop)
{
    AudioStream decoder;
    std::string why;
    if (!decoder.open(path, why)) {
        setLastLoadError(path + ": " + why);
        return nullptr;
    }
    auto sound = std::make_shared<SoundData>();
    sound->path = path;
    sound->loop = loop;
    sound->length = decoder.length();
    sound->channels = decoder.channels();
    sound->rate = decoder.sampleRate();
    sound->streamed = sound->length >= streamFromSeconds;
    sound->awaited = decoder.awaitingData();
    // A silent game needs only the length, which the headers give.
    if (deviceOpen() && !sound->streamed && !sound->awaited) {
        const std::vector<char> samples = decoder.readAll();
        if (samples.empty()) {
            setLastLoadError(path + ": holds no sound data that can be decoded");
            return nullptr;
        }
        alGetError();
        alGenBuffers(1, &sound->buffer);
        alBufferData(sound->buffer, sound->format(), samples.data(), static_cast<ALsizei>(samples.size()),
                     static_cast<ALsizei>(sound->rate));
        if (alGetError() != AL_NO_ERROR) {
            sound->releaseBuffer();
            setLastLoadError(path + ": the audio device refused its samples");
            return nullptr;
        }
    }
    sounds.push_back(sound);
    return sound;
}

Sound createSilentSound(double seconds, bool loop)
{
    auto sound = std::make_shared<SoundData>();
    sound->loop = loop;
    sound->length = std::max(seconds, 0.0);
    sounds.push_back(sound);
    return sound;
}

double soundLength(const Sound& sound)
{
    return sound ? sound->length : 0.0;
}

Channel reserveChannel()
{
    auto channel = std::make_shared<ChannelData>();
    if (deviceOpen()) {
        makeSource(*channel);
    }
    channels.push_back(channel);
    return channel;
}

void playOnChannel(const Sound& sound, const Channel& channel)
{
    if (!channel) {
        return;
    }
    stopModel(*channel);
    channel->sound = sound;
    if (!sound) {
        return;
    }
    channel->active = true;
    if (channel->source == 0) {
        return;
    }
    if (!settle(*sound)) {
        // Heard once its file is here, if it is still playing then and repeats (music, engines).
        channel->startWhenArrived = sound->loop;
        return;
    }
    startSource(*channel);
}

void stopChannel(const Channel& channel)
{
    if (channel) {
        stopModel(*channel);
    }
}

void pauseChannel(const Channel& channel, bool paused)
{
    if (!channel) {
        return;
    }
    channel->paused = paused;
    if (channel->source == 0 || !channel->active) {
        return;
    }
    if (paused) {
        alSourcePause(channel->source);
    } else {
        alSourcePlay(channel->source);
    }
}

void setChannelVolume(const Channel& channel, float v)
{
    if (!channel) {
        return;
    }
    channel->volume = std::clamp(v, 0.0f, 1.0f);
    if (channel->source != 0) {
        alSourcef(channel->source, AL_GAIN, channel->volume);
    }
}

void setChannelPan(const Channel& channel, float p)
{
    if (!channel) {
        return;
    }
    channel->pan = std::clamp(p, -1.0f, 1.0f);
    applyPan(*channel);
}

void setChannelRate(const Channel& channel, float r)
{
    if (!channel) {
        return;
    }
    channel->rate = std::max(r, 0.0f);
    if (channel->source != 0) {
        alSourcef(channel->source, AL_PITCH, channel->rate);
    }
}

bool channelPlaying(const Channel& channel)
{
    return channel && channel->sound && channel->active && !channel->paused;
}

float channelVolume(const Channel& channel)
{
    return channel ? channel->volume : 0.0f;
}

float channelPan(const Channel& channel)
{
    return channel ? channel->pan : 0.0f;
}

bool channelPaused(const Channel& channel)
{
    return channel && channel->paused;
}

void updateAudio()
{
    if (deviceAsked) {
        openAsked();
    }
    // Sounds that arrived, or were loaded before the device opened, are decoded ahead of their first use, a
    // piece a frame.
    const bool arrived = allDataArrived();
    long budget = arrivedFramesPerFrame;
    forEachLive(sounds, [&budget, arrived](SoundData& sound) {
        if (budget > 0 && (sound.undecoded || (sound.awaited && arrived))) {
            budget -= settleSome(sound, budget);
        }
    });
    forEachLive(channels, [](ChannelData& channel) {
        if (channel.startWhenArrived && channel.active && channel.sound && settle(*channel.sound)) {
            channel.startWhenArrived = false;
            if (channel.source != 0) {
                startSource(channel);
            }
        }
        if (!channel.active || channel.paused || !channel.sound) {
            return;
        }
        const SoundData& sound = *channel.sound;
        channel.position += channel.rate / framesPerSecond;
        if (sound.loop) {
            if (sound.length > 0.0) {
                channel.position = std::fmod(channel.position, sound.length);
            }
        } else if (channel.position >= sound.length - lengthTolerance) {
            stopModel(channel);
            return;
        }
        if (channel.source != 0 && sound.streamed) {
            refillStream(channel);
        }
    });
}
