/*
 * Chooses one accelerometer source and turns its readings into queued engine accelerations. A
 * built-in sensor found by the constructor stays the source for the object's life; only without
 * one is the controller subsystem started, and handle() then follows controllers coming and going.
 * After a source is gained or lost, updateSupported() passes open() on to the engine's
 * accelerometer.
 */
#include "platform/sdl/MotionSensor.h"

namespace platform::sdl {

MotionSensor::MotionSensor(engine::Accelerometer& accelerometer) : m_accelerometer(accelerometer) {
    // Remembered so that the destructor quits just the subsystems whose start succeeded.
    m_sensorSystem = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0;
    if (m_sensorSystem) {
        for (int i = 0; i < SDL_NumSensors() && !m_sensor; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) m_sensor = SDL_SensorOpen(i);
        }
    }
    if (!m_sensor) {
        m_controllerSystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
        if (m_controllerSystem) {
            for (int i = 0; i < SDL_NumJoysticks() && !m_controller; ++i) openController(i);
        }
    }
    updateSupported();
}

MotionSensor::~MotionSensor() {
    if (m_sensor) SDL_SensorClose(m_sensor);
    closeController();
    if (m_controllerSystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (m_sensorSystem) SDL_QuitSubSystem(SDL_INIT_SENSOR);
}

void MotionSensor::openController(int joystickIndex) {
    if (!SDL_IsGameController(joystickIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(joystickIndex);
    if (!c) return;
    // SDL leaves controller sensors off until enabled. A controller that fails either step is
    // closed and m_controller stays null, so the calling loops go on to the next index.
    if (SDL_GameControllerHasSensor(c, SDL_SENSOR_ACCEL) &&
        SDL_GameControllerSetSensorEnabled(c, SDL_SENSOR_ACCEL, SDL_TRUE) == 0) {
        m_controller = c;
    } else {
        SDL_GameControllerClose(c);
    }
}

void MotionSensor::closeController() {
    if (!m_controller) return;
    SDL_GameControllerClose(m_controller);
    m_controller = nullptr;
}

void MotionSensor::updateSupported() { m_accelerometer.setSupported(open()); }

void MotionSensor::handle(const SDL_Event& event) {
    if (!m_controllerSystem || m_sensor) return;
    if (event.type == SDL_CONTROLLERDEVICEADDED && !m_controller) {
        openController(event.cdevice.which);  // a device index here
        updateSupported();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && m_controller &&
               SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(m_controller)) == event.cdevice.which) {
        closeController();  // an instance id here
        // Another controller already plugged in can take over.
        for (int i = 0; i < SDL_NumJoysticks() && !m_controller; ++i) openController(i);
        updateSupported();
    }
}

void MotionSensor::poll(engine::Runtime& runtime, double nowMs) {
    if (!open() || nowMs < m_nextMs) return;
    float data[3] = {0, 0, 0};
    const int read = m_sensor ? SDL_SensorGetData(m_sensor, data, 3)
                              : SDL_GameControllerGetSensorData(m_controller, SDL_SENSOR_ACCEL, data, 3);
    // A failed read leaves m_nextMs alone, so the next poll tries again.
    if (read != 0) return;
    // Readings keep the requested pace on average: the next one is due an
    // interval after this one was, unless the loop fell a whole interval behind.
    const double interval = m_accelerometer.requestedIntervalMs();
    m_nextMs += interval;
    // With an interval of 20 and a reading due at 100, a poll at 105 sets 120, but one at 130 sets
    // 150.
    if (m_nextMs <= nowMs) m_nextMs = nowMs + interval;
    constexpr double g = SDL_STANDARD_GRAVITY;
    runtime.queueAcceleration({data[0] / g, data[1] / g, data[2] / g, nowMs});
}

}  // namespace platform::sdl
