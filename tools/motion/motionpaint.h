#pragma once
// Paints one motion graph from its geometry: blank picture, grid, frame, axes,
// labels, curve, time dots and tracer. QtGui only, so benchmarks and tests can
// paint into an image.

#include "tools/motion/motionmodel.h"

class QPainter;

namespace motion {

void paintGraph(QPainter& p, Quantity q, const Graph& g, int width, int height);

}  // namespace motion
