// One of the pod's attitude thrusters (left side, right side, top). All three share the hiss on channel 1.
#pragma once

#include <cstdint>
#include <memory>

class objACTEngine {
public:
    float force = 0.0f;
    uint8_t isOn = 0;

    virtual ~objACTEngine() = default;

    static std::shared_ptr<objACTEngine> newEngine();

    // Every call sets the force anew: doubled while the pod under control carries fuel.
    float on();
    // Also silences the shared thruster sound, even while another thruster runs.
    float off();
};
