/*
 * Vector arithmetic on a pair of doubles, with no state outside the vector itself. Rebound is
 * built from CalcNormal, Normalise and DotProduct, and CreateFromScalarRotation from Rotate, so a
 * change to those reaches both.
 */
#include "flight/objVector.h"

#include <cmath>

#include "platform/Clock.h"
#include "platform/Draw.h"

objVector objVector::CreateFromScalarRotation(float angle, float length)
{
    objVector v(length, 0.0);
    v.Rotate(angle);
    return v;
}

objVector objVector::Create(double x, double y)
{
    return objVector(x, y);
}

objVector objVector::CreateFromPoints(float x1, float y1, float x2, float y2)
{
    // Widening one operand first makes the subtraction run in double.
    return objVector(static_cast<double>(x2) - x1, static_cast<double>(y2) - y1);
}

objVector objVector::CreateFromVectorsAdded(const objVector& a, const objVector& b)
{
    return objVector(a.x + b.x, a.y + b.y);
}

objVector objVector::CreateFromVectorScaled(const objVector& v, double k)
{
    return objVector(v.x * k, v.y * k);
}

objVector objVector::CreateFromVectorsSubtracted(const objVector& a, const objVector& b)
{
    return objVector(b.x - a.x, b.y - a.y);
}

void objVector::AddVector(const objVector& v)
{
    x += v.x;
    y += v.y;
}

float objVector::CalcLength() const
{
    return static_cast<float>(std::sqrt(x * x + y * y));
}

objVector objVector::CalcNormal() const
{
    // A quarter turn that keeps the length: (3, 4) gives (-4, 3), so a unit normal still needs
    // Normalise.
    return objVector(-y, x);
}

double objVector::CalcSlope() const
{
    // With x at 0 this gives an infinity, or NaN when y is 0 too.
    return y / x;
}

objVector objVector::CreateCopy() const
{
    return objVector(x, y);
}

void objVector::CopyFrom(const objVector& v)
{
    x = v.x;
    y = v.y;
}

double objVector::DotProduct(const objVector& v) const
{
    return x * v.x + y * v.y;
}

void objVector::Draw(double originX, double originY, bool lastPixel) const
{
    drawLine(static_cast<float>(originX), static_cast<float>(originY), static_cast<float>(originX + x),
             static_cast<float>(originY + y));
    if (lastPixel) {
        plotPixel(static_cast<float>(originX + x), static_cast<float>(originY + y));
    }
}

void objVector::Multiply(double k)
{
    x *= k;
    y *= k;
}

void objVector::Normalise()
{
    const float length = CalcLength();
    if (length == 0.0f) {
        return;
    }
    x /= length;
    y /= length;
}

void objVector::Rebound(const objVector& surface)
{
    objVector n = surface.CalcNormal();
    n.Normalise();
    // d is the part of the vector along the unit normal, and taking it away twice mirrors the
    // vector. (3, 4) against the surface (10, 0) has d = 4 and becomes (3, -4). A surface of
    // length 0 leaves the vector unchanged.
    const double d = n.DotProduct(*this);
    x -= 2.0 * d * n.x;
    y -= 2.0 * d * n.y;
}

void objVector::Reverse()
{
    x = -x;
    y = -y;
}

void objVector::Rotate(float degrees)
{
    const double c = cosDeg(degrees);
    const double s = sinDeg(degrees);
    // Both results need the old pair, so it is saved before x is overwritten.
    const double oldX = x;
    const double oldY = y;
    x = oldX * c - oldY * s;
    y = oldY * c + oldX * s;
}

void objVector::Scale(double k)
{
    Multiply(k);
}

void objVector::SubtractVector(const objVector& v)
{
    x -= v.x;
    y -= v.y;
}
