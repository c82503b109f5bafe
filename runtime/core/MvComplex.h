/*
 * Provides complex arithmetic usable in constant expressions. The compound operators do the work
 * in place, and the free operators apply them to a copy of the left operand, so neither argument
 * changes.
 */
#pragma once
// A complex number of two doubles, real part first.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvComplex
{
public:
    constexpr MvComplex() : m_real(0.0), m_imaginary(0.0) {}
    constexpr MvComplex(double real, double imaginary) : m_real(real), m_imaginary(imaginary) {}
    // Not explicit, so a plain double converts on either side of the free operators: 2.0 * z
    // works.
    constexpr MvComplex(double real) : m_real(real), m_imaginary(0.0) {}

    constexpr double Real() const { return m_real; }
    constexpr double Imaginary() const { return m_imaginary; }
    // Multiplying by the conjugate leaves a real number: (3 + 4i)(3 - 4i) is 25 + 0i.
    constexpr MvComplex Conjugate() const { return MvComplex(m_real, -m_imaginary); }

    constexpr MvComplex& operator+=(const MvComplex& other)
    {
        m_real += other.m_real;
        m_imaginary += other.m_imaginary;
        return *this;
    }
    constexpr MvComplex& operator-=(const MvComplex& other)
    {
        m_real -= other.m_real;
        m_imaginary -= other.m_imaginary;
        return *this;
    }
    // (a + bi)(c + di) = (ac - bd) + (ad + bc)i
    constexpr MvComplex& operator*=(const MvComplex& other)
    {
        // The new real part waits in a local because the imaginary part still needs the old one.
        // (1 + 2i)(3 + 4i) gives -5 and 10; storing -5 first would give -14 instead of 10. This
        // also keeps z *= z correct.
        const double real = m_real * other.m_real - m_imaginary * other.m_imaginary;
        m_imaginary = m_real * other.m_imaginary + m_imaginary * other.m_real;
        m_real = real;
        return *this;
    }

private:
    double m_real;
    double m_imaginary;
};

constexpr MvComplex operator+(MvComplex a, const MvComplex& b) { return a += b; }
constexpr MvComplex operator-(MvComplex a, const MvComplex& b) { return a -= b; }
constexpr MvComplex operator*(MvComplex a, const MvComplex& b) { return a *= b; }

MV_NAMESPACE_END
