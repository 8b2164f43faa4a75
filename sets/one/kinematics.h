#pragma once
// Helpers of the kinematics page (sets::one::buildKinematicsPage is in sets/pages.h).

namespace sets::one {

// Auto-Input: the check box `CheckBox2` of the `preferences` window. Off when that
// window does not exist in this build.
bool autoInputOn();

}  // namespace sets::one
