#pragma once
// What the fuzz targets share: a check that stops the run with a message (libFuzzer then
// keeps the input as a crash), and a reader that turns the fuzzer's bytes into numbers.
//
// A check is a plain abort, never assert(): it must hold in every build type.

#include "geometry/kernel.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#define FUZZ_CHECK(condition)                                                                      \
    do {                                                                                           \
        if (!(condition))                                                                          \
            ::fuzz::fail(__FILE__, __LINE__, #condition);                                          \
    } while (0)

namespace fuzz
{

[[noreturn]] inline void fail(const char *file, int line, const char *what)
{
    std::fprintf(stderr, "%s:%d: check failed: %s\n", file, line, what);
    std::abort();
}

// Reads numbers from the fuzzer's bytes. Each number starts with a selector byte: half of
// the selectors pick a value that matters to the code under test (zeros of both signs,
// small integers, the thresholds 1e-7, 1e-6, 1e-5, 1e-4 and their neighbours, decimals
// whose doubles are inexact, the edges of the float and double ranges, infinities, NaN,
// subnormals), the other half take the next 8 (or 4) bytes as the bits of the number, so
// every double can be reached. Past the end every read gives 0.
class Input
{
public:
    Input(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    bool empty() const { return pos_ >= size_; }
    std::size_t left() const { return empty() ? 0 : size_ - pos_; }

    std::uint8_t byte() { return empty() ? 0 : data_[pos_++]; }

    double real()
    {
        const std::uint8_t selector = byte();
        if (selector < 64)
            return special(selector);
        if (selector < 128)
            return static_cast<double>(static_cast<int>(selector) - 96); // -32 .. 31
        std::uint64_t bits = 0;
        for (int k = 0; k < 8; ++k)
            bits = bits << 8 | byte();
        double value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

    // Four numbers as a plane equation a x + b y + c z = d.
    talvenor::Plane plane()
    {
        talvenor::Plane p;
        p.a = real();
        p.b = real();
        p.c = real();
        p.d = real();
        return p;
    }

    float single()
    {
        const std::uint8_t selector = byte();
        if (selector < 64)
            return static_cast<float>(special(selector)); // beyond the float range: infinity
        if (selector < 128)
            return static_cast<float>(static_cast<int>(selector) - 96);
        std::uint32_t bits = 0;
        for (int k = 0; k < 4; ++k)
            bits = bits << 8 | byte();
        float value;
        std::memcpy(&value, &bits, sizeof value);
        return value;
    }

private:
    static double special(std::uint8_t selector)
    {
        constexpr double inf = std::numeric_limits<double>::infinity();
        static const double values[] = {
            0.0,
            -0.0,
            1,
            -1,
            2,
            3,
            0.5,
            0.1,
            0.2,
            0.3,
            0.7,
            0.9,
            1.0 / 3,
            1e-7,
            1.0000001e-7,
            1e-6,
            9.99999e-7,
            1e-5,
            1.00001e-5,
            9.9999e-6,
            1e-4,
            1.0001e-4,
            9.999e-5,
            1e-30,
            1e30,
            1e-300,
            1e300,
            1e154,
            1e-154,
            DBL_MAX,
            -DBL_MAX,
            DBL_MIN,
            std::numeric_limits<double>::denorm_min(),
            -std::numeric_limits<double>::denorm_min(),
            FLT_MAX,
            -FLT_MAX,
            FLT_MIN,
            0x1.ffffffp127, // halfway between FLT_MAX and 2^128
            0x1.fffffefffffffp127,
            3.5e38,
            1e-45,
            16777216,
            16777217,
            0x1p50,
            0x1p53,
            0x1p53 + 2,
            inf,
            -inf,
            std::numeric_limits<double>::quiet_NaN(),
            -std::numeric_limits<double>::quiet_NaN(),
            1e15,
            1e16,
            1e22,
            1e23,
            2147483648.0,
            -2147483649.0,
            9.2233720368547758e18,
            1e-320,
            0.05,
            0.15,
            0.25,
            -0.05,
            2.5,
            -2.5,
        };
        return values[selector % (sizeof values / sizeof values[0])];
    }

    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Equal values with equal signs, NaN equal to NaN.
inline bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    return a == b && std::signbit(a) == std::signbit(b);
}

} // namespace fuzz
