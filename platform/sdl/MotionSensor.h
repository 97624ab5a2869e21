#pragma once
// The accelerometer on the desktop host: the device's own through SDL's sensor
// API where it has one (tablets, phones), else a game controller's. Without
// either the runtime's accelerometer is marked unsupported and nothing arrives.
// Readings are in units of g, no more often than the game asked for.

#include "engine/Runtime.h"

#include <SDL.h>

namespace platform::sdl {

class MotionSensor {
public:
    explicit MotionSensor(engine::Accelerometer& accelerometer);
    ~MotionSensor();
    MotionSensor(const MotionSensor&) = delete;
    MotionSensor& operator=(const MotionSensor&) = delete;

    // Controllers plugged in or out while the game runs.
    void handle(const SDL_Event& event);
    // Queues the current reading when the requested interval has passed.
    void poll(engine::Runtime& runtime, double nowMs);
    bool open() const { return m_sensor || m_controller; }

private:
    void openController(int joystickIndex);
    void closeController();
    void updateSupported();

    engine::Accelerometer& m_accelerometer;
    bool m_sensorSystem = false;
    bool m_controllerSystem = false;
    SDL_Sensor* m_sensor = nullptr;
    SDL_GameController* m_controller = nullptr;
    double m_nextMs = 0;
};

}  // namespace platform::sdl
