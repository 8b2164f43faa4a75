// Set One's field lists and its Clear all Fields registration.

#include "sets/fieldlists.h"
#include "app/clearall.h"

namespace sets::one {
namespace {

// The pages come in stretches, not page by page; the Vectors page's order decides
// what its change handlers leave behind (reference angle first, components last).
const char* const kEmptying =
    // Kinematics
    "Field5 Field6 Field7 static2 field30 field31 field32 static7 field10 field11 field12 "
    "static3 field15 field16 field17 static4 field20 field21 static5 field25 field26 field27 "
    "static6 circular1 circular2 circulardisplay circulurfield "
    // Vectors: the reference angle
    "initialrefangle "
    // Work
    "field120 field121 static20 field125 field126 field127 static21 field130 field131 field132 "
    "static22 "
    // Energy
    "field150 field151 static26 elastic1 elastic2 elasticdisplay field155 field156 field157 "
    "static27 mainpower1 mainpower2 mainpowerdisplay ef1 ef2 efdisplay ep1 ep2 epdisplay me1 me2 "
    "me3 medisplay et1 et2 etdisplay "
    // Momentum
    "mon1 mon2 mondisplay non1 non2 nondisplay change1 change2 change3 change4 "
    // Gravitation
    "field75 field76 field77 static12 field81 field82 field83 static13 field86 field87 field88 "
    "static14 field90 field91 field92 static15 field140 field141 field142 field143 static25 pe1 "
    "pe3 pe2 pe4 pedisplay "
    // Momentum: collisions
    "ec1 ec2 ec3 ecdisplay iec1 iec2 iec3 iec4 iecdisplay "
    // Vectors: rows by magnitude and angle, then the totals
    "mmagnitude1 aangle1 mmagnitude2 aangle2 mmagnitude3 aangle3 mmagnitude4 aangle4 "
    "mmagnitude5 aangle5 mmagnitude6 aangle6 mmagnitude7 aangle7 mmagnitude8 aangle8 "
    "horizontalmagnitude verticalmagnitude angle bigangle mainmagnitude "
    // Dynamics
    "newton2 newton3 newton1 law1 law3 law2 law4 friction1 friction2 friction3 normal1 normal2 "
    "normal3 normal4 "
    // Projectiles
    "com1 com2 comdisplay1 comdisplay2 findingtime1 findingtime2 findingtime3 findingtime4 "
    "findingtimedisplay vm1 vm2 vm3 vm4 vmdisplay hm1 hm2 hm3 hmdisplay velocity1 velocity2 "
    "velocitydisplay shoot2 shoot1 shootdisplay range1 range2 range3 rangedisplay zeit1 zeit2 "
    "zeit3 zeitdisplay "
    // The update notice
    "EditFieldversiondes "
    // Vectors: components
    "xcomponent1 xcomponent2 xcomponent3 xcomponent4 xcomponent5 xcomponent6 xcomponent7 "
    "xcomponent8 ycomponent1 ycomponent2 ycomponent3 ycomponent4 ycomponent5 ycomponent6 "
    "ycomponent7 ycomponent8 "
    // Work - KE Theorem
    "KE1 KE2 KE3";

// The edit methods' fields, the kinematics run without its hidden last field.
const char* const kKinematics =
    "Field5 Field6 Field7 static2 field30 field31 field32 static7 field10 field11 field12 "
    "static3 field15 field16 field17 static4 field20 field21 static5 field25 field26 field27 "
    "static6 circular1 circular2 circulardisplay";
// The middle stretch of the edit lists, from Projectiles through Gravitation. Its order is its
// own: "shoot2" leads, and "field121 static20" comes before "field120", unlike in kEmptying. The
// adjacent literals join into one string, so every line but the last needs its closing space;
// without it "newton2" and "newton3" would fuse into one name.
const char* const kProjectilesToGravitation =
    "shoot2 shoot1 shootdisplay com1 com2 comdisplay2 findingtime1 findingtime2 findingtime3 "
    "findingtime4 findingtimedisplay vm1 vm2 vm3 vm4 vmdisplay hm1 hm2 hm3 hmdisplay velocity1 "
    "velocity2 velocitydisplay range1 range2 range3 rangedisplay zeit1 zeit2 zeit3 zeitdisplay "
    "normal1 normal2 normal3 normal4 friction1 friction2 friction3 law1 law3 law2 law4 newton2 "
    "newton3 newton1 "
    "field121 static20 field120 field125 field126 field127 static21 field130 field131 field132 "
    "static22 "
    "field150 field151 static26 elastic1 elastic2 elasticdisplay field155 field156 field157 "
    "static27 mainpower1 mainpower2 mainpowerdisplay ef1 ef2 efdisplay ep1 ep2 epdisplay me1 me2 "
    "me3 medisplay et1 et2 etdisplay "
    "mon1 mon2 mondisplay non1 non2 nondisplay change1 change2 change3 change4 "
    "field75 field76 field77 static12 field81 field82 field83 static13 field86 field87 field88 "
    "static14 field90 field91 field92 static15 field140 field141 field142 field143 static25 pe1 "
    "pe3 pe2 pe4 pedisplay";
// The closing stretch. Magnitudes all come before angles, where kEmptying pairs them row by row,
// and "iecdisplay" precedes "iec4". The component fields are not listed, and "initialrefangle" is
// added for paste alone.
const char* const kCollisionsAndVectors =
    "ec1 ec2 ec3 ecdisplay iec1 iec2 iec3 iecdisplay iec4 "
    "mmagnitude1 mmagnitude2 mmagnitude3 mmagnitude4 mmagnitude5 mmagnitude6 mmagnitude7 "
    "mmagnitude8 aangle1 aangle2 aangle3 aangle4 aangle5 aangle6 aangle7 aangle8 "
    "horizontalmagnitude verticalmagnitude angle bigangle mainmagnitude";

// Assembles the emptying list, the constants to write back and the four edit lists from the
// strings above.
FieldLists make() {
    FieldLists l;
    l.emptying = nameList(kEmptying);
    // Shared by the six fields that hold gravity, so one edit here changes them all.
    const QString g = QStringLiteral("9.8");
    const QString big = QStringLiteral("6.67e-11");
    // Each name here also stands in kEmptying, so its text has to be put back after the emptying
    // or the constant would stay blank. The texts for "field156" and "ep1" must agree with the
    // presets in sets/one/energy.cpp.
    l.restores = {
        {QStringLiteral("findingtime4"), g},
        {QStringLiteral("vm2"), g},
        {QStringLiteral("range2"), g},
        {QStringLiteral("zeit3"), g},
        {QStringLiteral("normal2"), g},
        {QStringLiteral("field156"), g},
        {QStringLiteral("ep1"), QStringLiteral("6.625e-34")},
        {QStringLiteral("field77"), big},
        {QStringLiteral("field83"), big},
        {QStringLiteral("field88"), big},
        {QStringLiteral("field92"), big},
        {QStringLiteral("field141"), big},
        {QStringLiteral("pe4"), big},
    };
    const QStringList kinematics = nameList(kKinematics);
    const QStringList middle = nameList(kProjectilesToGravitation);
    const QStringList last = nameList(kCollisionsAndVectors);
    const QString field2 = QStringLiteral("EditField2");
    const QString page = QStringLiteral("fbdtype");
    // The two single names sit between the stretches: "EditField2" after kinematics and "fbdtype"
    // after the middle one. They are kept out of the strings because the clear list below leaves
    // them out.
    l.edit.cut = kinematics + QStringList{field2} + middle + QStringList{page} + last;
    // Copy covers exactly the fields of cut; QStringList shares its data until one side changes,
    // so this costs little.
    l.edit.copy = l.edit.cut;
    // Paste is the cut list with "initialrefangle" added right after "EditField2".
    l.edit.paste = kinematics + QStringList{field2, QStringLiteral("initialrefangle")} + middle +
                   QStringList{page} + last;
    // Clear takes the three stretches alone, without "EditField2", "fbdtype" or "initialrefangle".
    l.edit.clear = kinematics + middle + last;
    return l;
}

// The lambda is called on the spot, so the registration runs during static initialization; the
// bool exists only to trigger it.
const bool kRegistered = [] {
    app::setFieldClearer(QStringLiteral("mainwindow1"), [](kit::Window* w) {
        // The lists are fetched when the clearer runs and not at registration, so make() does not
        // run during static initialization on its account. Both calls return the same object.
        app::clearFields(w, fieldLists().emptying, fieldLists().restores);
    });
    return true;
}();

}  // namespace

// The local static is built on the first call, once even with several threads, and the reference
// stays valid until the program's statics are destroyed.
const FieldLists& fieldLists() {
    static const FieldLists lists = make();
    return lists;
}

}  // namespace sets::one
