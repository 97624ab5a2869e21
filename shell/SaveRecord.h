#pragma once
// The save record "totalProgress": 39 numeric keys in two first-run groups,
// each written with its defaults when its guard key reads as false. The live
// copy is held here; it reaches storage only through flush().

#include "platform/RecordStore.h"

#include <map>
#include <string>
#include <vector>

namespace engine {
class Clip;
}

namespace shell {

class SaveRecord {
public:
    static constexpr const char* kName = "totalProgress";

    enum class Group { A, B };
    // How a loaded value is brought into range before it reaches its field.
    // Sensitivity and ButtonScale take their default when the value would make
    // the game unplayable (under 1 locks the aim or shrinks the buttons away,
    // a huge one flings the aim or covers the screen); any value between, also
    // one between the settings' choices, is kept.
    enum class Range { Any, Flag, Difficulty, Elves, ControlStyle, Sensitivity, ButtonScale };
    static constexpr double kMaxSensitivity = 500;  // the largest choice is 150
    static constexpr double kMaxButtonScale = 2.5;  // the largest choice is 1.8
    struct Key {
        const char* name;
        Group group;
        double firstRun;
        Range range = Range::Any;
    };
    // Every key in the order saveState writes them, then installedGame.
    static const std::vector<Key>& keys();
    static const Key* find(const std::string& name);

    explicit SaveRecord(platform::RecordStore* store) : m_store(store) {}

    // Opens the record (empty when there is none) and writes the defaults of each
    // group whose guard reads as false: zoomLevel for group A, installedGame for
    // group B. Nothing reaches storage here.
    void open();
    // Copies the 38 keys other than installedGame into the fields of the same name.
    // A key that is missing or not a finite number gives its default; values are
    // brought into their key's range.
    void loadInto(engine::Clip& root) const;
    // Copies the 38 fields back, in saveState's order.
    void storeFrom(const engine::Clip& root);

    double get(const std::string& key) const;
    void set(const std::string& key, double value) { m_data[key] = value; }
    const std::map<std::string, double>& data() const { return m_data; }

    // Writes the record to storage; a failed write is not noticed by the game.
    void flush();
    int flushCount() const { return m_flushes; }

private:
    platform::RecordStore* m_store;
    std::map<std::string, double> m_data;
    int m_flushes = 0;
};

}  // namespace shell
