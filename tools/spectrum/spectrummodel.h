#pragma once
// The spectrum slider's arithmetic: 1001 positions on a logarithmic wavelength
// scale from 1e-11 m to 1000 m, the frequency, the band that holds it and where
// the marker stands on the picture.

#include <QString>

namespace spectrum {

struct Reading {
    double wavelength = 0;  // metres
    float frequency = 0;    // hertz, kept in single precision
    int x = 0;              // the marker's x in window coordinates
    QString band;           // empty when no band holds the frequency
};

Reading at(int value);

// The band whose bounds strictly hold the frequency, empty when none does.
QString band(float frequency);

QString frequencyText(const Reading& r);
QString wavelengthText(const Reading& r);

}  // namespace spectrum
