// A two-dimensional vector of doubles: every speed of the game, and the geometry of particles, rocks and
// flood lights. The Create... functions make a new vector; the methods change the one they are called on.
#pragma once

class objVector {
public:
    double x = 0.0;
    double y = 0.0;

    objVector() = default;
    objVector(double x, double y) : x(x), y(y) {}

    // (length, 0) turned by `angle` degrees: note the angle comes first.
    static objVector CreateFromScalarRotation(float angle, float length);
    static objVector Create(double x, double y);
    // The vector from the first point to the second.
    static objVector CreateFromPoints(float x1, float y1, float x2, float y2);
    static objVector CreateFromVectorsAdded(const objVector& a, const objVector& b);
    static objVector CreateFromVectorScaled(const objVector& v, double k);
    // b - a: the vector from a to b.
    static objVector CreateFromVectorsSubtracted(const objVector& a, const objVector& b);

    void AddVector(const objVector& v);
    float CalcLength() const;
    objVector CalcNormal() const;
    double CalcSlope() const;
    objVector CreateCopy() const;
    void CopyFrom(const objVector& v);
    double DotProduct(const objVector& v) const;
    // A line from the origin along the vector; `lastPixel` asks for the end pixel too.
    void Draw(double originX, double originY, bool lastPixel) const;
    void Multiply(double k);
    // A vector of length 0 stays as it is.
    void Normalise();
    // Reflects the vector off a surface running along `surface`.
    void Rebound(const objVector& surface);
    void Reverse();
    // In screen coordinates (y down) a positive angle turns clockwise.
    void Rotate(float degrees);
    void Scale(double k);
    void SubtractVector(const objVector& v);
};
