/*
 * Checks the scene loader from JSON text to finished scene definition, and from faulty input to
 * the exact place named in the error message. The ValidScene tests share one pair of files,
 * written to a scratch directory and loaded afresh for each test, and each reads one aspect of the
 * result. Faulty scenes run as tables of text and expected message, through loadSceneString where
 * one document is enough and through loadSceneFile where includes or the file system matter.
 * Failures are expected to come back in LoadResult, not as exceptions. The last test loads the
 * scene file that the game ships with, if it is present.
 */
#include "engine/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A scratch directory removed with the test.
class TempDir {
public:
    // Two random draws go into the name because create_directories also succeeds on a directory
    // that already exists. Uniqueness between test processes running at once therefore rests on
    // the name alone.
    TempDir() {
        std::random_device rd;
        m_dir = fs::temp_directory_path() / ("snowscope_loader_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(m_dir);
    }
    // The error_code overload reports a failed removal through ec. The throwing overload could
    // raise from a destructor, which is noexcept, and end the whole test program. A symbolic link
    // in the directory is removed as a link and its target is left alone.
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    // A copy would hold the same path, and whichever object died first would delete the directory
    // under the other. Declaring these also keeps the class from getting implicit moves.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Creates the folders in name first, so "chars/characters.json" works in an empty directory.
    // The stream is a temporary that is closed at the end of its statement, so the text is on disk
    // before the path is returned. Binary mode keeps the bytes as given.
    std::string write(const std::string& name, const std::string& text) const {
        const fs::path p = m_dir / name;
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    // Only joins the names and creates nothing. Tests that plant a pipe or a link make the entry
    // themselves, and its parent folder must already exist by then.
    fs::path path(const std::string& name) const { return m_dir / name; }

private:
    fs::path m_dir;
};

// Compares field by field so that a failure names the field, while the trace adds which key or
// placement it belongs to. Braced values passed as want follow the order x, y, scaleX, scaleY,
// rotation, alpha.
void expectTransform(const TransformValues& t, TransformValues want, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_DOUBLE_EQ(t.x, want.x);
    EXPECT_DOUBLE_EQ(t.y, want.y);
    EXPECT_DOUBLE_EQ(t.scaleX, want.scaleX);
    EXPECT_DOUBLE_EQ(t.scaleY, want.scaleY);
    EXPECT_DOUBLE_EQ(t.rotation, want.rotation);
    EXPECT_DOUBLE_EQ(t.alpha, want.alpha);
}

// The main file uses a class and a tween from an included file in a subdirectory,
// and the included tween uses a pose from the main file.
constexpr const char* kMainScene = R"({
  "frameRate": 24, "stage": {"width": 800, "height": 600}, "root": "game",
  "include": ["chars/characters.json"],
  "art": {"dot": [{"circle": [0, 0, 5], "fill": "#f00"}]},
  "poses": {"crouch": {"y": 40, "scale": 0.5, "rotation": 10}},
  "parts": {"hud": {"class": "soldier", "x": 100, "y": 50, "touchable": false, "keys": [{"frame": 1, "x": 1}]}},
  "classes": {
    "game": {
      "frames": 111,
      "labels": {"out": 84, "alert": 2},
      "art": [
        {"use": "dot"},
        {"frames": [5, 9], "shapes": [
          {"rect": [0, 0, 10, 20], "stroke": {"color": "#00ff0080", "width": 2}},
          {"text": "READY", "box": [0, 0, 100, 20], "size": 12, "align": "center", "color": "#123"}]}
      ],
      "sounds": [{"frame": 3, "stop": true}, {"frame": 2, "play": "song01", "loop": true}, {"frame": 2, "play": "click"}],
      "children": [
        {"name": "guard", "class": "soldier", "frames": [1, 100], "pose": "crouch", "x": 5,
         "keys": [{"frame": 1, "ease": "linear"},
                  {"frame": 10, "scaleX": 2, "alpha": 0.5},
                  {"frame": 20, "pose": "crouch", "scale": 3, "scaleY": 4},
                  {"tween": "bob", "at": 30, "repeat": 2}]},
        {"part": "hud", "name": "hud", "y": 60, "keys": [{"frame": 2, "x": 7}]},
        {"name": "clipsAvailable", "textField": {"box": [1, 2, 30, 40], "value": "6", "bold": true},
         "frames": [1, 1], "x": 3, "cacheAsBitmap": true}
      ]
    }
  }
})";

// Tween keys count from 0 and are added to the frame where the tween is placed: "at" 5 in a tween
// placed at 30 lands on frame 35. The pose "crouch" is not defined here, so names can be resolved
// only once the main file's poses are known as well.
constexpr const char* kCharacters = R"({
  "tweens": {"bob": {"length": 10, "keys": [{"at": 0, "y": 0, "ease": "inOut"}, {"at": 5, "y": -5, "pose": "crouch"}]}},
  "classes": {"soldier": {"frames": 2}}
})";

// Each test gets its own directory and its own load, so no test depends on what another did.
class ValidScene : public ::testing::Test {
protected:
    // The included file has to exist before the main one is loaded. A fatal assertion here makes
    // GoogleTest skip the test body, which is why the bodies use scene and game without checking
    // them for null.
    void SetUp() override {
        m_dir.write("chars/characters.json", kCharacters);
        const LoadResult r = loadSceneFile(m_dir.write("scene.json", kMainScene));
        ASSERT_TRUE(r) << r.error;
        scene = r.scene;
        game = scene->find("game");
        ASSERT_NE(game, nullptr);
    }

    TempDir m_dir;
    std::shared_ptr<const SceneDef> scene;
    // A plain pointer obtained from scene, which stays a member so that the definition lives as
    // long as the test uses it.
    const ClassDef* game = nullptr;
};

TEST_F(ValidScene, TopLevelSettingsAndClassesFromIncludes) {
    // 24, 800 and 600 differ from the defaults of 30, 1024 and 768, so these checks fail if the
    // loader ignores the settings in the file.
    EXPECT_EQ(scene->frameRate, 24);
    EXPECT_DOUBLE_EQ(scene->width, 800);
    EXPECT_DOUBLE_EQ(scene->height, 600);
    EXPECT_EQ(scene->rootClass, "game");
    // "game" from the main file and "soldier" from the include. The text field that "game" places
    // adds no class to the count.
    EXPECT_EQ(scene->classes.size(), 2u);
    const ClassDef* soldier = scene->find("soldier");
    ASSERT_NE(soldier, nullptr);
    EXPECT_EQ(soldier->frames, 2);
    // Only the last path component is compared, because the directory name is random.
    EXPECT_EQ(fs::path(soldier->file).filename(), "characters.json");
    EXPECT_EQ(scene->find("nobody"), nullptr);
}

TEST_F(ValidScene, LabelsByNameAndFrame) {
    EXPECT_EQ(game->labelFrame("out"), 84);
    EXPECT_EQ(game->labelFrame("alert"), 2);
    EXPECT_EQ(game->labelFrame("nope"), std::nullopt);
    // The file lists "out" at 84 before "alert" at 2, so this order shows that the list is sorted
    // by frame and not kept as written.
    const std::vector<std::pair<int, std::string>> byFrame{{2, "alert"}, {84, "out"}};
    EXPECT_EQ(game->labelsByFrame, byFrame);

    // frameLabel answers for that exact frame only, while currentLabel gives the latest label at
    // or before the frame. Frame 83 therefore has no label of its own but is still under "alert",
    // and frame 1 comes before any label.
    EXPECT_EQ(game->frameLabel(84), "out");
    EXPECT_EQ(game->frameLabel(83), "");
    const std::pair<int, const char*> current[] = {{1, ""}, {2, "alert"}, {83, "alert"}, {84, "out"}, {111, "out"}};
    for (const auto& [frame, label] : current) EXPECT_EQ(game->currentLabel(frame), label) << "frame " << frame;
}

// Follows one placement through all the ways a key can get its values: the placement's own pose
// and fields, the key before it, a pose, single fields and a repeated tween.
TEST_F(ValidScene, KeysResolvePosesFieldsAndTweenExpansion) {
    ASSERT_EQ(game->placements.size(), 3u);
    const Placement& guard = game->placements[0];
    EXPECT_EQ(guard.name, "guard");
    EXPECT_EQ(guard.className, "soldier");
    EXPECT_EQ(guard.first, 1);
    EXPECT_EQ(guard.last, 100);

    // Each key starts from the previous one, then applies its pose, then its own fields.
    struct Want {
        int frame;
        Ease ease;
        TransformValues t;
    };
    // Ease is not inherited: key 10 follows a linear key and still gets Hold. The pose at key 20
    // puts both scales back to 0.5 before "scale" 3 and "scaleY" 4 apply, and leaves alpha at 0.5
    // because it does not name alpha. "bob" has length 10 and repeats twice from frame 30, so its
    // offsets 0 and 5 land on 30, 35, 40 and 45. At 35 the pose sets y to 40 and the key's own y
    // of -5 then replaces it.
    const Want want[] = {
        {1, Ease::Linear, {5, 40, 0.5, 0.5, 10, 1}},  // pose crouch then x
        {10, Ease::Hold, {5, 40, 2, 0.5, 10, 0.5}},
        {20, Ease::Hold, {5, 40, 3, 4, 10, 0.5}},  // pose, then scale, then scaleY wins
        {30, Ease::InOut, {5, 0, 3, 4, 10, 0.5}},  // tween "bob", every defaults to its length
        {35, Ease::Hold, {5, -5, 0.5, 0.5, 10, 0.5}},
        {40, Ease::InOut, {5, 0, 0.5, 0.5, 10, 0.5}},  // second repeat starts from the key before it
        {45, Ease::Hold, {5, -5, 0.5, 0.5, 10, 0.5}},
    };
    // Three written keys plus two repeats of a two-key tween make seven. The check is fatal
    // because the loop indexes guard.keys by the length of want and would read past the end of a
    // shorter list.
    ASSERT_EQ(guard.keys.size(), std::size(want));
    for (std::size_t i = 0; i < std::size(want); ++i) {
        EXPECT_EQ(guard.keys[i].frame, want[i].frame) << "key " << i;
        EXPECT_EQ(guard.keys[i].ease, want[i].ease) << "key " << i;
        expectTransform(guard.keys[i].t, want[i].t, "key " + std::to_string(i));
    }
}

// The part supplies class, x 100, y 50, touchable false and a key at frame 1. The placement
// overrides y with 60 and brings its own key at frame 2.
TEST_F(ValidScene, PartFieldsMergeUnderThePlacementsOwn) {
    const Placement& hud = game->placements[1];
    EXPECT_EQ(hud.name, "hud");
    EXPECT_EQ(hud.className, "soldier");
    EXPECT_FALSE(hud.touchable);
    EXPECT_TRUE(hud.visible);
    // Neither the part nor the placement gives "frames", so the span falls back to the whole
    // timeline of 111 frames.
    EXPECT_EQ(hud.first, 1);
    EXPECT_EQ(hud.last, 111);
    // The placement's keys replace the part's; x comes from the part, y from the placement.
    ASSERT_EQ(hud.keys.size(), 1u);
    EXPECT_EQ(hud.keys[0].frame, 2);
    // The base transform is x 100 and y 60. The key's own x of 7 then covers the 100, so y is the
    // value that shows the base coming through.
    expectTransform(hud.keys[0].t, {7, 60, 1, 1, 0, 1}, "hud");
}

TEST_F(ValidScene, TextFieldPlacement) {
    const Placement& field = game->placements[2];
    EXPECT_EQ(field.name, "clipsAvailable");
    // A text field placement names no class; textField is set in its place. It is asserted before
    // use because the lines below read through the optional.
    EXPECT_TRUE(field.className.empty());
    ASSERT_TRUE(field.textField.has_value());
    EXPECT_EQ(field.textField->value, "6");
    EXPECT_TRUE(field.textField->style.bold);
    EXPECT_EQ(field.textField->style.font, "DejaVu Sans");
    // The box is written as x, y, width, height and stored as corners: 1 + 30 gives 31 and 2 + 40
    // gives 42.
    EXPECT_DOUBLE_EQ(field.textField->box.x1, 31);
    EXPECT_DOUBLE_EQ(field.textField->box.y1, 42);
    EXPECT_EQ(field.first, 1);
    EXPECT_EQ(field.last, 1);
    EXPECT_TRUE(field.cacheAsBitmap);
    ASSERT_EQ(field.keys.size(), 1u);  // no keys: one at the first frame with the placement's transform
    EXPECT_EQ(field.keys[0].frame, 1);
    expectTransform(field.keys[0].t, {3, 0, 1, 1, 0, 1}, "text field");
}

TEST_F(ValidScene, ArtItemsPerShapeAndPerFrame) {
    // One shape from the named art "dot" and two from the second entry. Each shape becomes an item
    // of its own and carries the frame span of the entry it came from.
    ASSERT_EQ(game->art.size(), 3u);
    // The outer index is the frame minus one, and the inner numbers are indices into art. Frames 5
    // to 9 are therefore entries 4 to 8, and entry 9 is frame 10, where only the dot is left. The
    // dot's entry has no "frames" and so covers the whole timeline.
    ASSERT_EQ(game->artByFrame.size(), 111u);
    EXPECT_EQ(game->artByFrame[0], std::vector<int>{0});
    EXPECT_EQ(game->artByFrame[4], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(game->artByFrame[8], (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(game->artByFrame[9], std::vector<int>{0});
    EXPECT_EQ(game->art[1].first, 5);
    EXPECT_EQ(game->art[1].last, 9);

    // std::get throws if the item holds the other kind of art, so an item of the wrong kind fails
    // the test here and is not misread.
    const auto& dot = std::get<ShapeArt>(game->art[0].art);
    EXPECT_EQ(dot.fill.kind, Paint::Kind::Solid);
    EXPECT_DOUBLE_EQ(dot.fill.color.r, 1);
    EXPECT_DOUBLE_EQ(dot.fill.color.g, 0);
    EXPECT_FALSE(dot.stroke.has_value());

    // A stroked shape without a fill stays hollow; its bounds include half the stroke.
    const auto& box = std::get<ShapeArt>(game->art[1].art);
    EXPECT_TRUE(box.fill.none());
    ASSERT_TRUE(box.stroke.has_value());
    EXPECT_DOUBLE_EQ(box.stroke->width, 2);
    EXPECT_DOUBLE_EQ(box.stroke->paint.color.g, 1);
    // The last two digits of #00ff0080 are alpha: hex 80 is 128 of 255.
    EXPECT_DOUBLE_EQ(box.stroke->paint.color.a, 128 / 255.0);
    // The rect runs from 0,0 to 10,20 and the stroke is 2 wide, so each side moves out by 1.
    EXPECT_DOUBLE_EQ(box.bounds.x0, -1);
    EXPECT_DOUBLE_EQ(box.bounds.y0, -1);
    EXPECT_DOUBLE_EQ(box.bounds.x1, 11);
    EXPECT_DOUBLE_EQ(box.bounds.y1, 21);

    const auto& text = std::get<TextArt>(game->art[2].art);
    EXPECT_EQ(text.text, "READY");
    EXPECT_DOUBLE_EQ(text.style.size, 12);
    EXPECT_EQ(text.style.align, TextStyle::Align::Center);
    EXPECT_DOUBLE_EQ(text.style.color.r, 0x11 / 255.0);  // #rgb repeats each digit
    EXPECT_DOUBLE_EQ(text.style.color.b, 0x33 / 255.0);
}

// The file lists frame 3 first, then "song01" and "click", both on frame 2. Sorting has to be
// stable: one that may reorder equal frames could put "click" before "song01".
TEST_F(ValidScene, SoundsSortedByFrameKeepingFileOrder) {
    ASSERT_EQ(game->sounds.size(), 3u);
    EXPECT_EQ(game->sounds[0].sound, "song01");
    EXPECT_TRUE(game->sounds[0].loop);
    EXPECT_EQ(game->sounds[1].sound, "click");
    EXPECT_FALSE(game->sounds[1].loop);
    EXPECT_EQ(game->sounds[2].frame, 3);
    EXPECT_EQ(game->sounds[2].action, FrameSound::Action::StopAll);
}

// Leaves out everything that has a default and puts four shapes in one art entry, so that each way
// of giving fill and stroke can be compared with the others.
TEST(SceneLoader, DefaultsAndPaints) {
    const LoadResult r = loadSceneString(R"({"root": "A", "classes": {"A": {"art": [{"shapes": [
        {"rect": [0, 0, 4, 4]},
        {"ellipse": [0, 0, 2, 1], "fill": {"linear": [0, 0, 10, 0], "stops": [[0, "#fff"], [1, "#00000080"]]},
         "alpha": 0.5, "fillRule": "evenodd"},
        {"circle": [0, 0, 1], "fill": {"radial": [1, 2, 0, 1, 2, 5], "stops": [[0.5, "#ff0000"]]}, "stroke": {}},
        {"rect": [0, 0, 4, 4], "fill": "none"}]}]}}})");
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(r.scene->frameRate, 30);
    EXPECT_DOUBLE_EQ(r.scene->width, 1024);
    EXPECT_DOUBLE_EQ(r.scene->height, 768);
    const ClassDef& a = *r.scene->find("A");
    EXPECT_EQ(a.frames, 1);
    ASSERT_EQ(a.art.size(), 4u);

    const auto& plain = std::get<ShapeArt>(a.art[0].art);
    EXPECT_EQ(plain.fill.kind, Paint::Kind::Solid);  // no fill and no stroke: black
    EXPECT_DOUBLE_EQ(plain.fill.color.r + plain.fill.color.g + plain.fill.color.b, 0);
    EXPECT_DOUBLE_EQ(plain.fill.color.a, 1);
    EXPECT_EQ(plain.rule, FillRule::NonZero);

    const auto& linear = std::get<ShapeArt>(a.art[1].art);
    EXPECT_EQ(linear.fill.kind, Paint::Kind::Linear);
    EXPECT_EQ(linear.rule, FillRule::EvenOdd);
    // "linear" holds the two end points in turn, x and y of the start and then of the end, so the
    // third number is p1.x.
    EXPECT_DOUBLE_EQ(linear.fill.p1.x, 10);
    ASSERT_EQ(linear.fill.stops.size(), 2u);
    EXPECT_DOUBLE_EQ(linear.fill.stops[0].color.a, 0.5);  // alpha multiplies every stop
    // The stop's own alpha of 128/255 is multiplied by the shape's 0.5, not replaced by it.
    EXPECT_DOUBLE_EQ(linear.fill.stops[1].color.a, 0.5 * 128 / 255.0);

    const auto& radial = std::get<ShapeArt>(a.art[2].art);
    EXPECT_EQ(radial.fill.kind, Paint::Kind::Radial);  // an explicit fill stays with a stroke
    // "radial" holds two circles as x, y, radius: 1, 2, 0 and then 1, 2, 5. The second number is
    // p0.y and the last is r1.
    EXPECT_DOUBLE_EQ(radial.fill.p0.y, 2);
    EXPECT_DOUBLE_EQ(radial.fill.r1, 5);
    ASSERT_TRUE(radial.stroke.has_value());
    // An empty "stroke" object still asks for a stroke, which takes a solid paint and round caps
    // by default.
    EXPECT_EQ(radial.stroke->paint.kind, Paint::Kind::Solid);
    EXPECT_EQ(radial.stroke->cap, Stroke::Cap::Round);

    // "none" has to be said outright here: the first shape also has no stroke, and leaving out its
    // fill gave it black.
    EXPECT_TRUE(std::get<ShapeArt>(a.art[3].art).fill.none());
}

// One faulty scene and the part of the message that must point at the fault. Rows that quote a
// location pin down the path format: class, then children, art or sounds with an index from 0,
// then the field.
struct BadScene {
    const char* what;
    const char* json;
    const char* error;  // must appear in the message
};

// Scenes are loaded under the name "bad.json"; every message must start with it.
const BadScene kBadScenes[] = {
    {"duplicate label", R"({"root": "A", "classes": {"A": {"frames": 5, "labels": {"out": 1, "out": 2}}}})",
     "bad.json: class 'A': labels: duplicate label 'out'"},
    {"two labels on a frame", R"({"root": "A", "classes": {"A": {"frames": 5, "labels": {"a": 2, "b": 2}}}})",
     "class 'A': labels: labels 'a' and 'b' both on frame 2"},
    {"label after the timeline", R"({"root": "A", "classes": {"A": {"frames": 5, "labels": {"x": 6}}}})",
     "labels: label 'x' on frame 6 outside the timeline of 5 frames"},
    {"label on frame 0", R"({"root": "A", "classes": {"A": {"frames": 5, "labels": {"x": 0}}}})",
     "label 'x' on frame 0 outside"},
    {"duplicate class in one file", R"({"root": "A", "classes": {"A": {}, "A": {}}})",
     "bad.json: classes: duplicate class name 'A'"},
    {"duplicate field", R"({"root": "A", "classes": {"A": {"children": [{"class": "A", "x": 1, "x": 2}]}}})",
     "class 'A': children[0]: duplicate field 'x'"},
    {"unknown class", R"({"root": "A", "classes": {"A": {"children": [{"class": "Nope"}]}}})",
     "bad.json: class 'A': children[0]: class: unknown class 'Nope'"},
    {"span outside timeline",
     R"({"root": "A", "classes": {"A": {"frames": 111, "children": [{"name": "clips", "class": "A", "frames": [1, 200]}]}}})",
     "class 'A': children[0] ('clips'): frames [1, 200] outside the timeline of 111 frames"},
    {"span reversed", R"({"root": "A", "classes": {"A": {"frames": 9, "children": [{"class": "A", "frames": [5, 3]}]}}})",
     "children[0]: frames [5, 3]: first frame after last"},
    {"art span outside timeline", R"({"root": "A", "classes": {"A": {"frames": 3, "art": [{"frames": [0, 2], "shapes": []}]}}})",
     "class 'A': art[0]: frames [0, 2] outside the timeline of 3 frames"},
    {"bad path", R"({"root": "A", "classes": {"A": {"art": [{"shapes": [{"path": "M 0 0 L 10 K"}]}]}}})",
     "bad.json: class 'A': art[0]: shapes[0]: path: "},
    {"bad path in named art", R"({"root": "A", "art": {"gun": [{"path": "M 0 0 K"}]}, "classes": {"A": {}}})",
     "bad.json: art 'gun': shapes[0]: path: "},
    {"unknown class field", R"({"root": "A", "classes": {"A": {"frame": 3}}})", "class 'A': unknown field 'frame'"},
    {"unknown key field", R"({"root": "A", "classes": {"A": {"children": [{"class": "A", "keys": [{"frame": 1, "rotate": 5}]}]}}})",
     "children[0]: keys[0]: unknown field 'rotate'"},
    {"unknown top-level field", R"({"root": "A", "class": {}, "classes": {"A": {}}})", "bad.json: unknown field 'class'"},
    {"wrong type", R"({"root": "A", "classes": {"A": {"children": [{"class": "A", "x": "10"}]}}})",
     "children[0]: x: expected a number, got string"},
    {"fractional frame count", R"({"root": "A", "classes": {"A": {"frames": 2.5}}})", "class 'A': frames: expected an integer"},
    {"huge frame count", R"({"root": "A", "classes": {"A": {"frames": 1000000000}}})", "class 'A': frames: outside 1..100000"},
    {"number overflow", R"({"root": "A", "classes": {"A": {"children": [{"class": "A", "x": 1e999}]}}})", "1e999"},
    {"bad colour length", R"({"root": "A", "classes": {"A": {"art": [{"shapes": [{"rect": [0, 0, 1, 1], "fill": "#12"}]}]}}})",
     "shapes[0]: fill: bad colour '#12'"},
    {"bad colour digit",
     R"({"root": "A", "classes": {"A": {"art": [{"shapes": [{"circle": [0, 0, 1], "stroke": {"color": "#ggg"}}]}]}}})",
     "stroke: color: bad colour '#ggg'"},
    {"shape of two kinds", R"({"root": "A", "classes": {"A": {"art": [{"shapes": [{"rect": [0, 0, 1, 1], "circle": [0, 0, 1]}]}]}}})",
     "shapes[0]: a shape takes exactly one of"},
    {"radius on a circle", R"({"root": "A", "classes": {"A": {"art": [{"shapes": [{"circle": [0, 0, 1], "radius": 2}]}]}}})",
     "radius: only a rect takes a radius"},
    {"use and shapes together", R"({"root": "A", "art": {"g": []}, "classes": {"A": {"art": [{"use": "g", "shapes": []}]}}})",
     "art[0]: an art entry takes exactly one of 'use' or 'shapes'"},
    {"unknown art", R"({"root": "A", "classes": {"A": {"art": [{"use": "gun"}]}}})", "art[0]: use: unknown art 'gun'"},
    {"keys not increasing",
     R"({"root": "A", "classes": {"A": {"frames": 9, "children": [{"class": "A", "keys": [{"frame": 5}, {"frame": 5}]}]}}})",
     "children[0]: keys[1]: frame 5 does not follow the previous key at frame 5 (keys must be strictly increasing)"},
    {"key outside span",
     R"({"root": "A", "classes": {"A": {"frames": 20, "children": [{"class": "A", "frames": [1, 10], "keys": [{"frame": 11}]}]}}})",
     "keys[0]: frame 11 outside the placement's frames [1, 10]"},
    {"tween overruns span", R"({"root": "A",
       "tweens": {"bob": {"length": 5, "keys": [{"at": 0}, {"at": 3}]}},
       "classes": {"A": {"frames": 12, "children": [{"class": "A", "keys": [{"tween": "bob", "at": 1, "repeat": 3}]}]}}})",
     "keys[0] (tween 'bob', repeat 3, key 1): frame 14 outside the placement's frames [1, 12]"},
    {"tween repeats onto itself", R"({"root": "A",
       "tweens": {"t": {"length": 5, "keys": [{"at": 0}]}},
       "classes": {"A": {"frames": 12, "children": [{"class": "A", "keys": [{"tween": "t", "at": 1, "repeat": 2, "every": 0}]}]}}})",
     "(tween 't', repeat 2, key 0): frame 1 does not follow"},
    {"unknown tween", R"({"root": "A", "classes": {"A": {"children": [{"class": "A", "keys": [{"tween": "bob", "at": 1}]}]}}})",
     "keys[0]: tween: unknown tween 'bob'"},
    {"unknown pose", R"({"root": "A", "classes": {"A": {"children": [{"class": "A", "pose": "sit"}]}}})",
     "children[0]: pose: unknown pose 'sit'"},
    {"unknown part", R"({"root": "A", "classes": {"A": {"children": [{"part": "hud"}]}}})", "children[0]: part: unknown part 'hud'"},
    {"part using a part", R"({"root": "A", "parts": {"p": {"part": "p"}}, "classes": {"A": {}}})",
     "part 'p': part: a part cannot use another part"},
    {"bad unused part", R"({"root": "A", "parts": {"p": {"class": "Nope"}}, "classes": {"A": {}}})",
     "part 'p': class: unknown class 'Nope'"},
    {"missing class", R"({"root": "A", "classes": {"A": {"children": [{"name": "x"}]}}})",
     "children[0] ('x'): missing field 'class'"},
    {"missing root", R"({"classes": {"A": {}}})", "bad.json: missing field 'root'"},
    {"unknown root", R"({"root": "Z", "classes": {"A": {}}})", "bad.json: root: unknown class 'Z'"},
    {"reserved class name", R"({"root": "A", "classes": {"A": {}, "TextField": {}}})", "'TextField' is the built-in text field class"},
    {"built-in class placed", R"({"root": "A", "classes": {"A": {"children": [{"class": "TextField"}]}}})",
     "class: 'TextField' is built in"},
    {"sound after the timeline", R"({"root": "A", "classes": {"A": {"frames": 5, "sounds": [{"frame": 9, "play": "s"}]}}})",
     "class 'A': sounds[0]: frame 9 outside the timeline of 5 frames"},
    {"sound without a name", R"({"root": "A", "classes": {"A": {"sounds": [{"frame": 1, "play": ""}]}}})", "sounds[0]: play: empty name"},
    {"stop false", R"({"root": "A", "classes": {"A": {"sounds": [{"frame": 1, "stop": false}]}}})", "sounds[0]: stop: only"},
    {"malformed json", R"({"root": "A", "classes": )", "bad.json: parse error at line 1"},
    {"not an object", R"([1, 2])", "bad.json: expected an object, got array"},
};

// In the tween messages repeats count from 1 and keys from 0. For "tween overruns span", length 5
// from frame 1 starts the repeats at 1, 6 and 11; the third repeat's key 0 at 11 still fits in 12
// frames, and key 1 at offset 3 gives the reported 14. With "every" 0 the second repeat starts on
// frame 1 again and breaks the rule that keys must increase.
TEST(SceneLoader, BadScenesReportTheFirstProblem) {
    for (const BadScene& c : kBadScenes) {
        SCOPED_TRACE(c.what);
        // Declared outside the macro because the assignment runs inside the block that
        // ASSERT_NO_THROW opens, and the result is needed after it.
        LoadResult r;
        ASSERT_NO_THROW(r = loadSceneString(c.json, "bad.json"));
        EXPECT_FALSE(r);
        // rfind with position 0 can match only at the start, so this tests for a prefix. The next
        // check accepts its text at any place in the message.
        EXPECT_EQ(r.error.rfind("bad.json: ", 0), 0u) << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error;
    }
}

// A small set of files for one load. Names may hold subfolders, and an include is looked up from
// the folder of the file that names it: "../d.json" in sub/c.json is the d.json beside a.json.
struct IncludeCase {
    const char* what;
    std::vector<std::pair<const char*, const char*>> files;  // the first is loaded
    const char* error;                                       // empty: must load
};

// In the diamond case, reading d.json twice would define class "D" twice and fail as a duplicate,
// so a successful load shows that it was read once. The "./a.json" case shows that a cycle is
// found even when the same file is spelled differently.
TEST(SceneLoader, Includes) {
    const IncludeCase cases[] = {
        {"diamond reads the shared file once",
         {{"a.json", R"({"root": "D", "include": ["b.json", "sub/c.json"]})"},
          {"b.json", R"({"include": ["d.json"]})"},
          {"sub/c.json", R"({"include": ["../d.json"]})"},
          {"d.json", R"({"classes": {"D": {}}})"}},
         ""},
        {"cycle",
         {{"a.json", R"({"root": "A", "include": ["b.json"], "classes": {"A": {}}})"}, {"b.json", R"({"include": ["a.json"]})"}},
         "b.json: include[0]: include cycle: "},
        {"self include", {{"a.json", R"({"root": "A", "include": ["./a.json"], "classes": {"A": {}}})"}}, "include cycle"},
        {"missing file", {{"a.json", R"({"root": "A", "include": ["gone.json"], "classes": {"A": {}}})"}},
         "a.json: include[0]: cannot read"},
        {"duplicate class across files",
         {{"a.json", R"({"root": "A", "include": ["b.json"], "classes": {"A": {}}})"}, {"b.json", R"({"classes": {"A": {}}})"}},
         "b.json: classes: duplicate class name 'A' (also in "},
        {"included file sets the root",
         {{"a.json", R"({"root": "A", "include": ["b.json"], "classes": {"A": {}}})"}, {"b.json", R"({"root": "A"})"}},
         "b.json: root: only the main file may set it"},
        {"error inside an included file names it",
         {{"a.json", R"({"root": "A", "include": ["b.json"]})"}, {"b.json", R"({"classes": {"A": {"frames": 0}}})"}},
         "b.json: class 'A': frames: outside"},
    };
    for (const IncludeCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case, since the cases reuse names such as b.json and a file
        // left over from one would change the next.
        TempDir dir;
        std::string main;
        for (const auto& [name, text] : c.files) {
            const std::string path = dir.write(name, text);
            // Keeps the path of the first file only. The load waits until the loop has ended, when
            // all the files it may include are in place.
            if (main.empty()) main = path;
        }
        const LoadResult r = loadSceneFile(main);
        if (std::string(c.error).empty()) {
            EXPECT_TRUE(r) << r.error;
        } else {
            EXPECT_FALSE(r);
            EXPECT_NE(r.error.find(c.error), std::string::npos) << "got: " << r.error;
        }
    }
}

// An include is read only when it is a regular file of bounded size inside the
// scene's folder: /dev/zero would fill memory and a pipe would block for ever.
TEST(SceneLoader, IncludesOutsideTheFolderOrNotPlainFilesFailAtOnceNamingTheInclude) {
    // plant adds whatever the include name needs beyond plain text files: a link, a pipe, a folder
    // or an oversized file. It does nothing where the path already exists.
    struct LimitCase {
        const char* include;
        std::function<void(const TempDir&)> plant;
        const char* error;
    };
    // "link.json" lies inside the folder but points out of it, so the location must be judged
    // after links are followed. The huge file is valid JSON text grown to one byte over the limit,
    // which makes its size the reason for the failure.
    const LimitCase cases[] = {
        {"/dev/zero", [](const TempDir&) {}, "include[1]: '/dev/zero' leaves the scene's folder"},
        {"../outside.json", [](const TempDir&) {}, "include[1]: '../outside.json' leaves the scene's folder"},
        {"link.json", [](const TempDir& d) { fs::create_symlink("/dev/zero", d.path("scene/link.json")); },
         "include[1]: 'link.json' leaves the scene's folder"},
        {"pipe.json", [](const TempDir& d) { ASSERT_EQ(::mkfifo(d.path("scene/pipe.json").c_str(), 0600), 0); },
         "include[1]: 'pipe.json' is not a regular file"},
        {"sub", [](const TempDir& d) { fs::create_directories(d.path("scene/sub")); },
         "include[1]: 'sub' is not a regular file"},
        {"huge.json", [](const TempDir& d) { fs::resize_file(d.write("scene/huge.json", "{}"), kMaxSceneFileBytes + 1); },
         "include[1]: 'huge.json' is larger than 16 MiB"},
    };
    // Waiting on the pipe would hang the test; this ends it instead.
    ::alarm(60);
    // One 60-second alarm covers the whole loop. Its signal ends the process by default, so the
    // alarm is cleared after the loop to keep it from stopping later tests.
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.include);
        TempDir dir;
        // A valid scene file that does exist, so "../outside.json" is refused for where it lies
        // and not because it is missing or malformed.
        dir.write("outside.json", R"({"classes": {"B": {}}})");
        dir.write("scene/fine.json", R"({"classes": {"C": {}}})");
        // fine.json takes index 0 and loads, so the message has to say include[1]. An error that
        // always named the first include would not match.
        const std::string main =
            dir.write("scene/main.json", std::string(R"({"root": "A", "classes": {"A": {}}, "include": ["fine.json", ")") +
                                             c.include + R"("]})");
        // Runs after the writes above because the link and the pipe go into scene/, which those
        // writes create. An ASSERT that fails inside a plant function leaves only that function,
        // and the loop goes on.
        c.plant(dir);
        const LoadResult r = loadSceneFile(main);
        EXPECT_FALSE(r);
        // The whole message is compared: it begins with the including file's path, since the
        // refused file is not opened as a scene.
        EXPECT_EQ(r.error, main + ": " + c.error);
    }
    ::alarm(0);

    // The main file is held to the same limits.
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.path("pipe.json").c_str(), 0600), 0);
    ::alarm(60);
    EXPECT_EQ(loadSceneFile(dir.path("pipe.json").string()).error, dir.path("pipe.json").string() + ": is not a regular file");
    ::alarm(0);
    // The main file has no enclosing scene folder to leave, so a device is refused here for its
    // kind and not for its location.
    EXPECT_EQ(loadSceneFile("/dev/zero").error, "/dev/zero: is not a regular file");
}

// Values from a scene can be long or hold control characters, and these would otherwise reach the
// terminal through the message. Exactly 80 bytes stay whole and 81 are cut to 80 plus dots. In the
// last case the two-byte character fills bytes 80 and 81, so the cut moves back to 79.
TEST(SceneLoader, MessagesQuoteValuesShortAndEscaped) {
    const std::pair<std::string, std::string> cases[] = {
        {"plain", "'plain'"},
        {"", "''"},
        {"tab\there\x1b[31m", "'tab\\x09here\\x1b[31m'"},
        {std::string(80, 'x'), "'" + std::string(80, 'x') + "'"},
        {std::string(81, 'x'), "'" + std::string(80, 'x') + "...'"},
        // Not cut inside a character: the e-acute would straddle byte 80.
        {std::string(79, 'x') + "\xc3\xa9z", "'" + std::string(79, 'x') + "...'"},
    };
    for (const auto& [value, shown] : cases) EXPECT_EQ(quoteValue(value), shown);

    const LoadResult r = loadSceneString(R"({"root": ")" + std::string(5000, 'R') + R"(\u0007", "classes": {}})", "q.json");
    EXPECT_EQ(r.error, "q.json: root: unknown class '" + std::string(80, 'R') + "...'");
}

TEST(SceneLoader, UnreadableOrMalformedFileNamesTheFile) {
    TempDir dir;
    const std::string broken = dir.write("broken.json", "{\"root\": \"A\",\n  \"classes\": {\"A\": {\"frames\": }}}");
    LoadResult r;
    ASSERT_NO_THROW(r = loadSceneFile(broken));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error.rfind(broken + ": ", 0), 0u) << r.error;
    EXPECT_NE(r.error.find("line 2"), std::string::npos) << r.error;

    // Built from the path of an existing file, so the folder is there and only the file itself is
    // absent.
    const std::string missing = broken + ".missing";
    ASSERT_NO_THROW(r = loadSceneFile(missing));
    EXPECT_FALSE(r);
    EXPECT_EQ(r.error, missing + ": cannot read file");
}

// Copying or walking a value recursively would overflow the stack here.
TEST(SceneLoader, DeeplyNestedValueFailsCleanly) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The placement uses a part so that its fields, the nested array among them, go through the
    // merge. The value then has to be rejected by its type alone, with the same short message a
    // flat array would give.
    const LoadResult r = loadSceneString(
        R"({"root": "A", "parts": {"p": {"class": "A"}}, "classes": {"A": {"children": [{"part": "p", "x": )" + deep + "}]}}}",
        "deep.json");
    EXPECT_EQ(r.error, "deep.json: class 'A': children[0]: x: expected a number, got array");
}

TEST(SceneLoader, ShippedSceneLoads) {
    const std::string path = SNOWSCOPE_SOURCE_DIR "/assets/scene.json";
    // Skips instead of failing when the file is absent, so the other loader tests do not depend on
    // the shipped assets.
    if (!fs::exists(path)) GTEST_SKIP() << "no assets/scene.json yet";
    const LoadResult r = loadSceneFile(path);
    ASSERT_TRUE(r) << r.error;
    EXPECT_NE(r.scene->find(r.scene->rootClass), nullptr);
}

}  // namespace
}  // namespace engine
