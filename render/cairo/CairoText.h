#pragma once
// Text through Pango on Cairo. Layouts are made in user units with hinting off,
// so text scales with the transform and renders the same on every machine that
// has the same fonts; they are kept for reuse, since shaping costs more than drawing.

#include "engine/Geometry.h"
#include "engine/SceneDef.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace render::cairo {

class CairoText {
public:
    CairoText();
    ~CairoText();
    CairoText(const CairoText&) = delete;
    CairoText& operator=(const CairoText&) = delete;

    void draw(cairo_t* cr, std::string_view text, const engine::Rect& box, const engine::TextStyle& style, double alpha);
    engine::Rect inkBox(std::string_view text, const engine::Rect& box, const engine::TextStyle& style);

private:
    struct Laid {
        PangoLayout* layout = nullptr;
        engine::Rect ink;      // relative to the layout origin
        double logicalX = 0;   // left edge and width of the lines' logical box
        double logicalWidth = 0;
    };
    // The layout of the text in the style, made on first use; null for text that draws nothing.
    const Laid* laid(std::string_view text, const engine::TextStyle& style);
    // Where the layout origin goes for the box and alignment.
    static engine::Point origin(const Laid& l, const engine::Rect& box, const engine::TextStyle& style);

    PangoFontMap* m_fontMap = nullptr;
    PangoContext* m_context = nullptr;
    std::unordered_map<std::string, Laid> m_layouts;
};

}  // namespace render::cairo
