/*
 * Lays out text with Pango, keeps the layouts, and places and paints them on a Cairo context. draw
 * and inkBox both go through laid, which finds or makes the layout, and origin, which places it in
 * the box, so the reported ink box matches what is painted. Color, alpha and box don't enter the
 * layout and may change from call to call without a new one. Positions are in the space of the
 * box; the context's transform applies on top.
 */
#include "render/cairo/CairoText.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace render::cairo {

namespace {

constexpr const char* kDefaultFont = "DejaVu Sans";
constexpr double kMaxFontSize = 10000;
// Kept layouts; past this many the whole set is dropped and made again as needed.
constexpr std::size_t kMaxLayouts = 512;

}  // namespace

CairoText::CairoText() {
    // Our own font map and context, so nothing outside (screen settings, other
    // code sharing Pango's default map) changes how text lays out.
    m_fontMap = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    if (!m_fontMap) m_fontMap = pango_cairo_font_map_new();
    m_context = pango_font_map_create_context(m_fontMap);
    pango_context_set_language(m_context, pango_language_from_string("en"));
    pango_context_set_base_dir(m_context, PANGO_DIRECTION_LTR);
    // With rounding and hinting off, glyphs and advances aren't fitted to a pixel grid, so one
    // kept layout can be drawn at different scales with the same spacing.
    pango_context_set_round_glyph_positions(m_context, FALSE);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(m_context, options);
    cairo_font_options_destroy(options);
}

CairoText::~CairoText() {
    for (auto& [key, l] : m_layouts) g_object_unref(l.layout);
    g_object_unref(m_context);
    g_object_unref(m_fontMap);
}

const CairoText::Laid* CairoText::laid(std::string_view text, const engine::TextStyle& style) {
    if (text.empty() || !(style.size > 0) || style.size > kMaxFontSize) return nullptr;
    // The font name ends in a zero and the text comes last, so the two parts of varying length
    // don't run into each other. Between them they leave 11 bytes: the zero, weight, alignment and
    // 8 of size.
    std::string key;
    key.reserve(style.font.size() + text.size() + 16);
    key.append(style.font).push_back('\0');
    key.push_back(style.bold ? 'b' : 'r');
    key.push_back(static_cast<char>('0' + static_cast<int>(style.align)));
    const auto sizeBits = std::bit_cast<std::uint64_t>(style.size);
    key.append(reinterpret_cast<const char*>(&sizeBits), sizeof sizeBits);
    key.append(text);
    if (const auto it = m_layouts.find(key); it != m_layouts.end()) return &it->second;

    // Frees every layout, so a pointer from an earlier call is good only until the next call of
    // laid.
    if (m_layouts.size() >= kMaxLayouts) {
        for (auto& [k, l] : m_layouts) g_object_unref(l.layout);
        m_layouts.clear();
    }
    Laid l;
    l.layout = pango_layout_new(m_context);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, style.font.empty() ? kDefaultFont : style.font.c_str());
    pango_font_description_set_weight(desc, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // Absolute sizes skip the conversion from points by screen resolution: 12 becomes 12 * 1024
    // Pango units, which is 12 units of the box's space.
    pango_font_description_set_absolute_size(desc, style.size * PANGO_SCALE);
    pango_layout_set_font_description(l.layout, desc);
    pango_font_description_free(desc);
    // Pango wants valid UTF-8; bad bytes become replacement characters.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    pango_layout_set_text(l.layout, valid, -1);
    g_free(valid);
    // No width is set on the layout, so this only aligns lines with each other; origin places the
    // whole in the box.
    pango_layout_set_alignment(l.layout, style.align == engine::TextStyle::Align::Center  ? PANGO_ALIGN_CENTER
                                         : style.align == engine::TextStyle::Align::Right ? PANGO_ALIGN_RIGHT
                                                                                          : PANGO_ALIGN_LEFT);
    PangoRectangle ink, logical;
    pango_layout_get_extents(l.layout, &ink, &logical);
    constexpr double unit = 1.0 / PANGO_SCALE;
    // Text of spaces alone has no ink; its ink box stays empty and draw leaves early.
    if (ink.width > 0 && ink.height > 0)
        l.ink = engine::Rect::fromXYWH(ink.x * unit, ink.y * unit, ink.width * unit, ink.height * unit);
    l.logicalX = logical.x * unit;
    l.logicalWidth = logical.width * unit;
    return &m_layouts.emplace(std::move(key), l).first->second;
}

engine::Point CairoText::origin(const Laid& l, const engine::Rect& box, const engine::TextStyle& style) {
    const double x0 = std::isfinite(box.x0) ? box.x0 : 0;
    const double y0 = std::isfinite(box.y0) ? box.y0 : 0;
    // In a box 100 wide, text 40 wide leaves 60: centered it starts 30 in, right-aligned 60. Text
    // 140 wide leaves -40 and, centered, starts at -20, sticking out equally on both sides.
    const double spare = box.width() - l.logicalWidth;  // negative when the text overflows the box
    double x = x0;
    if (style.align == engine::TextStyle::Align::Center) x += spare / 2;
    if (style.align == engine::TextStyle::Align::Right) x += spare;
    // The logical box need not begin at the layout's own origin, so its left edge is taken off to
    // land on x.
    return {x - l.logicalX, y0};
}

void CairoText::draw(cairo_t* cr, std::string_view text, const engine::Rect& box, const engine::TextStyle& style, double alpha) {
    const Laid* l = laid(text, style);
    const double a = style.color.a * alpha;
    if (!l || l->ink.empty() || !(a > 0)) return;
    const engine::Point at = origin(*l, box, style);
    cairo_save(cr);
    cairo_translate(cr, at.x, at.y);
    cairo_set_source_rgba(cr, style.color.r, style.color.g, style.color.b, a);
    pango_cairo_show_layout(cr, l->layout);
    cairo_restore(cr);
}

engine::Rect CairoText::inkBox(std::string_view text, const engine::Rect& box, const engine::TextStyle& style) {
    const Laid* l = laid(text, style);
    if (!l || l->ink.empty()) return {};
    const engine::Point at = origin(*l, box, style);
    return {l->ink.x0 + at.x, l->ink.y0 + at.y, l->ink.x1 + at.x, l->ink.y1 + at.y};
}

}  // namespace render::cairo
