#pragma once
// A variant value with map and vector forms: what crosses the message bridge.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// Null, a boolean, an integer, a double, a string, a vector or a map.
class Value {
public:
    enum class Type { Null, Boolean, Integer, Double, String, Vector, Map };

    Value() = default;
    Value(bool b) : v_(b) {}                                                   // NOLINT(google-explicit-constructor)
    Value(int i) : v_(int64_t(i)) {}                                           // NOLINT(google-explicit-constructor)
    Value(int64_t i) : v_(i) {}                                                // NOLINT(google-explicit-constructor)
    Value(double d) : v_(d) {}                                                 // NOLINT(google-explicit-constructor)
    Value(const char* s) : v_(std::string(s)) {}                               // NOLINT(google-explicit-constructor)
    Value(std::string s) : v_(std::move(s)) {}                                 // NOLINT(google-explicit-constructor)
    Value(ValueVector v) : v_(std::make_shared<ValueVector>(std::move(v))) {}  // NOLINT(google-explicit-constructor)
    Value(ValueMap m) : v_(std::make_shared<ValueMap>(std::move(m))) {}        // NOLINT(google-explicit-constructor)

    Type getType() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return getType() == Type::Null; }

    /// Conversions in the usual loose sense: numbers to bool by non-zero, "true"/"false" strings, and so on.
    bool asBool() const;
    int asInt() const;
    /// The whole integer, where int would cut it.
    int64_t asInt64() const;
    double asDouble() const;
    std::string asString() const;
    /// The vector or map held; an empty one for any other type.
    const ValueVector& asValueVector() const;
    const ValueMap& asValueMap() const;

    bool operator==(const Value& o) const;

private:
    std::variant<std::monostate, bool, int64_t, double, std::string, std::shared_ptr<ValueVector>,
                 std::shared_ptr<ValueMap>>
        v_;
};

}  // namespace engine
