#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

/// One value of an XML property list: a string, number, boolean, array or dictionary.
/// Content loaders read their plists into this tree and then pick the keys they know.
class PlistValue {
public:
    enum class Type { None, String, Integer, Real, Bool, Array, Dict };

    PlistValue() = default;

    /// The root dictionary of a plist document; a None value (and `error` filled) when the
    /// bytes are not a well-formed plist with a dictionary at its root.
    static PlistValue parse(const void* data, size_t size, std::string* error = nullptr);

    Type getType() const { return type_; }
    bool isNone() const { return type_ == Type::None; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isArray() const { return type_ == Type::Array; }
    bool isNumber() const { return type_ == Type::Integer || type_ == Type::Real; }

    /// A dictionary's entry (the last one when a key repeats), or null.
    const PlistValue* find(const std::string& key) const;
    const std::vector<std::string>& keys() const { return keys_; }
    /// Array items, or a dictionary's values in the order of keys().
    const std::vector<PlistValue>& items() const { return items_; }

    /// Typed reads of a dictionary entry, with the default for a missing or mistyped one.
    std::string stringFor(const std::string& key, const std::string& fallback = "") const;
    /// Integers and reals alike; non-finite numbers read as the default.
    double numberFor(const std::string& key, double fallback = 0) const;
    bool boolFor(const std::string& key, bool fallback = false) const;

    const std::string& asString() const { return text_; }
    double asNumber() const { return number_; }
    bool asBool() const { return type_ == Type::Bool ? number_ != 0 : false; }

    static PlistValue makeString(std::string s);
    static PlistValue makeNumber(Type type, double v);
    static PlistValue makeBool(bool b);
    static PlistValue makeArray() { PlistValue v; v.type_ = Type::Array; return v; }
    static PlistValue makeDict() { PlistValue v; v.type_ = Type::Dict; return v; }
    void append(PlistValue v) { items_.push_back(std::move(v)); }
    void insert(std::string key, PlistValue v)
    {
        keys_.push_back(std::move(key));
        items_.push_back(std::move(v));
    }

private:
    Type type_ = Type::None;
    std::string text_;
    double number_ = 0;
    std::vector<std::string> keys_;
    std::vector<PlistValue> items_;
};

} // namespace engine
