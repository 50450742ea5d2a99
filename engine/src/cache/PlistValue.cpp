/*
 * Reads XML property lists into a tree of typed values and looks up dictionary entries with
 * fallbacks. parse checks the root and convert walks the XML recursively, one value per element.
 * Structural errors stop the whole parse, while unknown elements become empty values. The typed
 * getters return the caller's fallback when a key is missing or its type does not fit, so readers
 * need no checks of their own.
 */
#include "engine/cache/PlistValue.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
// Deeper nesting than any content file has; stops hostile input from exhausting the stack.
constexpr int kMaxDepth = 64;

// Reads the leading number: "12px" gives 12. Text without a number, as well as infinity, NaN and
// overflow such as "1e999", gives 0.
double parseNumber(const char* s)
{
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (end == s || !std::isfinite(v)) return 0;
    return v;
}

// Fills out from one element and returns false with a reason in error. On failure out may hold a
// half-built array or dictionary, so the caller has to discard it.
bool convert(const pugi::xml_node& node, int depth, PlistValue& out, std::string& error)
{
    // The root has depth 0, so 64 levels below it are accepted and the next one fails.
    if (depth > kMaxDepth) {
        error = "nested too deeply";
        return false;
    }
    const char* name = node.name();
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "data") == 0 || std::strcmp(name, "date") == 0) {
        // Data and dates stay as their raw text; nothing is decoded.
        out = PlistValue::makeString(node.child_value());
    } else if (std::strcmp(name, "integer") == 0) {
        out = PlistValue::makeNumber(PlistValue::Type::Integer, parseNumber(node.child_value()));
    } else if (std::strcmp(name, "real") == 0) {
        out = PlistValue::makeNumber(PlistValue::Type::Real, parseNumber(node.child_value()));
    } else if (std::strcmp(name, "true") == 0) {
        out = PlistValue::makeBool(true);
    } else if (std::strcmp(name, "false") == 0) {
        out = PlistValue::makeBool(false);
    } else if (std::strcmp(name, "array") == 0) {
        out = PlistValue::makeArray();
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            // Text between elements, such as indentation, is not an item.
            if (c.type() != pugi::node_element) continue;
            PlistValue item;
            if (!convert(c, depth + 1, item, error)) return false;
            out.append(std::move(item));
        }
    } else if (std::strcmp(name, "dict") == 0) {
        out = PlistValue::makeDict();
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            if (std::strcmp(c.name(), "key") != 0) {
                error = std::string("expected <key> in <dict>, found <") + c.name() + ">";
                return false;
            }
            // A dictionary lists keys and values as siblings, so the value is the next element
            // after the key.
            pugi::xml_node v = c.next_sibling();
            while (v && v.type() != pugi::node_element) v = v.next_sibling();
            if (!v) {
                error = std::string("key \"") + c.child_value() + "\" has no value";
                return false;
            }
            PlistValue item;
            if (!convert(v, depth + 1, item, error)) return false;
            out.insert(c.child_value(), std::move(item));
            // Moves on to the value, so the loop's own step lands on the next key and does not
            // take the value for one.
            c = v;
        }
    } else {
        out = PlistValue();  // unknown element: kept as nothing, readers fall back to defaults
    }
    return true;
}
} // namespace

// Returns an empty value on failure. error, if given, is always written and is empty after
// success, so it can be reused between calls.
PlistValue PlistValue::parse(const void* data, size_t size, std::string* error)
{
    std::string err;
    PlistValue result;
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(data, size, pugi::parse_default, pugi::encoding_auto);
    if (!r) {
        err = std::string("not XML: ") + r.description();
    } else {
        pugi::xml_node root = doc.document_element();
        // The <plist> wrapper is optional: its first element is taken as the root, and a bare
        // <dict> works as well.
        if (root && std::strcmp(root.name(), "plist") == 0) {
            root = root.first_child();
            while (root && root.type() != pugi::node_element) root = root.next_sibling();
        }
        if (!root || std::strcmp(root.name(), "dict") != 0) {
            err = "no <dict> at the root";
        } else if (!convert(root, 0, result, err)) {
            // Throws away the entries read before the error, so callers do not get a partial tree.
            result = PlistValue();
        }
    }
    if (error) *error = err;
    return result;
}

// Searches from the back, so the last of several equal keys wins. The pointer refers into this
// value and is valid only while the value stays unchanged.
const PlistValue* PlistValue::find(const std::string& key) const
{
    if (type_ != Type::Dict) return nullptr;
    for (size_t i = keys_.size(); i-- > 0;)
        if (keys_[i] == key) return &items_[i];
    return nullptr;
}

std::string PlistValue::stringFor(const std::string& key, const std::string& fallback) const
{
    const PlistValue* v = find(key);
    // Numbers are not turned into text: an <integer> under this key gives the fallback.
    return v && v->type_ == Type::String ? v->text_ : fallback;
}

double PlistValue::numberFor(const std::string& key, double fallback) const
{
    const PlistValue* v = find(key);
    if (!v) return fallback;
    if (v->isNumber()) return v->number_;
    if (v->type_ == Type::String && !v->text_.empty()) {
        // Some tools write numbers as strings.
        char* end = nullptr;
        double d = std::strtod(v->text_.c_str(), &end);
        // A string like "30fps" gives 30. Text without a number gives the fallback here, whereas
        // inside an <integer> element it has already become 0.
        if (end != v->text_.c_str() && std::isfinite(d)) return d;
    }
    return fallback;
}

bool PlistValue::boolFor(const std::string& key, bool fallback) const
{
    const PlistValue* v = find(key);
    if (!v) return fallback;
    if (v->type_ == Type::Bool) return v->number_ != 0;
    if (v->isNumber()) return v->number_ != 0;
    // Strings are not interpreted, so even the text "true" gives the fallback.
    return fallback;
}

PlistValue PlistValue::makeString(std::string s)
{
    PlistValue v;
    v.type_ = Type::String;
    v.text_ = std::move(s);
    return v;
}

// Integers are held as doubles too, exact up to 2 to the power of 53; a fraction inside an
// <integer> element is not cut off.
PlistValue PlistValue::makeNumber(Type type, double n)
{
    PlistValue v;
    v.type_ = type;
    v.number_ = n;
    return v;
}

PlistValue PlistValue::makeBool(bool b)
{
    PlistValue v;
    v.type_ = Type::Bool;
    // Booleans share number_ with the numbers, which is where boolFor reads them.
    v.number_ = b ? 1 : 0;
    return v;
}

} // namespace engine
