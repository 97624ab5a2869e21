#pragma once
// The scene description once loaded: classes with their timelines, placements,
// art and frame-bound sounds. Immutable after loading; instances share it.

#include "engine/Geometry.h"
#include "engine/Path.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

struct Color {
    double r = 0, g = 0, b = 0, a = 1;
};

struct GradientStop {
    double offset = 0;
    Color color;
};

struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;                      // Solid
    Point p0{}, p1{};                 // Linear: from p0 to p1. Radial: centre p0 radius r0 to centre p1 radius r1
    double r0 = 0, r1 = 0;
    std::vector<GradientStop> stops;  // Linear, Radial
    bool none() const { return kind == Kind::None; }
};

struct Stroke {
    Paint paint;
    double width = 1;
    enum class Cap { Butt, Round, Square } cap = Cap::Round;
    enum class Join { Miter, Round, Bevel } join = Join::Round;
};

// A filled and/or stroked path in the clip's own coordinates.
struct ShapeArt {
    std::shared_ptr<const Path> path;
    Paint fill;
    FillRule rule = FillRule::NonZero;
    std::optional<Stroke> stroke;
    Rect bounds;  // local box, stroke included
};

struct TextStyle {
    std::string font = "DejaVu Sans";
    double size = 16;
    bool bold = false;
    Color color{1, 1, 1, 1};
    enum class Align { Left, Center, Right } align = Align::Left;
};

// Static text drawn as art; its box is what bounds and hit tests see.
struct TextArt {
    Rect box;
    std::string text;
    TextStyle style;
};

// One piece of art shown on the frames first..last (1-based, inclusive).
struct ArtItem {
    int first = 1;
    int last = 1;
    std::variant<ShapeArt, TextArt> art;
};

// Placement transform at a keyframe. Every value is resolved at load.
struct TransformValues {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
};

enum class Ease { Hold, Linear, In, Out, InOut };

struct Keyframe {
    int frame = 1;
    TransformValues t;
    Ease ease = Ease::Hold;  // how the values move from this key to the next one
};

// A dynamic text field placed as a child; code finds it by name and sets its text.
struct TextFieldDef {
    Rect box;
    std::string value;
    TextStyle style;
};

// A child placed on frames first..last of its parent.
struct Placement {
    std::string name;       // instance name; may be empty
    std::string className;  // empty for a text field
    std::optional<TextFieldDef> textField;
    int first = 1;
    int last = 1;
    std::vector<Keyframe> keys;  // sorted by frame, at least one
    bool visible = true;          // initial display properties at construction
    bool touchable = true;
    bool childrenTouchable = true;
    bool cacheAsBitmap = false;
};

struct FrameSound {
    enum class Action { Play, StopAll };
    int frame = 1;
    Action action = Action::Play;
    std::string sound;  // Play: the sound's name
    bool loop = false;
};

struct ClassDef {
    std::string name;
    std::string file;  // where it was defined, for messages
    int frames = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<std::pair<int, std::string>> labelsByFrame;  // sorted by frame
    std::vector<Placement> placements;                        // bottom to top
    std::vector<ArtItem> art;                                 // bottom to top
    std::vector<std::vector<int>> artByFrame;                 // [frame-1] -> indices into art
    std::vector<FrameSound> sounds;                           // sorted by frame
    bool cacheAsBitmap = false;

    // The frame a label names, or nothing.
    std::optional<int> labelFrame(std::string_view label) const;
    // The label exactly on `frame`, or "".
    const std::string& frameLabel(int frame) const;
    // The nearest label at or before `frame`, or "".
    const std::string& currentLabel(int frame) const;
};

struct SceneDef {
    int frameRate = 30;
    double width = 1024;
    double height = 768;
    std::string rootClass;  // the class of the outermost clip
    std::unordered_map<std::string, std::shared_ptr<const ClassDef>> classes;
    // Named sounds: the JSON text of each one's synthesis parameters.
    std::map<std::string, std::string> soundDefs;

    const ClassDef* find(std::string_view name) const;
};

// Built-in class of dynamic text fields.
inline constexpr const char* kTextFieldClass = "TextField";

}  // namespace engine
