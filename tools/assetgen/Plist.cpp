/*
 * Grows one string of property-list XML through chained calls, with the root dictionary opened by
 * the constructor and closed by finish. Inside a dictionary the caller writes a key and then one
 * value or container. Nesting is not checked, so a begin call needs its matching end before
 * finish.
 */
#include "Plist.h"

#include <cstdio>

namespace assetgen {

Plist::Plist() {
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
}

// Reads the source and writes to a second string, so an ampersand it inserts is not escaped again.
std::string Plist::escape(const std::string& s) {
    std::string r;
    for (char c : s) {
        switch (c) {
            case '&': r += "&amp;"; break;
            case '<': r += "&lt;"; break;
            case '>': r += "&gt;"; break;
            default: r += c;
        }
    }
    return r;
}

void Plist::indent() { out_.append(static_cast<size_t>(depth_) * 2, ' '); }

Plist& Plist::key(const std::string& k) {
    indent();
    out_ += "<key>" + escape(k) + "</key>\n";
    return *this;
}
Plist& Plist::string(const std::string& v) {
    indent();
    out_ += "<string>" + escape(v) + "</string>\n";
    return *this;
}
Plist& Plist::integer(long long v) {
    indent();
    out_ += "<integer>" + std::to_string(v) + "</integer>\n";
    return *this;
}
Plist& Plist::real(double v) {
    char buf[64];
    // Keeps six significant digits, so 0.1234567 is written as 0.123457.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    indent();
    out_ += std::string("<real>") + buf + "</real>\n";
    return *this;
}
Plist& Plist::boolean(bool v) {
    indent();
    out_ += v ? "<true/>\n" : "<false/>\n";
    return *this;
}
Plist& Plist::reals(const std::vector<double>& v) {
    beginArray();
    for (double d : v) real(d);
    return endArray();
}
Plist& Plist::beginDict() {
    indent();
    out_ += "<dict>\n";
    ++depth_;
    return *this;
}
Plist& Plist::endDict() {
    --depth_;
    indent();
    out_ += "</dict>\n";
    return *this;
}
Plist& Plist::beginArray() {
    indent();
    out_ += "<array>\n";
    ++depth_;
    return *this;
}
Plist& Plist::endArray() {
    --depth_;
    indent();
    out_ += "</array>\n";
    return *this;
}
// Returns a closed copy and leaves out_ itself open.
std::string Plist::finish() { return out_ + "</dict>\n</plist>\n"; }

}  // namespace assetgen
