/*
 * Declares a chainable text builder whose calls append to one string in the order they are made.
 */
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Builds the XML property-list text our content formats use.
class Plist {
public:
    Plist();
    Plist& key(const std::string& k);
    Plist& string(const std::string& v);
    Plist& integer(long long v);
    Plist& real(double v);
    Plist& boolean(bool v);
    Plist& reals(const std::vector<double>& v);
    Plist& beginDict();
    Plist& endDict();
    Plist& beginArray();
    Plist& endArray();
    std::string finish();

    static std::string escape(const std::string& s);

private:
    void indent();
    std::string out_;
    // Starts at 1 because the constructor has already opened the root dictionary.
    int depth_ = 1;
};

}  // namespace assetgen
