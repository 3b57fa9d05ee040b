// The camera's coordinates: whole degrees, minutes and seconds, up to 180
// degrees east or west and 90 north or south, where 180 (90) has no minutes
// or seconds beyond it. The Send page clamps what is typed to these bounds
// and the camera list is checked against them.
#pragma once

#include "cfg_bin/send_settings.h"

enum class CoordinateAxis { Longitude, Latitude };

constexpr unsigned WholeDegrees(CoordinateAxis axis) { return axis == CoordinateAxis::Longitude ? 180 : 90; }

// The largest degree value with these minutes and seconds.
constexpr unsigned DegreeMaximum(CoordinateAxis axis, unsigned minute, unsigned second) {
    return minute == 0 && second == 0 ? WholeDegrees(axis) : WholeDegrees(axis) - 1;
}

// The largest minute (or second) value at these degrees.
constexpr unsigned MinuteSecondMaximum(CoordinateAxis axis, unsigned degree) {
    return degree == WholeDegrees(axis) ? 0 : 59;
}

// A direction of 0 (E / N) or 1 (W / S) and parts within the bounds above.
constexpr bool CoordinateValid(CoordinateAxis axis, const GeoCoord& coord) {
    return coord.byDir <= 1 && coord.byDeg <= DegreeMaximum(axis, coord.byMin, coord.bySec) &&
           coord.byMin <= MinuteSecondMaximum(axis, coord.byDeg) &&
           coord.bySec <= MinuteSecondMaximum(axis, coord.byDeg);
}
