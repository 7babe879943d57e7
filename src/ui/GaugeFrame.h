// The outline shared by the small upright gauges that ride beside a pod in flight.
#pragma once

// Outline of one 5 x 40 pod status bar with its top-left corner at (x, y), in the current colour.
void drawGaugeFrame(int x, int y);
