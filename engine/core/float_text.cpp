#include "engine/core/float_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace pawpair::engine {
namespace {

// The longest text the reader takes apart; longer numbers are refused rather than cut.
constexpr size_t kMaxDigits = 128;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) {
        return false;
    }
    for (size_t i = 0; i < text.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) {
            return false;
        }
    }
    return true;
}

// Digits, an optional point with more digits (some digit on either side), an optional exponent.
bool IsDecimal(std::string_view text) {
    size_t at = 0;
    size_t digits = 0;
    while (at < text.size() && IsDigit(text[at])) {
        ++at;
        ++digits;
    }
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
            ++at;
        }
        const size_t exponentStart = at;
        while (at < text.size() && IsDigit(text[at])) {
            ++at;
        }
        if (at == exponentStart) {
            return false;
        }
    }
    return at == text.size();
}

template <typename Number, typename Read>
std::optional<Number> FromText(std::string_view text, Read read) {
    const std::string_view unsigned_ = text.starts_with('-') ? text.substr(1) : text;
    const bool word = EqualsIgnoringCase(unsigned_, "inf") ||
                      EqualsIgnoringCase(unsigned_, "infinity") ||
                      EqualsIgnoringCase(unsigned_, "nan");
    if (text.size() > kMaxDigits || (!word && !IsDecimal(unsigned_))) {
        return std::nullopt;
    }
    // The C library reads the checked text; its locale is the "C" one, as nothing here sets one.
    const std::string terminated{text};
    errno = 0;
    const Number value = read(terminated.c_str(), nullptr);
    if (!word && errno == ERANGE && (std::isinf(value) || value == 0)) {
        return std::nullopt;
    }
    return value;
}

// A decimal number: its significant digits (no point) and the power of ten of the first one.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The first `count` digits of `exact`, rounded down or up (a carry past the first digit raises
// the exponent).
Decimal Cut(const Decimal& exact, size_t count, bool up) {
    Decimal cut{exact.digits.substr(0, count), exact.exponent};
    if (!up) {
        return cut;
    }
    size_t at = count;
    while (at > 0 && cut.digits[at - 1] == '9') {
        cut.digits[--at] = '0';
    }
    if (at == 0) {
        cut.digits.insert(cut.digits.begin(), '1');
        cut.digits.pop_back();
        ++cut.exponent;
    } else {
        ++cut.digits[at - 1];
    }
    return cut;
}

bool ReadsBackAs(const Decimal& decimal, float magnitude) {
    const int scale = decimal.exponent - static_cast<int>(decimal.digits.size()) + 1;
    const std::string text = decimal.digits + "e" + std::to_string(scale);
    return std::strtof(text.c_str(), nullptr) == magnitude;
}

// The fewest significant digits that read back as `magnitude` (finite, above zero); of the two
// candidates of that length, the one below and the one above, the closer where both do.
Decimal ShortestDigits(float magnitude) {
    // A float's exact decimal expansion has at most 112 significant digits; printf writes it all.
    char text[160];
    std::snprintf(text, sizeof text, "%.120e", static_cast<double>(magnitude));
    Decimal exact;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.') {
            exact.digits += *at;
        }
    }
    exact.exponent = std::atoi(at + 1);
    for (size_t count = 1;; ++count) {
        const std::string_view rest = std::string_view{exact.digits}.substr(count);
        const Decimal down = Cut(exact, count, false);
        if (rest.find_first_not_of('0') == std::string_view::npos) {
            return down;
        }
        const Decimal up = Cut(exact, count, true);
        const bool downReads = ReadsBackAs(down, magnitude);
        const bool upReads = ReadsBackAs(up, magnitude);
        if (downReads && upReads) {
            // The closer of the two, the even one at the midpoint: more than half a unit of the
            // last digit kept was cut off, or exactly half with an odd digit below.
            const bool half =
                rest.front() == '5' && rest.find_first_not_of('0', 1) == std::string_view::npos;
            const bool oddBelow = (down.digits.back() - '0') % 2 == 1;
            return rest.front() > '5' || (rest.front() == '5' && !half) || (half && oddBelow)
                       ? up
                       : down;
        }
        if (downReads || upReads) {
            return downReads ? down : up;
        }
    }
}

}  // namespace

std::string FloatToText(float value) {
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        return negative ? "-nan" : "nan";
    }
    if (std::isinf(value)) {
        return negative ? "-inf" : "inf";
    }
    if (value == 0) {
        return negative ? "-0" : "0";
    }
    Decimal shortest = ShortestDigits(std::fabs(value));
    while (shortest.digits.size() > 1 && shortest.digits.back() == '0') {
        shortest.digits.pop_back();
    }
    const std::string& digits = shortest.digits;
    const int exponent = shortest.exponent;
    const int count = static_cast<int>(digits.size());

    std::string scientific = digits.substr(0, 1);
    if (count > 1) {
        scientific += '.' + digits.substr(1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    scientific += exponentText;

    std::string fixed;
    if (exponent >= count - 1) {
        // A whole number has as many characters in the fixed form whatever its last digits, so
        // it shows the closest ones: its exact value.
        char whole[48];
        std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(std::fabs(value)));
        fixed = whole;
    } else if (exponent >= 0) {
        const auto point = static_cast<size_t>(exponent + 1);
        fixed = digits.substr(0, point) + '.' + digits.substr(point);
    } else {
        fixed = "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return (negative ? "-" : "") + (fixed.size() <= scientific.size() ? fixed : scientific);
}

std::optional<float> FloatFromText(std::string_view text) {
    return FromText<float>(text, [](const char* c, char** end) { return std::strtof(c, end); });
}

std::optional<double> DoubleFromText(std::string_view text) {
    return FromText<double>(text, [](const char* c, char** end) { return std::strtod(c, end); });
}

}  // namespace pawpair::engine
