// The bridge's wire form: values to JSON and back, with jansson.

#include <jansson.h>

#include <memory>

#include "Engine/bridge/Bridge.h"
#include "Engine/core/Log.h"

namespace engine {

namespace {

using Json = std::unique_ptr<json_t, decltype(&json_decref)>;

// Declared ahead because the two overloads call each other: a map converts its members through
// this one, which hands nested maps back.
json_t* toJson(const Value& value);

json_t* toJson(const ValueMap& map) {
    json_t* object = json_object();
    // json_object_set_new takes over the reference to the new member, so the finished tree has one
    // owner, its root.
    for (const auto& [key, member] : map) json_object_set_new(object, key.c_str(), toJson(member));
    return object;
}

json_t* toJson(const Value& value) {
    switch (value.getType()) {
        case Value::Type::Boolean:
            return json_boolean(value.asBool());
        case Value::Type::Integer:
            return json_integer(value.asInt64());
        case Value::Type::Double:
            return json_real(value.asDouble());
        case Value::Type::String: {
            json_t* text = json_string(value.asString().c_str());
            // jansson takes only valid UTF-8; a string that is not goes out as null rather than as garbage.
            if (!text) logWith(LogLevel::Warning, "bridge", "a string that is not UTF-8 was sent as null");
            // json_null() is a shared constant that is not reference counted, so a container can
            // take it over like a fresh value.
            return text ? text : json_null();
        }
        case Value::Type::Vector: {
            json_t* array = json_array();
            for (const auto& element : value.asValueVector()) json_array_append_new(array, toJson(element));
            return array;
        }
        case Value::Type::Map:
            return toJson(value.asValueMap());
        case Value::Type::Null:
            break;
    }
    return json_null();
}

// Copies everything out of the tree, so the result outlives it. The node must not be null, since
// json_typeof reads through the pointer.
Value fromJson(const json_t* json) {
    switch (json_typeof(json)) {
        case JSON_OBJECT: {
            ValueMap map;
            const char* key;
            json_t* member;
            // The cast only satisfies the iteration macro, which wants a non-const object; the
            // loop just reads.
            json_object_foreach(const_cast<json_t*>(json), key, member) map.emplace(key, fromJson(member));
            return map;
        }
        case JSON_ARRAY: {
            ValueVector vector;
            for (size_t i = 0; i < json_array_size(json); ++i) vector.push_back(fromJson(json_array_get(json, i)));
            return vector;
        }
        case JSON_STRING:
            return std::string(json_string_value(json), json_string_length(json));
        case JSON_INTEGER:
            return int64_t(json_integer_value(json));
        case JSON_REAL:
            return json_real_value(json);
        case JSON_TRUE:
            return true;
        case JSON_FALSE:
            return false;
        case JSON_NULL:
            break;
    }
    return {};
}

}  // namespace

// Gives an empty string when the name is not UTF-8 or the dump fails. The name "ping" without
// parameters becomes {"calling_method_name":"ping"}.
std::string encodeMessage(const std::string& name, const ValueMap& params) {
    json_t* nameText = json_string(name.c_str());
    if (!nameText) return {};
    Json envelope(json_object(), &json_decref);
    json_object_set_new(envelope.get(), "calling_method_name", nameText);
    // An empty map leaves the key out, and decodeMessage then yields a null Value rather than an
    // empty map.
    if (!params.empty()) json_object_set_new(envelope.get(), "calling_method_params", toJson(params));
    // jansson allocates the text with malloc by default, hence free as the deleter.
    std::unique_ptr<char, decltype(&free)> text(json_dumps(envelope.get(), JSON_COMPACT | JSON_ENSURE_ASCII), &free);
    return text ? text.get() : std::string();
}

// On failure only error is written and out keeps its contents; on success error is left as it was.
bool decodeMessage(const std::string& json, Message& out, std::string& error) {
    json_error_t parseError;
    // Any JSON value parses here, even a bare 5; the name lookup then finds nothing in a
    // non-object, and the message is refused below.
    Json envelope(json_loadb(json.data(), json.size(), JSON_DECODE_ANY, &parseError), &json_decref);
    if (!envelope) {
        error = parseError.text;
        return false;
    }
    const json_t* name = json_object_get(envelope.get(), "calling_method_name");
    if (!json_is_string(name) || json_string_length(name) == 0) {
        error = "no calling_method_name";
        return false;
    }
    out.name = json_string_value(name);
    const json_t* params = json_object_get(envelope.get(), "calling_method_params");
    // The parameters may be any JSON type, not just an object.
    out.params = params ? fromJson(params) : Value();
    return true;
}

}  // namespace engine
