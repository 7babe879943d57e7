/*
 * Swings a pair of mirrored light cones from side to side under a lamp housing. createNew() leaves
 * the lamp dark and still; on() shows the cones and starts the sweep. While it moves, update()
 * advances the angle and has corner() turn both beam edges into ground points, from which it
 * rebuilds the two triangles on every call.
 */
#include "base/objFloodLight.h"

#include <algorithm>

#include "core/Assets.h"
#include "flight/objPhysics.h"

namespace {

constexpr float maxAngle = 60.0f;
constexpr float swingAngle = 30.0f;
constexpr int lightBlend = 4;

std::shared_ptr<objImage> newCone()
{
    auto cone = objImage::newImage(nullptr, 0, 0, nullptr);
    cone->shape = 1;
    cone->shapeType = objImage::shape_poly;
    cone->blendmode = lightBlend;
    cone->red = 102;
    cone->green = 102;
    cone->blue = 102;
    return cone;
}

}  // namespace

std::shared_ptr<objFloodLight> objFloodLight::createNew(int x, int y, int d)
{
    auto lamp = std::make_shared<objFloodLight>();
    lamp->beam1 = newCone();
    lamp->beam2 = newCone();
    // The housing is drawn over its cones.
    lamp->image = objImage::newImage(imgFloodLight, x, y, nullptr);
    lamp->x = x;
    lamp->y = y;
    lamp->distanceToGround = d;
    lamp->origin = objVector(0.0, 0.0);
    // Both points start straight below the head, so the cones have no width until the first moving
    // update.
    lamp->leftPoint = objVector(0.0, d);
    lamp->rightPoint = objVector(0.0, d);
    lamp->pingpong = 1;
    lamp->off();
    return lamp;
}

void objFloodLight::setAngle(float target)
{
    // A target of 90 is held to 60, and one of -90 to -60.
    finalAngle = std::max(-maxAngle, std::min(target, maxAngle));
    movement = finalAngle <= angle ? -speed : speed;
    isMoving = 1;
}

void objFloodLight::on()
{
    // Only the first target is set here; each arrival in update() then picks the opposite one. The
    // angle survives off(), so the sweep resumes from where it stopped.
    setAngle(-swingAngle);
    isMoving = 1;
    beam1->visibility = 1;
    beam2->visibility = 1;
}

void objFloodLight::off()
{
    beam1->visibility = 0;
    beam2->visibility = 0;
    isMoving = 0;
}

// Works relative to the lamp head, with the ground d below it. If no crossing is found, the turned
// ray itself, of length d, gives the corner.
objVector objFloodLight::corner(float turn) const
{
    const double d = distanceToGround;
    objVector ray(0.0, d);
    ray.Rotate(turn);
    // With the sweep held within +-75 degrees the ray is never parallel to the ground line.
    const std::optional<objVector> hit = intersectLines(origin, ray, objVector(0.0, d), objVector(600.0, d));
    return hit ? *hit : ray;
}

void objFloodLight::update()
{
    if (isMoving != 0) {
        angle += movement;
        // A step can pass the target, so the test depends on direction and the angle is then set
        // to the exact target, which keeps the swing from drifting.
        const bool arrived = movement > 0.0f ? angle >= finalAngle : angle <= finalAngle;
        if (arrived) {
            angle = finalAngle;
            // Must come before setAngle(), which sets the flag again to start the way back.
            isMoving = 0;
            if (pingpong != 0) {
                setAngle(-angle);
            }
        }
        leftPoint = corner(angle + beamAngle / 2.0f);
        rightPoint = corner(angle - beamAngle / 2.0f);
    }
    // The two heads' cones mirror each other.
    const float h1x = static_cast<float>(x + 3);
    const float h2x = static_cast<float>(x + 36);
    const float hy = static_cast<float>(y + 3);
    // Each triangle is three x, y pairs: head, left point, right point. With the lamp at x = 100
    // and leftPoint.x = 20, the first cone's corner is at 103 - 20 = 83 and the second's at 136 +
    // 20 = 156.
    beamArray = {h1x,
                 hy,
                 static_cast<float>(h1x - leftPoint.x),
                 static_cast<float>(hy + leftPoint.y),
                 static_cast<float>(h1x - rightPoint.x),
                 static_cast<float>(hy + rightPoint.y)};
    beamArray2 = {h2x,
                  hy,
                  static_cast<float>(h2x + leftPoint.x),
                  static_cast<float>(hy + leftPoint.y),
                  static_cast<float>(h2x + rightPoint.x),
                  static_cast<float>(hy + rightPoint.y)};
    beam1->shapeArray.assign(beamArray.begin(), beamArray.end());
    beam2->shapeArray.assign(beamArray2.begin(), beamArray2.end());
}
