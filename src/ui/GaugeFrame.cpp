/*
 * Draws a box of fixed size and leaves the colour untouched.
 */
#include "ui/GaugeFrame.h"

#include "core/Helpers.h"

void drawGaugeFrame(int x, int y)
{
    drawBox(x, y, 5, 40, 1);
}
