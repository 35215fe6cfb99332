#pragma once

namespace plivet::toast {

// The toast's slide easing: a back-out curve (overshoot, then settle) with an overshoot
// constant of 2, despite its name not a bouncing one. 0 at 0, first 1 at 1/3, peak 825/729
// at 5/9, exactly 1 again at 1.
class BounceOutCurve
{
public:
    [[nodiscard]] static constexpr double transform(double t)
    {
        const double s = t - 1.0;
        return s * s * (3.0 * s + 2.0) + 1.0;
    }
};

} // namespace plivet::toast
