/*
 * Lets a plain C++ member double as a field reachable by name. While being constructed, each
 * wrapper passes declareField its owner, its name, its kind and the address of the value it holds.
 * That address is tied to the wrapper, so copy construction is deleted, while assignment changes
 * the value in place.
 */
#pragma once
// Typed fields that a clip class declares as members. Each is a plain C++ value
// for the class's own code and is also reachable by name through Clip::get/set,
// storing with its type's rule (integers cut fractions).

#include "engine/Value.h"

#include <type_traits>

namespace engine {

class Clip;

enum class FieldKind { Int, Number, Clip };

// The kind tells which type the untyped storage points to: std::int32_t, double or ClipHandle.
// Neither pointer is owned, so both targets must outlive the slot.
struct FieldSlot {
    const char* name;
    FieldKind kind;
    void* storage;
};

void declareField(Clip& owner, const char* name, FieldKind kind, void* storage);

template <class T>
class Field;

template <>
class Field<int> {
public:
    Field(Clip* owner, const char* name, int initial) : m_value(initial) { declareField(*owner, name, FieldKind::Int, &m_value); }
    Field(const Field&) = delete;
    operator int() const { return m_value; }  // NOLINT: reads like the int it is
    int value() const { return m_value; }
    Field& operator=(double v) { m_value = toInt32(v); return *this; }
    Field& operator=(int v) { m_value = v; return *this; }
    Field& operator=(const Field& o) { m_value = o.m_value; return *this; }
    // Compound operators compute in double and cut once, on storing: 7 *= 1.5 gives 10.5 and
    // stores 10.
    Field& operator+=(double v) { return *this = m_value + v; }
    Field& operator-=(double v) { return *this = m_value - v; }
    Field& operator*=(double v) { return *this = m_value * v; }
    // Dividing by zero gives an infinity or NaN for toInt32 to convert, not an integer division
    // trap.
    Field& operator/=(double v) { return *this = m_value / v; }
    // Stepping in double keeps 2147483647 + 1 from being a signed overflow; toInt32 receives
    // 2147483648.
    Field& operator++() { return *this = static_cast<double>(m_value) + 1; }
    Field& operator--() { return *this = static_cast<double>(m_value) - 1; }

private:
    std::int32_t m_value;
};

template <>
class Field<double> {
public:
    Field(Clip* owner, const char* name, double initial) : m_value(initial) { declareField(*owner, name, FieldKind::Number, &m_value); }
    Field(const Field&) = delete;
    operator double() const { return m_value; }  // NOLINT
    double value() const { return m_value; }
    Field& operator=(double v) { m_value = v; return *this; }
    Field& operator=(const Field& o) { m_value = o.m_value; return *this; }
    Field& operator+=(double v) { m_value += v; return *this; }
    Field& operator-=(double v) { m_value -= v; return *this; }
    Field& operator*=(double v) { m_value *= v; return *this; }
    Field& operator/=(double v) { m_value /= v; return *this; }

private:
    double m_value;
};

template <>
class Field<ClipHandle> {
public:
    Field(Clip* owner, const char* name) { declareField(*owner, name, FieldKind::Clip, &m_value); }
    Field(const Field&) = delete;
    Clip* get() const { return m_value.get(); }
    // Resolves the handle on each use and yields null once the clip is gone, so test the field
    // before going through it.
    Clip* operator->() const { return m_value.get(); }
    explicit operator bool() const { return m_value.get() != nullptr; }
    ClipHandle handle() const { return m_value; }
    Field& operator=(ClipHandle h) { m_value = h; return *this; }
    Field& operator=(const Field& o) { m_value = o.m_value; return *this; }

private:
    ClipHandle m_value;
};

}  // namespace engine
