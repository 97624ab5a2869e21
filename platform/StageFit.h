#pragma once
// Fitting the 1024 × 768 stage into a window: the stage's height fills the
// window and it is centred horizontally. Wider windows show the content beyond
// the stage's sides (from farLeft to farRight); narrower ones cut the sides.

#include "engine/Geometry.h"

namespace platform {

struct StageFit {
    double scale = 1;    // window pixels per stage unit
    double offsetX = 0;  // window x of stage x 0
    double farLeft = 0;  // stage x of the window's left edge
    double farRight = 0; // stage x of the window's right edge

    static StageFit of(double windowWidth, double windowHeight, double stageWidth = 1024, double stageHeight = 768) {
        StageFit f;
        if (windowWidth <= 0 || windowHeight <= 0) return f;
        f.scale = windowHeight / stageHeight;
        const double convertedWidth = windowWidth / f.scale;
        f.farLeft = (stageWidth - convertedWidth) / 2;
        f.farRight = stageWidth - f.farLeft;
        f.offsetX = -f.farLeft * f.scale;
        return f;
    }
    // Stage units to window pixels.
    engine::Matrix stageToWindow() const { return {scale, 0, 0, scale, offsetX, 0}; }
    engine::Point windowToStage(engine::Point p) const { return {(p.x - offsetX) / scale, p.y / scale}; }
};

// The two screen readings the game takes at start-up: the resolution's sides
// (which set the edges) and the full-screen size (which sets the zoom).
struct ScreenInfo {
    double resolutionX = 1024, resolutionY = 768;
    double fullScreenWidth = 1024, fullScreenHeight = 768;
    const char* cpuArchitecture = hostCpuArchitecture();

    // The processor family as the platform names it: "ARM", "x86" or "other".
    static constexpr const char* hostCpuArchitecture() {
#if defined(__aarch64__) || defined(__arm__)
        return "ARM";
#elif defined(__x86_64__) || defined(__i386__)
        return "x86";
#else
        return "other";
#endif
    }
};

}  // namespace platform
