/*
 * Turns the JSON text of a scene, with the files it includes, into one SceneDef or an error
 * message that names the place of the mistake. Parsed documents stay alive for the whole load, and
 * named definitions are registered as pointers into them. Once the includes are read, Loader
 * builds art, poses, tweens, parts and classes in that order, because later kinds refer to earlier
 * ones. The value helpers check as they convert and throw LoadError at the first mistake, which
 * loadGuarded turns into a result without a scene.
 */
#include "engine/SceneLoader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <set>
#include <sstream>
#include <unordered_map>
#include <utility>

namespace engine {

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// Longest timeline accepted. Per-frame tables are allocated from it, so a typo
// like 1000000000 must fail instead of exhausting memory.
constexpr int kMaxFrames = 100000;

// Thrown inside the loader and turned into LoadResult::error at the entry points.
struct LoadError {
    // The whole message, place included, so that the entry point can pass it on unchanged.
    std::string message;
};

// Ends the load at the first mistake. Being noreturn, it lets functions such as toInt and readEase
// finish with a call to it instead of a return value.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw LoadError{where.empty() ? what : where + ": " + what};
}

std::string inQuotes(std::string_view s) { return quoteValue(s); }

// Builds the place of a list element, counted from zero as in JSON: the third child of a class
// gives "...: children[2]".
std::string indexed(const std::string& where, std::string_view field, std::size_t i) {
    return where + ": " + std::string(field) + "[" + std::to_string(i) + "]";
}

std::string typeOf(const json& j) { return j.type_name(); }

// ---- Parsing with duplicate-key detection -----------------------------------
// JSON objects silently keep the last of repeated keys; a repeated label (or any
// repeated field) is almost always a mistake, so the document is built here from
// the parser's events and each key is looked up once in the object it joins.
// Nothing walks an object again as it grows, so loading stays linear in the
// size of the file however many members one object has.

struct DuplicateKey {
    // Lacks the file name, which the builder does not know; parseJson puts it in front.
    std::string message;
};

// Builds the json tree from parser events. The stack holds the containers still open, outermost
// first, and slot() decides where the next value lands. A container is put into its parent when it
// opens, not when it closes, so close() has nothing to copy.
class DocumentBuilder {
public:
    // Moves the tree out, so it is for one call after a successful parse.
    json take() { return std::move(m_root); }
    const std::string& error() const { return m_error; }

    // The parser's events (nlohmann::json's SAX interface).
    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(json::number_integer_t v) { return put(v); }
    bool number_unsigned(json::number_unsigned_t v) { return put(v); }
    bool number_float(json::number_float_t v, const std::string&) { return put(v); }
    bool string(std::string& v) { return put(std::move(v)); }
    bool binary(json::binary_t& v) { return put(json::binary(std::move(v))); }
    bool start_object(std::size_t) { return open(json::object(), true); }
    bool start_array(std::size_t) { return open(json::array(), false); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    // Reserves the member with a null value as soon as its key is read. The insertion doubles as
    // the duplicate test, and the pointer to the new member tells slot() where the value goes.
    // That pointer stays good because the object is a std::map, whose nodes do not move.
    bool key(std::string& k) {
        Level& top = m_stack.back();
        auto [it, inserted] = top.value->get_ref<json::object_t&>().emplace(k, nullptr);
        if (!inserted) throw DuplicateKey{describe(k)};
        top.member = &it->second;
        top.key = std::move(k);
        return true;
    }
    // Returning false stops the parser. The text is kept for parseJson, which reads it when
    // sax_parse reports failure.
    bool parse_error(std::size_t, const std::string&, const json::exception& e) {
        m_error = e.what();
        return false;
    }

private:
    struct Level {
        // Points into the parent container. It stays valid because a parent array gets no further
        // element until this level has been closed and popped.
        json* value;
        bool object;
        std::string key;          // object: the member being read
        json* member = nullptr;   // object: where that member's value goes
        std::size_t count = 0;    // array: elements begun so far
    };

    // Where the next value goes: the root, the end of the open array, or the
    // member whose key came last.
    json* slot() {
        if (m_stack.empty()) return &m_root;
        Level& top = m_stack.back();
        if (top.object) return top.member;
        // Counts the element as it begins, so while it is being read its index is count - 1, which
        // describe() relies on.
        ++top.count;
        auto& elements = top.value->get_ref<json::array_t&>();
        elements.emplace_back();
        return &elements.back();
    }
    // The value is moved into its slot in one step; scalars open no level, so the stack stays as
    // it is.
    bool put(json value) {
        *slot() = std::move(value);
        return true;
    }
    // Stores the empty container first and then pushes the address it has inside the tree, so that
    // later values are written straight into their final place.
    bool open(json empty, bool object) {
        json* target = slot();
        *target = std::move(empty);
        m_stack.push_back(Level{target, object, {}});
        return true;
    }
    bool close() {
        m_stack.pop_back();
        return true;
    }

    // Names the object holding the duplicate the way the loader's own messages do.
    std::string describe(const std::string& key) const {
        // The innermost level is the object with the repeated key; the levels before it give the
        // path to it. For a label "idle" repeated in class "Hero" the depth is 4 and the result
        // reads: class 'Hero': labels: duplicate label 'idle'.
        const std::size_t depth = m_stack.size();
        if (depth == 1) return "duplicate field " + inQuotes(key);
        const std::string& section = m_stack[0].key;
        static const std::pair<const char*, const char*> kSections[] = {
            {"classes", "class"}, {"art", "art"}, {"poses", "pose"}, {"tweens", "tween"}, {"parts", "part"}, {"sounds", "sound"}};
        const char* singular = nullptr;
        for (const auto& [plural, one] : kSections)
            if (section == plural) singular = one;
        // At depth 2 the repeated key is itself an entry of a section, so for the known sections
        // it is the name of a definition, and elsewhere a plain field, as in "stage: duplicate
        // field 'width'".
        if (depth == 2) {
            if (singular) return section + ": duplicate " + singular + " name " + inQuotes(key);
            return section + ": duplicate field " + inQuotes(key);
        }
        std::string where;
        // Index of the first level whose key or position still has to be added to the path. It
        // becomes 2 for a named definition, as level 1 holds the name already used.
        std::size_t from = 1;
        if (singular) {
            where = std::string(singular) + " " + inQuotes(m_stack[1].key);
            from = 2;
        } else {
            where = section;
        }
        // Stops before the innermost level, which has no finished key of its own to show; the
        // repeated key is added after the loop.
        for (std::size_t i = from; i + 1 < depth; ++i) {
            const Level& level = m_stack[i];
            if (level.object)
                where += ": " + level.key;
            else
                where += "[" + std::to_string(level.count - 1) + "]";
        }
        // Levels: document, "classes", the class, its "labels".
        const bool labels = section == "classes" && depth == 4 && m_stack[2].key == "labels";
        return where + ": duplicate " + (labels ? "label " : "field ") + inQuotes(key);
    }

    json m_root;
    std::vector<Level> m_stack;
    std::string m_error;
};

// Parses one file's text and names that file in each failure. A repeated key arrives as an
// exception thrown through the parser, a syntax error as a false return with the text left in the
// builder.
json parseJson(std::string_view text, const std::string& file) {
    DocumentBuilder builder;
    bool parsed = false;
    try {
        parsed = json::sax_parse(text.data(), text.data() + text.size(), &builder);
    } catch (const DuplicateKey& d) {
        fail(file, d.message);
    }
    if (!parsed) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep line and column.
        std::string what = builder.error();
        // The tag is cut off only when the text really starts with it, so a message of another
        // form is shown whole.
        if (const auto close = what.find("] "); what.rfind("[json.exception.", 0) == 0 && close != std::string::npos)
            what.erase(0, close + 2);
        fail(file, what);
    }
    return builder.take();
}

// ---- Values -------------------------------------------------------------------

double toNumber(const json& j, const std::string& where) {
    if (!j.is_number()) fail(where, "expected a number, got " + typeOf(j));
    const double v = j.get<double>();
    if (!std::isfinite(v)) fail(where, "not a finite number");
    return v;
}

// Converts to int without ever wrapping. Whole floats are accepted, so 12.0 and 3e2 give 12 and
// 300, while 12.5 is refused.
int toInt(const json& j, const std::string& where) {
    constexpr std::int64_t lo = std::numeric_limits<int>::min();
    constexpr std::int64_t hi = std::numeric_limits<int>::max();
    // Must come before the signed branch, because is_number_integer() is true for unsigned values
    // too, and one above the signed 64-bit maximum would be misread there.
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(hi)) fail(where, "integer " + j.dump() + " out of range");
        return static_cast<int>(u);
    }
    if (j.is_number_integer()) {
        const auto v = j.get<std::int64_t>();
        if (v < lo || v > hi) fail(where, "integer " + j.dump() + " out of range");
        return static_cast<int>(v);
    }
    if (j.is_number_float()) {
        const double d = j.get<double>();
        // The whole-number test comes first so that 2.5 is reported as not being an integer rather
        // than as out of range.
        if (!std::isfinite(d) || d != std::floor(d)) fail(where, "expected an integer, got " + j.dump());
        // Checked before the cast, since converting a double that does not fit in an int is
        // undefined behaviour. Integers too long for 64 bits are parsed as floats and end up here.
        if (d < static_cast<double>(lo) || d > static_cast<double>(hi))
            fail(where, "integer " + j.dump() + " out of range");
        return static_cast<int>(d);
    }
    fail(where, "expected an integer, got " + typeOf(j));
}

bool toBool(const json& j, const std::string& where) {
    if (!j.is_boolean()) fail(where, "expected true or false, got " + typeOf(j));
    return j.get<bool>();
}

// Returns a reference into the document, valid as long as that document is; copy the string to
// keep it longer.
const std::string& toString(const json& j, const std::string& where) {
    if (!j.is_string()) fail(where, "expected a string, got " + typeOf(j));
    return j.get_ref<const std::string&>();
}

// For strings used as names or lookup keys, where an empty one is a mistake. Optional text such as
// a field's value goes through toString instead.
const std::string& toName(const json& j, const std::string& where) {
    const std::string& s = toString(j, where);
    if (s.empty()) fail(where, "empty name");
    return s;
}

// Reads a list of exactly `count` numbers; `shape` is the wording shown when the length or type is
// wrong. Callers index the result without further checks because the size is guaranteed here.
std::vector<double> toNumbers(const json& j, const std::string& where, std::size_t count, const char* shape) {
    if (!j.is_array() || j.size() != count) fail(where, std::string("expected ") + shape);
    std::vector<double> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) out.push_back(toNumber(j[i], where));
    return out;
}

// An object whose fields are all known; anything else is reported (catches typos).
// An optional fallback object supplies the fields the first one lacks.
class Fields {
public:
    // Keeps references to the json and, when given, the fallback, so both must outlive this
    // object. The checks run in the constructor: once a Fields exists, its json is an object
    // without unknown fields.
    Fields(const json& j, std::string where, std::initializer_list<std::string_view> allowed)
        : Fields(j, nullptr, std::move(where), allowed) {}
    Fields(const json& j, const json* fallback, std::string where, std::initializer_list<std::string_view> allowed)
        : m_json(j), m_fallback(fallback), m_where(std::move(where)) {
        check(j, allowed);
        // The fallback is held to the same list of fields, and its mistakes are reported under the
        // same place as the main object's.
        if (fallback) check(*fallback, allowed);
    }

    const std::string& where() const { return m_where; }
    std::string at(std::string_view key) const { return m_where + ": " + std::string(key); }

    // The object's own field hides the fallback's of the same name completely; nested values are
    // not merged. A field written as null counts as present, so it fails its type check instead of
    // falling back to a default.
    const json* find(std::string_view key) const {
        const std::string k(key);
        if (const auto it = m_json.find(k); it != m_json.end()) return &*it;
        if (!m_fallback) return nullptr;
        const auto it = m_fallback->find(k);
        return it == m_fallback->end() ? nullptr : &*it;
    }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    // The reference points into the document or the fallback, not into this object.
    const json& required(std::string_view key) const {
        if (const json* j = find(key)) return *j;
        fail(m_where, "missing field " + inQuotes(key));
    }

    // Keeps "not given" apart from a value equal to the default, which transforms need because a
    // missing field there inherits.
    std::optional<double> optNumber(std::string_view key) const {
        if (const json* j = find(key)) return toNumber(*j, at(key));
        return std::nullopt;
    }
    double number(std::string_view key, double def) const { return optNumber(key).value_or(def); }
    int integer(std::string_view key, int def) const {
        if (const json* j = find(key)) return toInt(*j, at(key));
        return def;
    }
    bool flag(std::string_view key, bool def) const {
        if (const json* j = find(key)) return toBool(*j, at(key));
        return def;
    }
    std::string text(std::string_view key, const std::string& def) const {
        if (const json* j = find(key)) return toString(*j, at(key));
        return def;
    }

private:
    void check(const json& j, std::initializer_list<std::string_view> allowed) const {
        if (!j.is_object()) fail(m_where, "expected an object, got " + typeOf(j));
        for (auto it = j.begin(); it != j.end(); ++it)
            if (std::find(allowed.begin(), allowed.end(), it.key()) == allowed.end())
                fail(m_where, "unknown field " + inQuotes(it.key()));
    }

    // A reference member, so an instance must not be built on a temporary json.
    const json& m_json;
    const json* m_fallback;
    std::string m_where;
};

std::string spanText(int first, int last) {
    return "frames [" + std::to_string(first) + ", " + std::to_string(last) + "]";
}

// Reads an optional "frames": [first, last] lying inside a timeline of `timeline` frames.
std::pair<int, int> readSpan(const Fields& f, int timeline) {
    const json* j = f.find("frames");
    // Without "frames" the item covers the whole timeline, so a class of 20 frames gives 1..20.
    if (!j) return {1, timeline};
    if (!j->is_array() || j->size() != 2) fail(f.at("frames"), "expected [first, last]");
    const int first = toInt((*j)[0], f.at("frames"));
    const int last = toInt((*j)[1], f.at("frames"));
    // A reversed span is reported before the range test, so [9, 3] is called reversed even when
    // the timeline is shorter than 9 frames. Together the tests guarantee 1 <= first <= last <=
    // timeline, which readArt needs when it indexes by frame - 1.
    if (first > last) fail(f.where(), spanText(first, last) + ": first frame after last");
    if (first < 1 || last > timeline)
        fail(f.where(), spanText(first, last) + " outside the timeline of " + std::to_string(timeline) + " frames");
    return {first, last};
}

// Returns 0..15, or -1 for other characters. toColor uses that to validate all digits first and
// then converts without looking again.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color toColor(const json& j, const std::string& where) {
    if (!j.is_string()) fail(where, "expected a colour string such as \"#rrggbb\", got " + typeOf(j));
    const std::string& s = j.get_ref<const std::string&>();
    // Number of digits after '#'. For an empty string this wraps to a huge value, which the
    // emptiness test in the next statement refuses before s[0] is read.
    const std::size_t n = s.size() - 1;
    const bool shapeOk = !s.empty() && s[0] == '#' && (n == 3 || n == 6 || n == 8) &&
                         std::all_of(s.begin() + 1, s.end(), [](char c) { return hexDigit(c) >= 0; });
    if (!shapeOk) fail(where, "bad colour " + inQuotes(s) + " (expected #rgb, #rrggbb or #rrggbbaa)");
    // Alpha starts at 1, so the forms without alpha digits are opaque.
    double channel[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < (n == 3 ? 3u : n / 2); ++i) {
        // Multiplying by 17 doubles a short digit: 8 becomes 136, the same as "88", since 8 * 16 +
        // 8 = 136. So "#f80" equals "#ff8800". With 8 digits the loop runs four times and the last
        // pair replaces the alpha.
        const int v = n == 3 ? hexDigit(s[1 + i]) * 17 : hexDigit(s[1 + 2 * i]) * 16 + hexDigit(s[2 + 2 * i]);
        channel[i] = v / 255.0;
    }
    return Color{channel[0], channel[1], channel[2], channel[3]};
}

Paint solid(Color c) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = c;
    return p;
}

// Accepts "none", a colour string or a gradient object. "none" gives a Paint of kind None, which
// is different from leaving the field out: toShape then chooses a default itself.
Paint toPaint(const json& j, const std::string& where) {
    if (j.is_string()) {
        if (j.get_ref<const std::string&>() == "none") return Paint{};
        return solid(toColor(j, where));
    }
    if (!j.is_object()) fail(where, "expected a colour, \"none\" or a gradient, got " + typeOf(j));
    const Fields f(j, where, {"linear", "radial", "stops"});
    Paint p;
    // Equal answers mean both or neither were given, and both cases are refused, so the else
    // branch below can rely on "radial" being there.
    if (f.has("linear") == f.has("radial")) fail(where, "a gradient takes exactly one of 'linear' or 'radial'");
    if (const json* lin = f.find("linear")) {
        const auto v = toNumbers(*lin, f.at("linear"), 4, "[x0, y0, x1, y1]");
        p.kind = Paint::Kind::Linear;
        p.p0 = {v[0], v[1]};
        p.p1 = {v[2], v[3]};
    } else {
        const auto v = toNumbers(f.required("radial"), f.at("radial"), 6, "[cx0, cy0, r0, cx1, cy1, r1]");
        if (v[2] < 0 || v[5] < 0) fail(f.at("radial"), "negative radius");
        p.kind = Paint::Kind::Radial;
        p.p0 = {v[0], v[1]};
        p.r0 = v[2];
        p.p1 = {v[3], v[4]};
        p.r1 = v[5];
    }
    const json& stops = f.required("stops");
    if (!stops.is_array() || stops.empty()) fail(f.at("stops"), "expected a non-empty list of [offset, colour]");
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const std::string sw = indexed(where, "stops", i);
        const json& s = stops[i];
        if (!s.is_array() || s.size() != 2) fail(sw, "expected [offset, colour]");
        GradientStop stop;
        stop.offset = toNumber(s[0], sw);
        if (stop.offset < 0 || stop.offset > 1) fail(sw, "offset outside 0..1");
        // Equal offsets are allowed, which gives a hard edge between two colours; the list is
        // therefore sorted but may hold duplicates. One stop is enough.
        if (!p.stops.empty() && stop.offset < p.stops.back().offset) fail(sw, "offsets must not decrease");
        stop.color = toColor(s[1], sw);
        p.stops.push_back(stop);
    }
    return p;
}

// Scales both the plain colour and the stops without asking for the kind, as the part a kind does
// not use has no effect. An alpha of 0.8 scaled by 0.5 becomes 0.4: it multiplies and does not
// replace.
void scaleAlpha(Paint& p, double alpha) {
    p.color.a *= alpha;
    for (auto& s : p.stops) s.color.a *= alpha;
}

// Changes only what the object mentions, so `style` must come in holding the defaults. It is
// shared by static text and dynamic text fields, each with its own list of allowed fields.
void readTextStyle(const Fields& f, TextStyle& style) {
    if (const json* j = f.find("font")) style.font = toName(*j, f.at("font"));
    if (const auto size = f.optNumber("size")) {
        if (*size <= 0) fail(f.at("size"), "must be positive");
        style.size = *size;
    }
    style.bold = f.flag("bold", style.bold);
    if (const json* j = f.find("color")) style.color = toColor(*j, f.at("color"));
    if (const json* j = f.find("align")) {
        const std::string& a = toString(*j, f.at("align"));
        if (a == "left")
            style.align = TextStyle::Align::Left;
        else if (a == "center")
            style.align = TextStyle::Align::Center;
        else if (a == "right")
            style.align = TextStyle::Align::Right;
        else
            fail(f.at("align"), "expected \"left\", \"center\" or \"right\", got " + inQuotes(a));
    }
}

// Zero width or height is allowed; only negative sizes are refused. The input gives a size, while
// the Rect is used by its corners afterwards.
Rect toBox(const json& j, const std::string& where) {
    const auto v = toNumbers(j, where, 4, "[x, y, width, height]");
    if (v[2] < 0 || v[3] < 0) fail(where, "negative width or height");
    return Rect::fromXYWH(v[0], v[1], v[2], v[3]);
}

Path roundedRect(double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side, so that opposite corners cannot overlap: 10 by
    // 40 with radius 8 is drawn with 5. A zero radius or an empty side falls through to the plain
    // rectangle.
    r = std::min({r, w / 2, h / 2});
    if (r <= 0) return Path::rect(x, y, w, h);
    const double k = r * 0.5522847498307936;  // cubic handle length of a quarter circle
    Path p;
    // Starts just after the corner at (x, y) and goes round the outline; the handles of each curve
    // lie `k` along the edges from its end points. With r = 10, k is about 5.52. The last curve
    // ends on the starting point, so closing adds no visible edge.
    p.moveTo({x + r, y});
    p.lineTo({x + w - r, y});
    p.cubicTo({x + w - r + k, y}, {x + w, y + r - k}, {x + w, y + r});
    p.lineTo({x + w, y + h - r});
    p.cubicTo({x + w, y + h - r + k}, {x + w - r + k, y + h}, {x + w - r, y + h});
    p.lineTo({x + r, y + h});
    p.cubicTo({x + r - k, y + h}, {x, y + h - r + k}, {x, y + h - r});
    p.lineTo({x, y + r});
    p.cubicTo({x, y + r - k}, {x + r - k, y}, {x + r, y});
    p.close();
    p.finish();
    return p;
}

using ArtShape = std::variant<ShapeArt, TextArt>;

// Reads one shape. The kind is found by which of the five fields is present, before any list of
// allowed fields applies, because text and drawn shapes accept different fields.
ArtShape toShape(const json& j, const std::string& where) {
    if (!j.is_object()) fail(where, "expected a shape object, got " + typeOf(j));
    static constexpr const char* kKinds[] = {"path", "rect", "ellipse", "circle", "text"};
    const char* kind = nullptr;
    // Counts matches instead of stopping at the first, so that a shape with both "rect" and
    // "circle" is refused and not half ignored. After the test below, `kind` cannot be null.
    int kinds = 0;
    for (const char* k : kKinds)
        if (j.contains(k)) {
            kind = k;
            ++kinds;
        }
    if (kinds != 1) fail(where, "a shape takes exactly one of 'path', 'rect', 'ellipse', 'circle' or 'text'");

    const std::string_view kindName = kind;
    if (kindName == "text") {
        const Fields f(j, where, {"text", "box", "font", "size", "bold", "color", "align", "alpha"});
        TextArt t;
        t.text = toString(f.required("text"), f.at("text"));
        t.box = toBox(f.required("box"), f.at("box"));
        readTextStyle(f, t.style);
        if (const auto alpha = f.optNumber("alpha")) {
            if (*alpha < 0 || *alpha > 1) fail(f.at("alpha"), "outside 0..1");
            // Multiplies into the colour's own alpha, so this must follow readTextStyle, which
            // would otherwise overwrite it.
            t.style.color.a *= *alpha;
        }
        return t;
    }

    const Fields f(j, where, {"path", "rect", "ellipse", "circle", "radius", "fill", "fillRule", "stroke", "alpha"});
    // The common list allows "radius" for all drawn kinds, so it is refused here for those that
    // would ignore it.
    if (f.has("radius") && kindName != "rect") fail(f.at("radius"), "only a rect takes a radius");
    Path path;
    if (kindName == "path") {
        std::string error;
        if (!Path::parseSvg(toString(f.required("path"), f.at("path")), path, error)) fail(f.at("path"), error);
    } else if (kindName == "rect") {
        const Rect r = toBox(f.required("rect"), f.at("rect"));
        const double radius = f.number("radius", 0);
        if (radius < 0) fail(f.at("radius"), "must not be negative");
        path = roundedRect(r.x0, r.y0, r.width(), r.height(), radius);
    } else if (kindName == "ellipse") {
        const auto v = toNumbers(f.required("ellipse"), f.at("ellipse"), 4, "[cx, cy, rx, ry]");
        if (v[2] < 0 || v[3] < 0) fail(f.at("ellipse"), "negative radius");
        path = Path::ellipse(v[0], v[1], v[2], v[3]);
    } else {
        const auto v = toNumbers(f.required("circle"), f.at("circle"), 3, "[cx, cy, r]");
        if (v[2] < 0) fail(f.at("circle"), "negative radius");
        // A circle is an ellipse with the same radius on both axes, so the later code has one case
        // less.
        path = Path::ellipse(v[0], v[1], v[2], v[2]);
    }

    ShapeArt s;
    // The stroke is read before the fill because the fill's default depends on whether there is
    // one.
    if (const json* st = f.find("stroke")) {
        const Fields sf(*st, f.at("stroke"), {"color", "width", "cap", "join"});
        Stroke stroke;
        // A stroke without a colour is opaque black, the value of a default Color. The colour may
        // also be "none" or a gradient, since it goes through toPaint.
        stroke.paint = sf.has("color") ? toPaint(*sf.find("color"), sf.at("color")) : solid(Color{});
        stroke.width = sf.number("width", stroke.width);
        // Zero is refused along with negative widths; to have no stroke, the field is left out.
        if (stroke.width <= 0) fail(sf.at("width"), "must be positive");
        if (const json* c = sf.find("cap")) {
            const std::string& cap = toString(*c, sf.at("cap"));
            if (cap == "butt")
                stroke.cap = Stroke::Cap::Butt;
            else if (cap == "round")
                stroke.cap = Stroke::Cap::Round;
            else if (cap == "square")
                stroke.cap = Stroke::Cap::Square;
            else
                fail(sf.at("cap"), "expected \"butt\", \"round\" or \"square\", got " + inQuotes(cap));
        }
        if (const json* jn = sf.find("join")) {
            const std::string& join = toString(*jn, sf.at("join"));
            if (join == "miter")
                stroke.join = Stroke::Join::Miter;
            else if (join == "round")
                stroke.join = Stroke::Join::Round;
            else if (join == "bevel")
                stroke.join = Stroke::Join::Bevel;
            else
                fail(sf.at("join"), "expected \"miter\", \"round\" or \"bevel\", got " + inQuotes(join));
        }
        s.stroke = stroke;
    }
    // Without a fill, a stroked outline stays hollow and a bare shape is black.
    s.fill = f.has("fill") ? toPaint(*f.find("fill"), f.at("fill")) : (s.stroke ? Paint{} : solid(Color{}));
    if (const json* r = f.find("fillRule")) {
        const std::string& rule = toString(*r, f.at("fillRule"));
        if (rule == "nonzero")
            s.rule = FillRule::NonZero;
        else if (rule == "evenodd")
            s.rule = FillRule::EvenOdd;
        else
            fail(f.at("fillRule"), "expected \"nonzero\" or \"evenodd\", got " + inQuotes(rule));
    }
    if (const auto alpha = f.optNumber("alpha")) {
        if (*alpha < 0 || *alpha > 1) fail(f.at("alpha"), "outside 0..1");
        // Applied once fill and stroke are final, defaults included, so a bare shape with alpha
        // 0.5 is half-transparent black. Each paint is scaled on its own, so where fill and stroke
        // overlap both are see-through.
        scaleAlpha(s.fill, *alpha);
        if (s.stroke) scaleAlpha(s.stroke->paint, *alpha);
    }
    // Must run before the next line, which moves the path away and leaves nothing to measure.
    s.bounds = path.bounds().inflated(s.stroke ? s.stroke->width / 2 : 0);
    // Shared and const, so copies of this ShapeArt in several classes use the same path data.
    s.path = std::make_shared<const Path>(std::move(path));
    return s;
}

// `field` is used only to name places in messages. The shapes keep their order in the list, which
// readArt turns into drawing order.
std::vector<ArtShape> toShapes(const json& j, const std::string& where, std::string_view field) {
    if (!j.is_array()) fail(where + ": " + std::string(field), "expected a list of shapes, got " + typeOf(j));
    std::vector<ArtShape> out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) out.push_back(toShape(j[i], indexed(where, field, i)));
    return out;
}

// ---- Transforms ---------------------------------------------------------------

struct TransformFields {
    // An empty value means "not mentioned" and leaves the inherited one alone; it is not the same
    // as 0 or 1.
    std::optional<double> x, y, scaleX, scaleY, scale, rotation, alpha;
};

// The names read here must match SNOWSCOPE_TRANSFORM_FIELDS below: one missing from the macro
// would be refused as unknown, and one missing here would be accepted and then ignored.
TransformFields readTransform(const Fields& f) {
    TransformFields t;
    t.x = f.optNumber("x");
    t.y = f.optNumber("y");
    t.scaleX = f.optNumber("scaleX");
    t.scaleY = f.optNumber("scaleY");
    t.scale = f.optNumber("scale");
    t.rotation = f.optNumber("rotation");
    t.alpha = f.optNumber("alpha");
    return t;
}

// `scale` sets both axes first so that scaleX / scaleY given alongside win.
void applyTo(TransformValues& v, const TransformFields& t) {
    // The precedence holds within one call only. When a pose with scaleX 2 is followed by fields
    // with scale 3, the second call sets both axes to 3.
    if (t.scale) v.scaleX = v.scaleY = *t.scale;
    if (t.x) v.x = *t.x;
    if (t.y) v.y = *t.y;
    if (t.scaleX) v.scaleX = *t.scaleX;
    if (t.scaleY) v.scaleY = *t.scaleY;
    if (t.rotation) v.rotation = *t.rotation;
    if (t.alpha) v.alpha = *t.alpha;
}

// Without "ease" a key holds its values until the next one, so movement has to be asked for.
Ease readEase(const Fields& f) {
    const json* j = f.find("ease");
    if (!j) return Ease::Hold;
    const std::string& e = toString(*j, f.at("ease"));
    if (e == "hold") return Ease::Hold;
    if (e == "linear") return Ease::Linear;
    if (e == "in") return Ease::In;
    if (e == "out") return Ease::Out;
    if (e == "inOut") return Ease::InOut;
    fail(f.at("ease"), "expected \"hold\", \"linear\", \"in\", \"out\" or \"inOut\", got " + inQuotes(e));
}

// A macro because the names are spliced into braced lists of allowed fields next to others; it is
// removed again after Loader.
#define SNOWSCOPE_TRANSFORM_FIELDS "x", "y", "scaleX", "scaleY", "scale", "rotation", "alpha"

// ---- The loader -----------------------------------------------------------------

struct NamedDef {
    std::string name;
    std::string file;
    // Points into a document owned by the Loader, so a NamedDef must not outlive it.
    const json* value = nullptr;
};

// One kind of named definition across all files, in the order they were read.
class Registry {
public:
    explicit Registry(const char* kind) : m_kind(kind) {}

    // Rejects a name already taken, whichever file it came from. Repeats inside one object never
    // get this far, as the parser stops at them, so this catches a clash between files.
    void add(const std::string& name, const std::string& file, const std::string& where, const json* value) {
        if (const NamedDef* d = find(name))
            fail(where, "duplicate " + std::string(m_kind) + " name " + inQuotes(name) + " (also in " + d->file + ")");
        // The position is taken before the push, when the size equals the index the new entry will
        // get.
        m_index.emplace(name, m_defs.size());
        m_defs.push_back(NamedDef{name, file, value});
    }
    // The pointer goes into a vector, so a later add() may invalidate it. Lookups that keep it
    // longer happen once reading is over and nothing is added any more.
    const NamedDef* find(const std::string& name) const {
        const auto it = m_index.find(name);
        return it == m_index.end() ? nullptr : &m_defs[it->second];
    }
    const std::vector<NamedDef>& all() const { return m_defs; }

private:
    const char* m_kind;
    std::vector<NamedDef> m_defs;
    // Stores positions rather than pointers, because the vector moves its entries when it grows.
    std::unordered_map<std::string, std::size_t> m_index;
};

struct TweenKey {
    int at = 0;
    // Points into Loader's table of built poses, or is null. The pose is kept apart from the key's
    // own fields because both are applied only when the tween is expanded, on top of whatever the
    // placement's previous key holds.
    const TransformFields* pose = nullptr;
    TransformFields fields;
    Ease ease = Ease::Hold;
};

struct TweenDef {
    // Frames from the start of one pass to the start of the next, unless the use gives "every".
    // Keys lie at 0..length, both ends included.
    int length = 1;
    std::vector<TweenKey> keys;
};

// Callers compare a result with this exact text to choose their own wording, so the reader must
// return it unchanged.
constexpr std::string_view kUnreadable = "cannot be read";

// Uses MiB only when the size divides evenly, so the limit shown is exact: 2097152 gives "2 MiB",
// and 1500 gives "1500 bytes".
std::string sizeInWords(std::size_t bytes) {
    if (bytes % (std::size_t{1} << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    return std::to_string(bytes) + " bytes";
}

// Whether `path` lies in `folder` or below it; both are normal absolute paths.
bool inside(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, not characters, so /data/scene2 is not taken to be inside
    // /data/scene. The folder itself gives false, as nothing is left of the path after it.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (p == path.end() || *p != *f) return false;
    }
    return p != path.end();
}

// A file's identity for spotting cycles and repeated includes.
std::string fileIdentity(const std::string& path) {
    std::error_code ec;
    // Resolves links in the part of the path that exists, so two spellings of one file compare
    // equal. The rest may be missing, which matters when a scene comes from a string under a
    // made-up name. If resolving fails, the absolute path is tidied without looking at links.
    fs::path p = fs::weakly_canonical(fs::path(path), ec);
    if (ec) p = fs::absolute(fs::path(path), ec).lexically_normal();
    return p.string();
}

// Holds the state of one load and is used for one load only: the tables and the scene start empty
// and are never reset. After a failure it is thrown away whole, which is why the code does not
// undo a half-finished stack or scene.
class Loader {
public:
    std::shared_ptr<const SceneDef> load(std::string_view text, const std::string& fileName) {
        m_mainFile = fileName;
        const std::string id = fileIdentity(fileName);
        m_folder = fs::path(id).parent_path();
        // Pushed before readFile, which takes the file's identity from the top of the stack.
        m_stack.push_back({id, fileName});
        readFile(text, fileName, true);
        m_stack.pop_back();

        // Waits until the includes are read, because the root class may be defined in one of them.
        if (!m_classes.find(m_scene->rootClass)) fail(m_mainFile, "root: unknown class " + inQuotes(m_scene->rootClass));

        // Built once here and looked up by name later. Unused art, poses and tweens are checked
        // too. Tweens come after poses because buildTween resolves pose names to pointers.
        for (const NamedDef& d : m_art.all())
            m_builtArt.emplace(d.name, toShapes(*d.value, d.file + ": art " + inQuotes(d.name), "shapes"));
        for (const NamedDef& d : m_poses.all()) {
            const Fields f(*d.value, d.file + ": pose " + inQuotes(d.name), {SNOWSCOPE_TRANSFORM_FIELDS});
            m_builtPoses.emplace(d.name, readTransform(f));
        }
        for (const NamedDef& d : m_tweens.all()) m_builtTweens.emplace(d.name, buildTween(d));
        // Parts are checked on their own (with no timeline of their own to respect) so that
        // an unused part still reports its mistakes; each use is checked again in place.
        for (const NamedDef& d : m_parts.all()) buildPlacement(*d.value, d.file + ": part " + inQuotes(d.name), kMaxFrames, true);
        // Last, as classes use the tables filled above. A child's class is looked up among the
        // registered names and not the built classes, so classes can refer to each other in any
        // order.
        for (const NamedDef& d : m_classes.all()) m_scene->classes.emplace(d.name, buildClass(d));
        return m_scene;
    }

private:
    struct OpenFile {
        std::string id;
        std::string name;
    };

    // Reads one file and then its includes, depth first. The file must already be on top of
    // m_stack.
    void readFile(std::string_view text, const std::string& file, bool main) {
        // Marked as loaded before its includes are followed, so a second route to it is recognised
        // even while it is still being read.
        m_loaded.insert(m_stack.back().id);
        // Each document has its own heap allocation, because nested includes make m_docs grow: the
        // registered pointers and the reference on the next line must survive that.
        m_docs.push_back(std::make_unique<json>(parseJson(text, file)));
        const json& doc = *m_docs.back();
        const Fields top(doc, file,
                         {"frameRate", "stage", "root", "include", "art", "poses", "tweens", "parts", "classes", "sounds"});

        if (!main) {
            // Refused rather than ignored, so a scene's settings have one source whatever it
            // includes.
            for (const char* key : {"frameRate", "stage", "root"})
                if (top.has(key)) fail(top.at(key), "only the main file may set it");
        } else {
            m_scene->frameRate = top.integer("frameRate", m_scene->frameRate);
            if (m_scene->frameRate < 1 || m_scene->frameRate > 1000) fail(top.at("frameRate"), "outside 1..1000");
            if (const json* st = top.find("stage")) {
                const Fields sf(*st, top.at("stage"), {"width", "height"});
                m_scene->width = sf.number("width", m_scene->width);
                m_scene->height = sf.number("height", m_scene->height);
                if (m_scene->width <= 0 || m_scene->height <= 0) fail(top.at("stage"), "width and height must be positive");
            }
            // The only field the main file cannot leave out; whether the class exists is checked
            // in load().
            m_scene->rootClass = toName(top.required("root"), top.at("root"));
        }

        const std::pair<const char*, Registry*> sections[] = {
            {"art", &m_art}, {"poses", &m_poses}, {"tweens", &m_tweens}, {"parts", &m_parts}, {"classes", &m_classes}};
        // Only registers names here and leaves the contents unread, since a definition may refer
        // to something in a file not yet opened.
        for (const auto& [key, registry] : sections) {
            const json* section = top.find(key);
            if (!section) continue;
            if (!section->is_object()) fail(top.at(key), "expected an object of named entries, got " + typeOf(*section));
            for (auto it = section->begin(); it != section->end(); ++it) {
                if (it.key().empty()) fail(top.at(key), "empty name");
                // Other kinds may use this name; only a class would clash with the one placed
                // through "textField".
                if (registry == &m_classes && it.key() == kTextFieldClass)
                    fail(top.at(key), inQuotes(kTextFieldClass) + " is the built-in text field class; pick another name");
                registry->add(it.key(), file, top.at(key), &*it);
            }
        }

        // Sound synthesis parameters: kept as JSON text for the host's synthesiser.
        if (const json* sounds = top.find("sounds")) {
            if (!sounds->is_object()) fail(top.at("sounds"), "expected an object of named sounds, got " + typeOf(*sounds));
            for (auto it = sounds->begin(); it != sounds->end(); ++it) {
                if (it.key().empty()) fail(top.at("sounds"), "empty name");
                if (!it->is_object()) fail(top.at("sounds") + ": sound " + inQuotes(it.key()), "expected an object, got " + typeOf(*it));
                // The insertion reports a name taken by another file. What is inside the object is
                // not looked at, only that it is one.
                if (!m_scene->soundDefs.emplace(it.key(), it->dump()).second)
                    fail(top.at("sounds"), "duplicate sound name " + inQuotes(it.key()));
            }
        }

        // Includes come last, so a file's own definitions are registered before those of the files
        // it includes, and a name clash is reported in the file read later.
        if (const json* inc = top.find("include")) {
            if (!inc->is_array()) fail(top.at("include"), "expected a list of file names, got " + typeOf(*inc));
            for (std::size_t i = 0; i < inc->size(); ++i) {
                const std::string where = indexed(file, "include", i);
                includeFile(file, toName((*inc)[i], where), where);
            }
        }
    }

    void includeFile(const std::string& includer, const std::string& ref, const std::string& where) {
        // Relative to the folder of the including file, not of the main one: from
        // scenes/a/main.json, the reference ../b.json becomes scenes/b.json. This is also the name
        // later messages show.
        const std::string path = (fs::path(includer).parent_path() / fs::path(ref)).lexically_normal().generic_string();
        const std::string id = fileIdentity(path);
        // Scenes are self-contained folders; links out of them are refused too.
        if (!inside(fs::path(id), m_folder)) fail(where, inQuotes(ref) + " leaves the scene's folder");
        // Must run before the m_loaded test: an open file is already in that set, so a cycle would
        // otherwise pass for a repeated include. If a.json includes b.json and that includes
        // a.json, the message shows a.json -> b.json -> a.json.
        for (std::size_t i = 0; i < m_stack.size(); ++i) {
            if (m_stack[i].id != id) continue;
            std::string chain;
            for (std::size_t k = i; k < m_stack.size(); ++k) chain += m_stack[k].name + " -> ";
            fail(where, "include cycle: " + chain + path);
        }
        if (m_loaded.count(id)) return;  // reached again through another file: read once
        std::string text;
        // The message gives the name as written in the including file and points to the include
        // entry, where the mistake can be mended.
        if (const std::string problem = readRegularFile(path, kMaxSceneFileBytes, text); !problem.empty())
            fail(where, problem == kUnreadable ? "cannot read " + inQuotes(ref) : inQuotes(ref) + " " + problem);
        m_stack.push_back({id, path});
        readFile(text, path, false);
        m_stack.pop_back();
    }

    // Returns null when no pose is given, and fails on a name that does not exist. The pointer
    // stays good because nothing is added to the pose table after load() has filled it, and the
    // map's entries do not move.
    const TransformFields* findPose(const Fields& f) const {
        const json* j = f.find("pose");
        if (!j) return nullptr;
        const std::string& name = toName(*j, f.at("pose"));
        const auto it = m_builtPoses.find(name);
        if (it == m_builtPoses.end()) fail(f.at("pose"), "unknown pose " + inQuotes(name));
        return &it->second;
    }

    // Checks the keys relative to the tween's own start. Whether they fit on a timeline is known
    // only where the tween is used, so readKeys checks the frames again.
    TweenDef buildTween(const NamedDef& d) {
        const std::string where = d.file + ": tween " + inQuotes(d.name);
        const Fields f(*d.value, where, {"length", "keys"});
        TweenDef t;
        t.length = toInt(f.required("length"), f.at("length"));
        if (t.length < 1 || t.length > kMaxFrames) fail(f.at("length"), "outside 1.." + std::to_string(kMaxFrames));
        const json& keys = f.required("keys");
        if (!keys.is_array() || keys.empty()) fail(f.at("keys"), "expected a non-empty list of keys");
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Fields kf(keys[i], indexed(where, "keys", i), {"at", "pose", "ease", SNOWSCOPE_TRANSFORM_FIELDS});
            TweenKey k;
            k.at = toInt(kf.required("at"), kf.at("at"));
            if (k.at < 0 || k.at > t.length)
                fail(kf.at("at"), std::to_string(k.at) + " outside the tween's 0.." + std::to_string(t.length));
            // Strictly increasing, so two keys never share a frame within a pass. The first key
            // does not have to be at 0.
            if (!t.keys.empty() && k.at <= t.keys.back().at)
                fail(kf.at("at"), std::to_string(k.at) + " does not follow the previous key's " +
                                      std::to_string(t.keys.back().at) + " (keys must be strictly increasing)");
            k.pose = findPose(kf);
            k.fields = readTransform(kf);
            k.ease = readEase(kf);
            t.keys.push_back(k);
        }
        return t;
    }

    std::shared_ptr<const ClassDef> buildClass(const NamedDef& d) {
        const std::string where = d.file + ": class " + inQuotes(d.name);
        const Fields f(*d.value, where, {"frames", "labels", "cacheAsBitmap", "art", "sounds", "children"});
        auto c = std::make_shared<ClassDef>();
        c->name = d.name;
        c->file = d.file;
        // Read first, because labels, art, sounds and children are all checked against this
        // length.
        c->frames = f.integer("frames", 1);
        if (c->frames < 1 || c->frames > kMaxFrames) fail(f.at("frames"), "outside 1.." + std::to_string(kMaxFrames));
        c->cacheAsBitmap = f.flag("cacheAsBitmap", false);
        readLabels(f, *c);
        readArt(f, *c);
        readSounds(f, *c);
        if (const json* children = f.find("children")) {
            if (!children->is_array()) fail(f.at("children"), "expected a list of placements, got " + typeOf(*children));
            // The order of the list is kept: it is the stacking order, bottom to top.
            for (std::size_t i = 0; i < children->size(); ++i)
                c->placements.push_back(buildPlacement((*children)[i], indexed(where, "children", i), c->frames, false));
        }
        return c;
    }

    // Fills two views of the same labels: by name for jumps to a label, and by frame for the
    // binary searches in ClassDef.
    static void readLabels(const Fields& f, ClassDef& c) {
        const json* labels = f.find("labels");
        if (!labels) return;
        const std::string where = f.at("labels");
        if (!labels->is_object()) fail(where, "expected an object of label: frame, got " + typeOf(*labels));
        for (auto it = labels->begin(); it != labels->end(); ++it) {
            if (it.key().empty()) fail(where, "empty label name");
            const int frame = toInt(it.value(), where + ": " + it.key());
            if (frame < 1 || frame > c.frames)
                fail(where, "label " + inQuotes(it.key()) + " on frame " + std::to_string(frame) + " outside the timeline of " +
                                std::to_string(c.frames) + " frames");
            // Cannot meet an existing name, since the parser has refused repeated keys.
            c.labels.emplace(it.key(), frame);
            c.labelsByFrame.emplace_back(frame, it.key());
        }
        // The object is walked in order of name, so the list has to be sorted before the searches
        // by frame can work. Afterwards two labels on the same frame are neighbours, and comparing
        // each entry with the one before finds them.
        std::sort(c.labelsByFrame.begin(), c.labelsByFrame.end());
        for (std::size_t i = 1; i < c.labelsByFrame.size(); ++i)
            if (c.labelsByFrame[i].first == c.labelsByFrame[i - 1].first)
                fail(where, "labels " + inQuotes(c.labelsByFrame[i - 1].second) + " and " + inQuotes(c.labelsByFrame[i].second) +
                                " both on frame " + std::to_string(c.labelsByFrame[i].first));
    }

    void readArt(const Fields& f, ClassDef& c) const {
        // Done before the early return, so that a class without art still has one empty list per
        // frame and a lookup by frame - 1 stays in range.
        c.artByFrame.assign(static_cast<std::size_t>(c.frames), {});
        const json* art = f.find("art");
        if (!art) return;
        if (!art->is_array()) fail(f.at("art"), "expected a list of art entries, got " + typeOf(*art));
        for (std::size_t i = 0; i < art->size(); ++i) {
            const Fields af((*art)[i], indexed(f.where(), "art", i), {"frames", "use", "shapes"});
            const auto [first, last] = readSpan(af, c.frames);
            if (af.has("use") == af.has("shapes")) fail(af.where(), "an art entry takes exactly one of 'use' or 'shapes'");
            // Declared outside the branches because `shapes` may point to it until the loop below
            // ends.
            std::vector<ArtShape> inlineShapes;
            const std::vector<ArtShape>* shapes = nullptr;
            if (const json* use = af.find("use")) {
                const std::string& name = toName(*use, af.at("use"));
                const auto it = m_builtArt.find(name);
                if (it == m_builtArt.end()) fail(af.at("use"), "unknown art " + inQuotes(name));
                shapes = &it->second;
            } else {
                inlineShapes = toShapes(*af.find("shapes"), af.where(), "shapes");
                shapes = &inlineShapes;
            }
            for (const ArtShape& s : *shapes) {
                const int index = static_cast<int>(c.art.size());
                // Each shape becomes an item of its own, with the span of its entry. Named art is
                // copied into the class, though the path data stays shared.
                c.art.push_back(ArtItem{first, last, s});
                // Frames count from 1 and the table from 0: a span of 2..4 adds the index to
                // entries 1, 2 and 3. As indexes only grow, each list stays in drawing order,
                // bottom to top.
                for (int frame = first; frame <= last; ++frame) c.artByFrame[static_cast<std::size_t>(frame - 1)].push_back(index);
            }
        }
    }

    static void readSounds(const Fields& f, ClassDef& c) {
        const json* sounds = f.find("sounds");
        if (!sounds) return;
        if (!sounds->is_array()) fail(f.at("sounds"), "expected a list of sounds, got " + typeOf(*sounds));
        for (std::size_t i = 0; i < sounds->size(); ++i) {
            const Fields sf((*sounds)[i], indexed(f.where(), "sounds", i), {"frame", "play", "loop", "stop"});
            FrameSound s;
            s.frame = toInt(sf.required("frame"), sf.at("frame"));
            if (s.frame < 1 || s.frame > c.frames)
                fail(sf.where(), "frame " + std::to_string(s.frame) + " outside the timeline of " + std::to_string(c.frames) +
                                     " frames");
            // Tests presence, not value, so "stop": false next to "play" is refused as well.
            if (sf.has("play") == sf.has("stop")) fail(sf.where(), "a sound entry takes exactly one of 'play' or 'stop'");
            if (const json* play = sf.find("play")) {
                s.action = FrameSound::Action::Play;
                s.sound = toName(*play, sf.at("play"));
                s.loop = sf.flag("loop", false);
            } else {
                // A false "stop" would ask for nothing, so it is reported instead of being stored
                // as a sound entry without effect.
                if (!toBool(*sf.find("stop"), sf.at("stop"))) fail(sf.at("stop"), "only \"stop\": true is meaningful");
                if (sf.has("loop")) fail(sf.at("loop"), "only a 'play' entry loops");
                s.action = FrameSound::Action::StopAll;
            }
            c.sounds.push_back(std::move(s));
        }
        // Stable, so entries on the same frame keep the order they were written in: a stop
        // followed by a play on frame 5 must not become a play followed by a stop.
        std::stable_sort(c.sounds.begin(), c.sounds.end(),
                         [](const FrameSound& a, const FrameSound& b) { return a.frame < b.frame; });
    }

    // A child placement (or, with partOnly, a part definition on its own).
    Placement buildPlacement(const json& raw, const std::string& baseWhere, int parentFrames, bool partOnly) const {
        if (!raw.is_object()) fail(baseWhere, "expected a placement object, got " + typeOf(raw));
        // A part's fields sit under the placement's own: the placement's win, and its
        // keys replace the part's keys wholesale.
        const json* part = nullptr;
        // Looked up by hand because Fields needs the fallback before it can be constructed.
        if (const auto it = raw.find("part"); it != raw.end()) {
            // Parts are all checked this way before any class is built, so a part found through
            // m_parts below has no part of its own and one level of fallback is enough.
            if (partOnly) fail(baseWhere + ": part", "a part cannot use another part");
            const std::string& name = toName(*it, baseWhere + ": part");
            const NamedDef* def = m_parts.find(name);
            if (!def) fail(baseWhere + ": part", "unknown part " + inQuotes(name));
            part = def->value;
        }
        std::string where = baseWhere;
        // Finds a name for messages, the placement's own before the part's. A value of the wrong
        // type is passed over here and reported when the name is read properly below.
        const json* name = raw.contains("name") ? &raw["name"] : part && part->contains("name") ? &(*part)["name"] : nullptr;
        if (name && name->is_string() && !name->get_ref<const std::string&>().empty())
            where += " (" + inQuotes(name->get_ref<const std::string&>()) + ")";

        const Fields f(raw, part, where,
                       {"name", "class", "textField", "frames", "pose", "keys", "visible", "touchable", "childrenTouchable",
                        "cacheAsBitmap", "part", SNOWSCOPE_TRANSFORM_FIELDS});
        Placement p;
        p.name = f.text("name", "");
        // Looks at placement and part together, so a placement with "textField" cannot override
        // the "class" of its part; the pair is refused.
        if (f.has("class") && f.has("textField")) fail(where, "a placement takes either 'class' or 'textField', not both");
        if (const json* cls = f.find("class")) {
            p.className = toName(*cls, f.at("class"));
            if (p.className == kTextFieldClass)
                fail(f.at("class"), inQuotes(kTextFieldClass) + " is built in; place a text field with \"textField\"");
            if (!m_classes.find(p.className)) fail(f.at("class"), "unknown class " + inQuotes(p.className));
        } else if (const json* tf = f.find("textField")) {
            const Fields tff(*tf, f.at("textField"), {"box", "value", "font", "size", "bold", "color", "align"});
            TextFieldDef def;
            def.box = toBox(tff.required("box"), tff.at("box"));
            def.value = tff.text("value", "");
            readTextStyle(tff, def.style);
            p.textField = std::move(def);
        } else if (!partOnly) {
            fail(where, "missing field 'class' (or 'textField' for a text field)");
        }

        // With a part's "frames" this is where the span is held to the actual parent: 1..50 passes
        // for the part alone and fails in a class of 30 frames.
        std::tie(p.first, p.last) = readSpan(f, parentFrames);

        TransformValues base;
        // Defaults first, then the pose, then the single fields. The part's fields count as the
        // placement's own, so if the part has x 5 and the placement names a pose with x 10, the
        // result is 5.
        if (const TransformFields* pose = findPose(f)) applyTo(base, *pose);
        applyTo(base, readTransform(f));

        if (const json* keys = f.find("keys"))
            readKeys(*keys, f, base, p);
        else
            p.keys.push_back(Keyframe{p.first, base, Ease::Hold});

        p.visible = f.flag("visible", true);
        p.touchable = f.flag("touchable", true);
        p.childrenTouchable = f.flag("childrenTouchable", true);
        p.cacheAsBitmap = f.flag("cacheAsBitmap", false);
        return p;
    }

    // Turns the list of keys into full transforms. p.first and p.last must be set already, as
    // every frame is checked against them. With base x 10, a key with y 5 followed by one with x
    // 20 gives (10, 5) and then (20, 5).
    void readKeys(const json& keys, const Fields& f, const TransformValues& base, Placement& p) const {
        if (!keys.is_array() || keys.empty()) fail(f.at("keys"), "expected a non-empty list of keys");
        // Carried over from key to key, across tweens and their repeats too: a tween that ends at
        // alpha 0 leaves the next key at 0 unless that key sets it.
        TransformValues previous = base;
        // Each key starts from the one before it: then its pose, then its own fields.
        auto add = [&](std::int64_t frame, const TransformFields* pose, const TransformFields& fields, Ease ease,
                       const std::string& where) {
            // Covers the whole placement, so a tween may not start on or before the last key
            // already there. The frame is 64 bits wide here and is narrowed only after the span
            // test has shown that it fits.
            if (!p.keys.empty() && frame <= p.keys.back().frame)
                fail(where, "frame " + std::to_string(frame) + " does not follow the previous key at frame " +
                                std::to_string(p.keys.back().frame) + " (keys must be strictly increasing)");
            if (frame < p.first || frame > p.last)
                fail(where, "frame " + std::to_string(frame) + " outside the placement's " + spanText(p.first, p.last));
            TransformValues v = previous;
            if (pose) applyTo(v, *pose);
            applyTo(v, fields);
            previous = v;
            p.keys.push_back(Keyframe{static_cast<int>(frame), v, ease});
        };
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::string where = indexed(f.where(), "keys", i);
            const json& k = keys[i];
            // An entry with "tween" expands into several keys and takes no transform fields of its
            // own; the others are single keys.
            if (k.is_object() && k.contains("tween")) {
                const Fields kf(k, where, {"tween", "at", "repeat", "every"});
                const std::string& name = toName(*kf.find("tween"), kf.at("tween"));
                const auto it = m_builtTweens.find(name);
                if (it == m_builtTweens.end()) fail(kf.at("tween"), "unknown tween " + inQuotes(name));
                const TweenDef& tween = it->second;
                const int at = toInt(kf.required("at"), kf.at("at"));
                const int repeat = kf.integer("repeat", 1);
                if (repeat < 1) fail(kf.at("repeat"), "must be at least 1");
                // By default the passes follow end to end. A tween of length 10 with keys at 0 and
                // 5, used at frame 5 with repeat 2, gives frames 5, 10, 15 and 20. A tween with
                // keys at both 0 and its length cannot repeat that way, since the two would meet
                // on one frame.
                const int every = kf.integer("every", tween.length);
                // Every expanded key must land inside the span, so a runaway repeat fails early.
                for (int r = 0; r < repeat; ++r)
                    for (std::size_t n = 0; n < tween.keys.size(); ++n) {
                        const TweenKey& tk = tween.keys[n];
                        // Widened before multiplying, so a large repeat or step cannot overflow
                        // and slip back into the valid span.
                        const std::int64_t frame = std::int64_t{at} + tk.at + std::int64_t{r} * every;
                        add(frame, tk.pose, tk.fields, tk.ease,
                            where + " (tween " + inQuotes(name) + ", repeat " + std::to_string(r + 1) + ", key " +
                                std::to_string(n) + ")");
                    }
            } else {
                const Fields kf(k, where, {"frame", "pose", "ease", SNOWSCOPE_TRANSFORM_FIELDS});
                const int frame = toInt(kf.required("frame"), kf.at("frame"));
                add(frame, findPose(kf), readTransform(kf), readEase(kf), where);
            }
        }
    }

    std::string m_mainFile;
    fs::path m_folder;  // the main file's, as its identity names it
    // Filled step by step through this non-const pointer and handed out as const.
    std::shared_ptr<SceneDef> m_scene = std::make_shared<SceneDef>();
    std::vector<std::unique_ptr<json>> m_docs;  // definitions point into these
    std::vector<OpenFile> m_stack;              // files being read, outermost first
    // Identities from fileIdentity, not names as written, so different spellings of a path count
    // as one file.
    std::set<std::string> m_loaded;
    Registry m_art{"art"}, m_poses{"pose"}, m_tweens{"tween"}, m_parts{"part"}, m_classes{"class"};
    std::unordered_map<std::string, std::vector<ArtShape>> m_builtArt;
    std::unordered_map<std::string, TransformFields> m_builtPoses;
    std::unordered_map<std::string, TweenDef> m_builtTweens;
};

#undef SNOWSCOPE_TRANSFORM_FIELDS

// The boundary no exception crosses. Each call has its own Loader, so nothing carries over between
// loads, and a failure gives a null scene and never a partial one.
LoadResult loadGuarded(const std::string& fileName, std::string_view text) {
    try {
        Loader loader;
        return LoadResult{loader.load(text, fileName), {}};
    } catch (const LoadError& e) {
        return LoadResult{nullptr, e.message};
    } catch (const std::exception& e) {
        return LoadResult{nullptr, fileName + ": " + e.what()};
    } catch (...) {
        return LoadResult{nullptr, fileName + ": unexpected failure while loading"};
    }
}

}  // namespace

LoadResult loadSceneString(std::string_view json, const std::string& fileName) { return loadGuarded(fileName, json); }

LoadResult loadSceneFile(const std::string& path) {
    std::string text;
    // Guards the reading only, for failures such as running out of memory; loadGuarded handles its
    // own.
    try {
        const std::string problem = readRegularFile(path, kMaxSceneFileBytes, text);
        if (problem == kUnreadable) return LoadResult{nullptr, path + ": cannot read file"};
        if (!problem.empty()) return LoadResult{nullptr, path + ": " + problem};
    } catch (const std::exception& e) {
        return LoadResult{nullptr, path + ": " + e.what()};
    }
    return loadGuarded(path, text);
}

// Returns an empty string on success, or else words that fit after a file name, such as "is not a
// regular file". `text` is written only on success, so a failed call leaves it as it was.
std::string readRegularFile(const std::string& path, std::size_t maxBytes, std::string& text) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::exists(status)) return std::string(kUnreadable);
    // Checked before opening, since a directory cannot be read as text and opening a pipe could
    // wait forever. Links are followed, so a link to a regular file passes.
    if (!fs::is_regular_file(status)) return "is not a regular file";
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return std::string(kUnreadable);
    // Refuses an oversized file before any of it is read or memory is reserved. A file of exactly
    // the limit is accepted.
    if (size > maxBytes) return "is larger than " + sizeInWords(maxBytes);
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::string(kUnreadable);
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(size));
    // The file may grow while it is read; the cap holds all the same.
    char buffer[1 << 16];
    // The last block is usually short and sets the stream's fail state, so gcount() is needed to
    // keep its bytes. The read after it gets nothing and ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > maxBytes) return "is larger than " + sizeInWords(maxBytes);
    }
    // The loop ends the same way at the end of the file and on a device error; only the second
    // sets bad().
    if (in.bad()) return std::string(kUnreadable);
    text = std::move(bytes);
    return {};
}

// Makes a value from a scene fit for a one-line message: cut to 80 bytes, in single quotes, with
// control characters shown as hex.
std::string quoteValue(std::string_view value) {
    constexpr std::size_t kShown = 80;
    std::size_t shown = std::min(value.size(), kShown);
    // Do not end inside a UTF-8 sequence.
    if (shown < value.size())
        while (shown > 0 && (static_cast<unsigned char>(value[shown]) & 0xC0) == 0x80) --shown;
    std::string out = "'";
    for (const char ch : value.substr(0, shown)) {
        const auto c = static_cast<unsigned char>(ch);
        // Compared as unsigned, because with a signed char the bytes of UTF-8 text would be
        // negative and be taken for control characters. A newline, 10, comes out as \x0a.
        if (c < 0x20 || c == 0x7f) {
            static const char kHex[] = "0123456789abcdef";
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += ch;
        }
    }
    // The dots go inside the quotes and appear only when something was cut, so a value of exactly
    // 80 bytes is shown whole without them.
    if (shown < value.size()) out += "...";
    return out + "'";
}

}  // namespace engine
