/*
 * Reads a dynamically typed value as whatever type the caller asks for. A mismatch does not fail
 * but yields zero, false, an empty string or a shared empty container. Numeric reads go through
 * AsNumber, except where asInt64 handles integers and strings itself to keep full precision.
 */
#include "Engine/core/Value.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace engine {

namespace {

// The container getters return references, so their fallbacks must outlive the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

// Any alternative as a double, for the numeric conversions; strings are read as numbers, where they are.
struct AsNumber {
    double operator()(std::monostate) const { return 0; }
    double operator()(bool b) const { return b ? 1 : 0; }
    double operator()(int64_t i) const { return double(i); }
    double operator()(double d) const { return d; }
    // Reads the leading number: "12px" gives 12, "abc" gives 0.
    double operator()(const std::string& s) const { return std::strtod(s.c_str(), nullptr); }
    template <class T>
    double operator()(const std::shared_ptr<T>&) const {
        return 0;
    }
};

}  // namespace

bool Value::asBool() const {
    // Text is not read as a number here, so "0.0" is true.
    if (const auto* s = std::get_if<std::string>(&v_)) return !s->empty() && *s != "0" && *s != "false";
    return asDouble() != 0;
}

int Value::asInt() const { return int(std::clamp<int64_t>(asInt64(), INT_MIN, INT_MAX)); }

int64_t Value::asInt64() const {
    // A detour through double would lose digits above 2^53.
    if (const auto* i = std::get_if<int64_t>(&v_)) return *i;
    // Stops at the first non-digit: "1e3" gives 1 here but 1000 from asDouble.
    if (const auto* s = std::get_if<std::string>(&v_)) return std::strtoll(s->c_str(), nullptr, 10);
    // Saturates, since converting an out-of-range double is undefined; NaN reads as 0.
    const double d = asDouble();
    if (!(d == d)) return 0;
    // The bound lies a little below 2^63, about 9.223e18, so saturation starts slightly early.
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return int64_t(d);
}

double Value::asDouble() const { return std::visit(AsNumber{}, v_); }

std::string Value::asString() const {
    switch (getType()) {
        case Type::Boolean:
            return std::get<bool>(v_) ? "true" : "false";
        case Type::Integer:
            return fmt::format("{}", std::get<int64_t>(v_));
        case Type::Double:
            return fmt::format("{}", std::get<double>(v_));
        case Type::String:
            return std::get<std::string>(v_);
        default:
            return {};
    }
}

const ValueVector& Value::asValueVector() const {
    const auto* p = std::get_if<std::shared_ptr<ValueVector>>(&v_);
    return p ? **p : kEmptyVector;
}

const ValueMap& Value::asValueMap() const {
    const auto* p = std::get_if<std::shared_ptr<ValueMap>>(&v_);
    return p ? **p : kEmptyMap;
}

bool Value::operator==(const Value& o) const {
    // Types must match first: the integer 1 and the double 1.0 are unequal.
    if (getType() != o.getType()) return false;
    switch (getType()) {
        // Containers sit behind shared_ptr, and comparing the variants would compare addresses
        // instead of contents.
        case Type::Vector:
            return asValueVector() == o.asValueVector();
        case Type::Map:
            return asValueMap() == o.asValueMap();
        default:
            return v_ == o.v_;
    }
}

}  // namespace engine
