#pragma once

#include "engine/base/Ref.h"

#include <string>

namespace engine {

/// A boxed integer, passed as the data object of callbacks.
class Integer : public Ref {
public:
    static Integer* create(int v);
    int getValue() const { return value_; }

private:
    explicit Integer(int v) : value_(v) {}
    int value_;
};

/// A boxed string, passed as the data object of callbacks.
class String : public Ref {
public:
    static String* create(const std::string& s);
    const std::string& getString() const { return value_; }
    int intValue() const;

private:
    explicit String(std::string s) : value_(std::move(s)) {}
    std::string value_;
};

} // namespace engine
