// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a test under another process locale (the program runs under the user's, often Spanish,
// where "," is the decimal point of the C library's number functions) and puts the old one back.

#include <clocale>
#include <locale>
#include <string>

namespace vendora::test {

class ScopedLocale {
public:
    explicit ScopedLocale(const char* name) : previous_(std::setlocale(LC_ALL, nullptr)) {
        active_ = std::setlocale(LC_ALL, name) != nullptr;
        if (active_) previousGlobal_ = std::locale::global(std::locale(name));
    }
    ~ScopedLocale() {
        if (!active_) return;
        std::locale::global(previousGlobal_);
        std::setlocale(LC_ALL, previous_.c_str());
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

    // False when the locale is not installed (the test then skips).
    bool active() const { return active_; }

private:
    std::string previous_;
    std::locale previousGlobal_;
    bool active_ = false;
};

inline constexpr const char* kSpanishLocale = "es_ES.UTF-8";

}  // namespace vendora::test
