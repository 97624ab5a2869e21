// Writing fields by name: set reaches only declared fields, setDynamic keeps any.

#include "TestScene.h"

using engine::Clip;
using testing_support::TestScene;

namespace {

const char* kOne = R"({"root": "top", "classes": {
  "top": {"children": [{"name": "walker", "class": "walker"}, {"name": "plain", "class": "plain"}]},
  "walker": {},
  "plain": {}
}})";

// The Clip base is built before the two fields, which take this and the name they are looked up
// by. The types matter to the tests: an int field drops fractions, a double field keeps them.
class walker final : public Clip {
public:
    explicit walker(engine::ClipInit i) : Clip(std::move(i)) {}
    engine::Field<int> hitPoints{this, "hitPoints", 6};
    engine::Field<double> speedDiffy{this, "speedDiffy", 1};
};

// Registers a C++ class for walker only, so plain has no declared fields.
struct Scene {
    Scene() : t(kOne, [](engine::ClassRegistry& r) { r.add<walker>("walker"); }) { t.start(); }
    TestScene t;
};

TEST(FieldSetter, SetOnAnUndeclaredNameThrowsNamingClassAndFieldAndStoresNothing) {
    // A misspelt declared name, a name only setDynamic made, and a plain clip.
    const struct {
        const char* clip;
        const char* field;
        const char* className;
    } cases[] = {{"walker", "hitpoints", "walker"}, {"walker", "kept", "walker"}, {"plain", "yScaler", "plain"}};
    for (const auto& c : cases) {
        // A new scene for each row keeps a field made in one row out of the next.
        Scene s;
        Clip& clip = *s.t.find(c.clip);
        if (std::string_view(c.field) == "kept") clip.setDynamic("kept", 1);
        // Read after setDynamic, so for "kept" the value that must survive the refused set is 1,
        // not 3.
        const engine::Value before = clip.get(c.field);
        try {
            clip.set(c.field, 3);
            ADD_FAILURE() << c.field << ": no error";
        } catch (const engine::RuntimeError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(std::string("class ") + c.className), std::string::npos) << what;
            EXPECT_NE(what.find(std::string("'") + c.field + "'"), std::string::npos) << what;
        }
        EXPECT_EQ(clip.get(c.field).number(), before.number()) << c.field;
        EXPECT_EQ(dynamic_cast<walker&>(*s.t.find("walker")).hitPoints, 6) << "the declared field is untouched";
    }
}

TEST(FieldSetter, SetDynamicKeepsNewFieldsAsGivenAndStoresDeclaredOnesByTheirType) {
    Scene s;
    auto& w = dynamic_cast<walker&>(*s.t.find("walker"));
    Clip& plain = *s.t.find("plain");

    // Storing into the int field truncates: 2.9 becomes 2 and 4.7 becomes 4, where rounding would
    // give 3 and 5.
    w.set("hitPoints", 2.9);
    EXPECT_EQ(w.hitPoints, 2);
    w.setDynamic("hitPoints", 4.7);
    EXPECT_EQ(w.hitPoints, 4) << "a declared name stores by its rule either way";
    w.set("speedDiffy", 0.8);
    EXPECT_EQ(w.speedDiffy, 0.8);

    // With no declared type to convert to, the fraction survives.
    plain.setDynamic("yScaler", 1.5);
    EXPECT_EQ(plain.get("yScaler"), 1.5);
    plain.setDynamic("yScaler", 2.25);
    EXPECT_EQ(plain.get("yScaler"), 2.25) << "a kept field is written again in place";
}

}  // namespace
