#pragma once
// What a host lends the game: the record store, the two outside packages and the
// screen readings. The game's class factories capture it.

#include "platform/Services.h"
#include "platform/StageFit.h"

namespace platform {

class RecordStore;

struct HostServices {
    RecordStore* records = nullptr;
    GameServices* services = nullptr;
    Adverts* adverts = nullptr;
    ScreenInfo screen;
};

}  // namespace platform
