/*
 * Supplies reference tables of physics quantities, grouped by topic, as read-only data for a
 * caller to list and display. Each topic has its own constant array of four-cell rows, and kTopics
 * pairs a name with each array. The link between the functions is the position in kTopics:
 * topicNames() lists names in that order, topicIndex() turns a name back into a position, and that
 * position selects the entry in topics(). The tables are constant and the functions keep no state,
 * so no call depends on an earlier one.
 */
#include "tools/abbreviations/abbreviationtables.h"

namespace abbreviations {

namespace {

// Cells follow the column order of headings(): full name, abbreviation, unit, unit abbreviation.
// The leading blanks are part of each string and nothing here trims them, so a search for "Radius"
// by equality would miss "  Radius". Symbols such as λ sit directly in the literals, so the
// compiler must read this source in the encoding it is saved in. λ stands for both Decay Constant
// and Wavelength here, so an abbreviation can't serve as a unique key.
const Row kAtomic[] = {
    {u"  Radius", u"  R", u"  meters", u"  m"},
    {u"  Initial Quantity", u"  Qo", u"  --", u"  --"},
    {u"  Quantity", u"  Q", u"  --", u"  --"},
    {u"  Decay Constant", u"  λ", u"  Decays/second", u"  dec/s"},
    {u"  Shell Number", u"  n", u"  --", u"  --"},
    {u"  Mass", u"  m", u"  Electron Volts", u"  eV"},
    {u"  Electron's Charge", u"  e", u"  Coulombs", u"  C"},
    {u"  Orbital Radius", u"  r n", u"  meters", u"  m"},
    {u"  Planck's Constant", u"  h", u"  Electron Volt - Seconds", u"  eV-s"},
    {u"  Permittivity of Vacuum", u"  eo", u"  Farads/meters", u"  F/m"},
    {u"  Orbital Velocity", u"  vn", u"  meters/second", u"  m/s"},
    {u"  Orbital Energy", u"  En", u"  Electron Volts", u"  eV"},
    {u"  Wavelength", u"  λ", u"  nano-meters", u"  nm"},
    {u"  Angle", u"  A or Theta", u"  Degrees", u"  º"},
    {u"  Interplanar Distance", u"  d", u"  meters", u"  m"},
};
// X is the location of a single mass and Xcm the resulting centre, both in meters. For 1 kg at 0 m
// and 3 kg at 4 m, Xcm is 12 / 4 = 3 m.
const Row kCenterofMass[] = {
    {u"  Mass", u"  m", u"  Kilograms", u"  Kg"},
    {u"  Location", u"  X", u"  meters", u"  m"},
    {u"  Center of Mass", u"  Xcm", u"  meters", u"  m"},
};
// T labels both Turns and Time, and only the unit columns tell them apart. The voltages across
// single parts add a suffix to V, as in Vr, VL and VC, while Vt is the total.
const Row kComponents[] = {
    {u"  Charge", u"  Q", u"  Coulombs", u"  C"},
    {u"  Voltage", u"  V", u"  Volts", u"  V"},
    {u"  Capacitance", u"  C", u"  Farads", u"  F"},
    {u"  Energy", u"  U", u"  Joules", u"  J"},
    {u"  Inductance", u"  L", u"  Henries", u"  H"},
    {u"  Current", u"  I", u"  Amps", u"  A"},
    {u"  Turns", u"  T", u"  --", u"  --"},
    {u"  Resistor Voltage", u"  Vr", u"  Volts", u"  V"},
    {u"  Inductor Voltage", u"  VL", u"  Volts", u"  V"},
    {u"  Capacitor Voltage", u"  VC", u"  Volts", u"  V"},
    {u"  Total Voltage", u"  Vt", u"  Volts", u"  V"},
    {u"  Resistance", u"  R", u"  Ohms", u"  Ω"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
};
// A "--" in both unit cells marks an entry listed without a unit, as for the friction coefficient,
// which is a ratio of two forces.
const Row kDynamics[] = {
    {u"  Mass", u"  m", u"  Kilograms", u"  kg"},
    {u"  Acceleration", u"  a", u"  meters/second-squared", u"  m/s²"},
    {u"  Frictional Force", u"  Fn", u"  Force", u"  Newtons"},
    {u"  Coefficient of Friction", u"  us/uk", u"  --", u"  --"},
    {u"  Gravitational Acceleration", u"  g", u"  meters/second-squared", u"  m/s²"},
    {u"  Angle", u"  A or Theta", u"  Degrees", u"  º"},
};
// Full names can repeat within a table: Voltage is listed once in Volts and once in
// Joules/Coulomb, which are the same unit written two ways. E likewise serves both Energy and
// Electric Field, so identify a row by its position rather than by its text.
const Row kElectric[] = {
    {u"  Charge", u"  Q", u"  Coulombs", u"  C"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Current", u"  l", u"  Amps", u"  A²"},
    {u"  Resistance", u"  R", u"  Ohms", u"  Ω"},
    {u"  Voltage", u"  V", u"  Volts", u"  V"},
    {u"  Power", u"  P", u"  Watts", u"  W"},
    {u"  Energy", u"  E", u"  Joules", u"  J"},
    {u"  Resistor Voltage", u"  Vr", u"  Volts", u"  V"},
    {u"  Potential Energy", u"  U", u"  Newtons/Coulomb", u"  N/C"},
    {u"  Electric Field", u"  E", u"  Newtons/Coulomb", u"  N/C"},
    {u"  Electric Flux", u"  ϕ", u"  Newton-meters squared/Coulomb", u"  Nm²/C"},
    {u"  Angle", u"  Theta or A", u"  Degrees", u"  º"},
    {u"  Voltage", u"  V", u"  Joules/Coulomb", u"  J/C"},
};
// These six quantities also open kElectric in the same order, but the rows are separate copies, so
// an edit in one table does not reach the other.
const Row kElectricity[] = {
    {u"  Charge", u"  Q", u"  Coulombs", u"  C"}, {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Current", u"  l", u"  Amps", u"  A"},    {u"  Resistance", u"  R", u"  Ohms", u"  Ω"},
    {u"  Voltage", u"  V", u"  Volts", u"  V"},   {u"  Power", u"  P", u"  Watts", u"  W"},
};
// Letter case carries meaning: K is kinetic energy and k the spring constant, so a
// case-insensitive lookup would merge them. The i and f suffixes mark initial and final values, as
// in Ki and Kf. Planck's Constant is in Joule-seconds here but in electron-volt seconds in
// kAtomic, so the two rows can't be shared between topics.
const Row kEnergy[] = {
    {u"  Mass", u"  M", u"  kilograms", u"  kg"},
    {u"  Velocity", u"  V", u"  meters/second", u"  m/s"},
    {u"  Kinetic Energy", u"  K", u"  Joules", u"  J"},
    {u"  Spring Constant", u"  k", u"  Newton-meters", u"  N-m"},
    {u"  Position", u"  x", u"  meters", u"  m"},
    {u"  Elastic Potential Energy", u"  EPE", u"  Joules", u"  J"},
    {u"  Gravitational Acceleration", u"  g", u"  meters/second-squared", u"  m/s²"},
    {u"  Height", u"  H", u"  meters", u"  m"},
    {u"  Potential Energy", u"  P or U", u"  Joules", u"  J"},
    {u"  Times", u"  T", u"  seconds", u"  s"},
    {u"  Power", u"  P", u"  watts", u"  w"},
    {u"  Friction", u"  f", u"  --", u"  --"},
    {u"  Change in Distance", u"  ∆X", u"  meters", u"  m"},
    {u"  Planck's Constant", u"  h", u"  Joule-seconds", u"  J-s"},
    {u"  Energy", u"  E", u"  Joules", u"  J"},
    {u"  Frequency", u"  f", u"  Hertz", u"  Hz"},
    {u"  Initial Kinetic Energy", u"  Ki", u"  Joules", u"  J"},
    {u"  Final Kinetic Energy", u"  Kf", u"  Joules", u"  J"},
    {u"  Initial Potential Energy", u"  Ui", u"  Joules", u"  J"},
    {u"  Final Potential Energy", u"  Uf", u"  Joules", u"  J"},
};
// V stands for both Volume and Velocity. The flow rate v/T is volume divided by time, which is
// where its m³/s comes from: 6 m³ in 3 s is 2 m³/s.
const Row kFluid[] = {
    {u"  Mass", u"  M", u"  kilograms", u"  kg"},
    {u"  Volume", u"  V", u"  meters cubed", u"  m³"},
    {u"  Density", u"  ρ", u"  Kilograms/meters cubed", u"  Kg/m³"},
    {u"  Force", u"  F", u"  Newton", u"  N"},
    {u"  Area", u"  A", u"  meters squared", u"  m²"},
    {u"  Initial Pressure", u"  po", u"  Pascals", u"  Pa"},
    {u"  Gravitational Acceleration", u"  g", u"  meters/second-squared", u"  m/s²"},
    {u"  Pressure", u"  P", u"  Pascals", u"  Pa"},
    {u"  Velocity", u"  V", u"  meters/s", u"  m/s"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Volume Flow Rate", u"  v/T", u"  meters cubed / seconds", u"  m³/s"},
};
// Volume and pressure use liters and atmospheres, unlike the cubic meters and pascals of kFluid.
// Values must be converted between the two topics: 1 m³ is 1000 L and 1 atm is 101325 Pa.
const Row kGases[] = {
    {u"  Number of Moles", u"  n", u"  --", u"  --"},
    {u"  Volume", u"  V", u"  Liters", u"  L"},
    {u"  Pressure", u"  P", u"  Atmospheres", u"  ATM"},
    {u"  Temperature", u"  t", u"  Kelvin", u"  K"},
    {u"  Boltzmann's Constant", u"  k", u"  Joules-Kelvin", u"  J/K"},
    {u"  Mass", u"  M", u"  Kilograms", u"  kg"},
};
// G is the universal constant and g the local acceleration, so case must be kept. The entry for G
// wraps onto a second line but is still one row of four cells.
const Row kGravitation[] = {
    {u"  Radius", u"  R", u"  meters", u"  m"},
    {u"  Mass", u"  M", u"  kilograms", u"  kg"},
    {u"  Gravitational Constant", u"  G", u"  Newton-meters squared / Kilograms squared",
     u"  Nm²/kg²"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Velocity", u"  V", u"  meters/second", u"  m/s"},
    {u"  Force", u"  F", u"  Newtons", u"  N"},
    {u"  Gravitational Potential Energy", u"  GPE", u"  Joules", u"  J"},
    {u"  Gravitational Acceleration", u"  g", u"  meters/second-squared", u"  m/s²"},
};
// This array is used twice, as the Kinematics topic and as the result of openingRows(), so any
// change to it shows up in both.
const Row kKinematics[] = {
    {u"  Velocity", u"  V", u"  meters/second", u"  m/s"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Acceleration", u"  a", u"  meters/second-squared", u"  m/s²"},
    {u"  Distance", u"  D", u"  meters", u"  m"},
    {u"  Final Velocity", u"  Vf", u"  meters/second", u"  m/s"},
    {u"  Initial Velocity", u"  Vi", u"  meters/second", u"  m/s"},
    {u"  Radius", u"  R", u"  meters", u"  m"},
};
// The column decides what a letter means: T is Time as an abbreviation and teslas as a unit, and m
// is Magnetic Moment in one column and meters in the other.
const Row kMagnetic[] = {
    {u"  Charge", u"  Q", u"  Coulombs", u"  C"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Velocity", u"  V", u"  meters/second", u"  m/s"},
    {u"  Magnetic Field", u"  B", u"  Teslas", u"  T"},
    {u"  Angle", u"  A or θ", u"  Degrees", u"  º"},
    {u"  Force", u"  F", u"  Newtons", u"  N"},
    {u"  Current", u"  I", u"  Amps", u"  A"},
    {u"  Length", u"  L", u"  meters", u"  m"},
    {u"  Torque", u"  τ", u"  Newton-meters", u"  N-m"},
    {u"  Area", u"  A", u"  meters squared", u"  m²"},
    {u"  Radius", u"  R", u"  meters", u"  m"},
    {u"  Magnetic Flux", u"  ϕ", u"  Teslas-meters squared", u"  T-m²"},
    {u"  Magnetic Moment", u"  m", u"  Amp-meters squared", u"  A-m²"},
};
// The last five rows, from Torque on, repeat those of kMagnetic as independent copies. That gives
// ϕ two meanings here, Work Function and Magnetic Flux. Work Function is in electron-volts while
// the maximum kinetic energy is in joules, so combining them needs 1 eV = 1.602e-19 J.
const Row kModern[] = {
    {u"  Work Function", u"  ϕ", u"  electron-volts", u"  eV"},
    {u"  Frequency", u"  f", u"  Hertz", u"  Hz"},
    {u"  Planck's Constant", u"  h", u"  electron-volts/seconds", u"  eV/s"},
    {u"  Maximum Kinetic Energy", u"  Kmax", u"  Joules", u"  J"},
    {u"  Initial Wavelength", u"  λi", u"  meters", u"  m"},
    {u"  Final Wavelength", u"  λf", u"  meters", u"  m"},
    {u"  Mass", u"  M", u"  kilograms", u"  kg"},
    {u"  Wavelength", u"  λ", u"  meters", u"  m"},
    {u"  Torque", u"  τ", u"  Newton-meters", u"  N-m"},
    {u"  Area", u"  A", u"  meters squared", u"  m²"},
    {u"  Radius", u"  R", u"  meters", u"  m"},
    {u"  Magnetic Flux", u"  ϕ", u"  Teslas-meters squared", u"  T-m²"},
    {u"  Magnetic Moment", u"  m", u"  Amp-meters squared", u"  A-m²"},
};
// Impulse in N-s and Momentum in kg-m/s have the same dimension, since 1 N is 1 kg-m/s². A 10 N
// force acting for 2 s changes momentum by 20 kg-m/s.
const Row kMomentum[] = {
    {u"  Mass", u"  M", u"  kilograms", u"  kg"},
    {u"  Velocity", u"  V", u"  meters/second", u"  m/s"},
    {u"  Momentum", u"  p", u"  Kilogram-meters/second", u"  kg-m/s"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Final Velocity", u"  Vf", u"  meters/second", u"  m/s"},
    {u"  Initial Velocity", u"  Vi", u"  meters/second", u"  m/s"},
    {u"  Impulse", u"  I", u"  Newton-seconds", u"  N-s"},
};
// Wavelength is in meters here but in nanometers in kAtomic, so 500 nm there corresponds to 5e-7 m
// here.
const Row kOptics[] = {
    {u"  Index of Refraction", u"  N", u"  --", u"  --"},
    {u"  Angle", u"  A or θ", u"  Degrees", u"  º"},
    {u"  Distance to Image", u"  s", u"  meters", u"  m"},
    {u"  Wavelength", u"  λ", u"  meters", u"  m"},
    {u"  Distance between Gratings", u"  d", u"  meter", u"  m"},
    {u"  Speed of Light", u"  c", u"  meters/second", u"  m/s"},
    {u"  Focal Length", u"  f", u"  meters", u"  m"},
};
// The single row of dashes is a placeholder. Standard C++ does not allow an array of length zero,
// and the row also gives a caller something to show for this topic.
const Row kOther[] = {
    {u"  --", u"  --", u"  --", u"  --"},
};
// Vx and Vy are the components of Vi at the given angle: 20 m/s at 30 degrees gives about 17.3 m/s
// horizontally and 10 m/s vertically. The digits 1 and 2 mark initial and final positions.
const Row kProjectiles[] = {
    {u"  Initial Velocity", u"  Vi", u"  meters/second", u"  m/s"},
    {u"  Angle", u"  A or θ", u"  Degrees", u"  º"},
    {u"  Vertical Velocity", u"  Vy", u"  meters/second", u"  m/s"},
    {u"  Horizontal Velocity", u"  Vx", u"  meters/second", u"  m/s"},
    {u"  Initial Vertical Position", u"  Y1", u"  meters", u"  m"},
    {u"  Final Vertical Position", u"  Y2", u"  meters", u"  m"},
    {u"  Gravitational Acceleration", u"  g", u"  meters/second-squared", u"  m/s²"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Initial Horizontal Position", u"  X1", u"  meters", u"  m"},
    {u"  Final Horizontal Position", u"  X2", u"  meters", u"  m"},
    {u"  Range", u"  R", u"  meters", u"  m"},
};
// A trailing o marks the initial value and a prime the dilated one, as in To and T'. The prime has
// other uses elsewhere, such as the final angular velocity in kRotation, so read it per topic.
const Row kRelativity[] = {
    {u"  Initial Time", u"  To", u"  seconds", u"  s"},
    {u"  Speed of Light", u"  c", u"  meters/second", u"  m/s"},
    {u"  Dilated Time", u"  T'", u"  seconds", u"  s"},
    {u"  Velocity", u"  v", u"  meters/second", u"  m/s"},
    {u"  Initial Length", u"  Lo", u"  meters", u"  m"},
    {u"  Dilated Length", u"  L'", u"  meters", u"  m"},
    {u"  Initial Momentum", u"  P", u"  Kilogram-meters/seconds", u"  Kg-m/s"},
    {u"  Energy", u"  E", u"  Joules", u"  J"},
    {u"  Initial Frequency", u"  fo", u"  Hertz", u"  Hz"},
    {u"  Dilated Frequency", u"  f'", u"  Hertz", u"  Hz"},
    {u"  Perceived Velocity", u"  V''", u"  meters/second", u"  m/s"},
};
// ω appears on two rows, for the general and for the initial angular velocity, while ω' is the
// final one. Angles are in radians here, not the degrees used by other topics.
const Row kRotation[] = {
    {u"  Angular Velocity", u"  ω", u"  radians/second", u"  rads/s"},
    {u"  Initial Angular Velocity", u"  ω", u"  radians/second", u"  rads/s"},
    {u"  Final Angular Velocity", u"  ω'", u"  radians/second", u"  rads/s"},
    {u"  Angular Acceleration", u"  α", u" radians/second-squared", u"  rads/s²"},
    {u"  Change in Theta", u"  θ", u"  radians", u"  rads"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Moment of Inertia", u"  I", u"  Kilogram-meters squared", u"  Kg-m²"},
    {u"  Kinetic Energy", u"  K", u"  Joules", u"  J"},
    {u"  Torque", u"  τ", u"  Newton-meters", u"  N-m"},
    {u"  Power", u"  P", u"  Watts", u"  w"},
};
// k belongs to the sound wave here, in radians per meter, whereas it is the spring constant in
// kEnergy and Boltzmann's constant in kGases.
const Row kSound[] = {
    {u"  Pressure Amplitude", u"  Pm", u"  Pascals", u"  Pa"},
    {u"  Sound Wave", u"  k", u"  radians/meters", u"  rads/m"},
    {u"  Bulk Modulus", u"  B'", u"  Pascals", u"  Pa"},
    {u"  Density", u"  ρ", u" Kilograms/meter cubed", u"  kg-m³"},
    {u"  Intensity", u"  I", u"  Watts/meter squared", u"  W/m²"},
    {u"  Velocity", u"  V", u"  meters/second", u"  m/s"},
    {u"  Speed of Sound/Source", u"  Vs", u"  meters/second", u" m/s"},
    {u"  Shock Wave Angle", u"  A or θ", u"  Degrees", u"  º"},
    {u"  Speed of Listener", u"  VL", u"  meters/second", u"  m/s"},
    {u"  Frequency 1", u"  fa", u"  Hertz", u"  Hz"},
    {u"  Frequency 2", u"  fb", u"  Hertz", u"  Hz"},
    {u"  Frequency", u"  f", u"  Hertz", u"  Hz"},
};
// The suffixes c and h mean the cold and hot side for both heat Q and temperature T, while a lone
// c is Specific Heat. The engine temperatures are in Kelvin because Carnot efficiency is a ratio
// of absolute temperatures: 300 K against 400 K gives 1 - 0.75 = 0.25.
const Row kThermodynamics[] = {
    {u"  Mass", u"  M", u"  kilograms", u"  kg"},
    {u"  Latent Heat of Fusion", u"  Lf", u"  Joules/kilogram", u"  J/kg"},
    {u"  Latent Heat of Vaporization", u"  Lv", u"  Joules/Kilogram", u"  J/kg"},
    {u"  Specific Heat", u"  c", u" ", u"  "},
    {u"  Change in Temperature", u"  ∆T", u"  Kelvin", u"  K"},
    {u"  Heat", u"  Q", u"  Joules", u"  J"},
    {u"  Length", u"  L", u"  meters", u" m"},
    {u"  Expanded Length", u"  L'", u"  meters", u"  m"},
    {u"  Ideal Gas Constant", u"  R", u"  Kilogram/mole", u"  kg/mol"},
    {u"  Number of Molecules", u"  nv", u"  Diameter", u"  m"},
    {u"  Average Distance between Molecules", u"  λ", u"  meters", u"  m"},
    {u"  Heat Engine - Cold Chamber", u"  Qc", u"  Joules", u"  J"},
    {u"  Heat Engine - Hot Chamber", u"  Qh", u"  Joules", u"  J"},
    {u"  Energy", u"  E", u"  Joules", u"  J"},
    {u"  Carnot Engine - Hot Temp", u"  Th", u"  Kelvin", u"  K"},
    {u"  Carnot Engine - Cold Temp", u"  Tc", u"  Kelvin", u"  K"},
};
// Quantity has no unit because a vector's magnitude can be of any kind. The angle is written "A or
// Theta" here but "A or θ" in some other tables, so a text search needs both spellings.
const Row kVectors[] = {
    {u"  Quantity", u"  Q", u"  --", u"  --"},
    {u"  Angle", u"  A or Theta", u"  Degrees", u"  º"},
};
// T is listed as Time in seconds, and A is the amplitude here rather than an angle or an area as
// in other topics.
const Row kWaves[] = {
    {u"  Frequency", u"  f", u"  Hertz", u"  Hz"},
    {u"  Time", u"  T", u"  seconds", u"  s"},
    {u"  Spring Constant", u"  k", u"  Newton-meters", u"  N-m"},
    {u"  Mass", u"  M", u" kilograms", u"  kg"},
    {u"  Length", u"  L", u"  meters", u"  m"},
    {u"  Angular Velocity", u"  ω", u"  radians/second", u"  rads/s"},
    {u"  Amplitude", u"  A", u"  meters", u" m"},
    {u"  Angular Shift", u"  δ", u"  radians", u"  rads"},
    {u"  Wavelength", u"  λ", u"  meters", u"  m"},
    {u"  Velocity", u"  V", u"  meters/second", u"  m/s"},
    {u"  Wave Number", u"  WN or n", u"  --", u"  --"},
    {u"  Horizontal Position", u"  x", u"  meters", u"  m"},
    {u"  Vertical Position", u"  y", u"  meters", u"  m"},
};
// Work is given in newton-meters, equal to the joules used for energy elsewhere. With the angle
// between force and motion, 10 N over 5 m at 60 degrees gives 10 * 5 * 0.5 = 25 N-m.
const Row kWork[] = {
    {u"  Force", u"  F", u"  Newtons", u"  N"},
    {u"  Distance", u"  D", u"  meters", u"  m"},
    {u"  Angle", u"  A or θ", u"  Degrees", u"  º"},
    {u"  Work", u"  W", u" Newton-meters", u"  N-m"},
};

// The order is alphabetical and fixes every topic's index: Atomic is 0, Kinematics 10, Work 23.
// Inserting a topic shifts those after it, which matters to any code that keeps an index.
// kTopicCount has to change along with the list, since surplus entries fail to compile. Names
// carry no leading blanks, unlike the row cells.
const std::array<Topic, kTopicCount> kTopics = {{
    {u"Atomic", kAtomic},
    {u"Center of Mass", kCenterofMass},
    {u"Components", kComponents},
    {u"Dynamics", kDynamics},
    {u"Electric", kElectric},
    {u"Electricity", kElectricity},
    {u"Energy", kEnergy},
    {u"Fluid", kFluid},
    {u"Gases", kGases},
    {u"Gravitation", kGravitation},
    {u"Kinematics", kKinematics},
    {u"Magnetic", kMagnetic},
    {u"Modern", kModern},
    {u"Momentum", kMomentum},
    {u"Optics", kOptics},
    {u"Other", kOther},
    {u"Projectiles", kProjectiles},
    {u"Relativity", kRelativity},
    {u"Rotation", kRotation},
    {u"Sound", kSound},
    {u"Thermodynamics", kThermodynamics},
    {u"Vectors", kVectors},
    {u"Waves", kWaves},
    {u"Work", kWork},
}};

}  // namespace

// Returns a view of the static array without copying it, so the span stays usable until the
// program ends and the caller must not try to free it.
std::span<const Topic> topics() {
    return kTopics;
}

QStringList topicNames() {
    QStringList names;
    // Appending in array order keeps each list position equal to the index in topics(), so sorting
    // or filtering the returned list breaks that match. fromUtf16() gets no length and therefore
    // reads up to the terminating null of the name.
    for (const Topic& t : kTopics)
        names << QString::fromUtf16(t.name);
    return names;
}

// Finds the position by a linear scan that builds a temporary QString per entry tried, which is
// cheap for a list this short. The comparison is exact and case-sensitive: "Kinematics" gives 10
// but "kinematics" gives -1.
int topicIndex(const QString& name) {
    // The counter is an int to match the return type, hence the cast to size_t for indexing the
    // array.
    for (int i = 0; i < kTopicCount; ++i)
        if (name == QString::fromUtf16(kTopics[static_cast<size_t>(i)].name))
            return i;
    // Callers must test for -1 before indexing topics(), because converted to an unsigned index it
    // becomes a huge out-of-range value.
    return -1;
}

// The order must match the cell order in every Row initialiser, or titles end up over the wrong
// columns. The first row of kKinematics lines up as Velocity, V, meters/second, m/s.
QStringList headings() {
    return {QStringLiteral("Full Name"), QStringLiteral("Abbreviation"), QStringLiteral("Unit"),
            QStringLiteral("Unit Abbreviation")};
}

// Gives the same rows as the Kinematics topic without a lookup, so it does not depend on that
// topic's name or index. The span takes its length of seven from the array itself and follows
// along when rows are added.
std::span<const Row> openingRows() {
    return kKinematics;
}

}  // namespace abbreviations
