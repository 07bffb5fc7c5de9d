#pragma once
// A scalar Kalman filter that smooths a run of measurements (the relief
// heights). Its state carries over from one call to the next.
#include <cmath>
#include <limits>

class FilterKalman {
public:
    FilterKalman(double R, double Q) : R(R), Q(Q) {}
    FilterKalman(double R, double Q, double A, double B, double C) : A(A), B(B), C(C), R(R), Q(Q) {}

    double filter(double z, double u = 0.0) {
        if (std::isnan(x)) {
            x = z / C;
            cov = Q / (C * C);
            return x;
        }
        const double p = A * x + B * u;
        const double P = A * A * cov + R;
        const double K = P * C / (C * C * P + Q);
        x = p + K * (z - C * p);
        cov = P - K * C * P;
        return x;
    }
    double lastMeasurement() const { return x; }
    void setMeasurementNoise(double noise) { Q = noise; }
    void setProcessNoise(double noise) { R = noise; }

    double A = 1.0;
    double B = 0.0;
    double C = 1.0;
    double R = 0.0;
    double Q = 0.0;
    // Not a number until the first measurement.
    double cov = std::numeric_limits<double>::quiet_NaN();
    double x = std::numeric_limits<double>::quiet_NaN();
};
