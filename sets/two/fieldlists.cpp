// Set Two's field lists and its Clear all Fields registration.

#include "sets/fieldlists.h"
#include "app/clearall.h"

namespace sets::two {
namespace {

// Tools first (emptying `temperature` runs the converter), then the other pages;
// the Determinants' B column stands among the Waves fields.
const char* const kEmptying =
    "error1 error2 errordisplay efficiency1 efficiency2 efficiencydisplay quadratica quadraticb "
    "quadraticc quadresult1 quadresult2 a1 c1 x1 a2 c2 x2 a3 c3 x3 a b c determine temperature "
    "finomega1 finomega2 finomegadisplay ompen1 ompen2 ompen3 ompendisplay pva1 pva2 pva3 pva4 "
    "bb1 bb2 bb3 pvadisplay vwave1 vwave2 vwavedisplay totalenergy1 totalenergy2 "
    "totalenergydisplay wavenumber1 wavenumberdisplay function1 function2 function3 function4 "
    "function5 function6 "
    "pamp1 pamp2 pamp3 pamp4 decibel1 decibel2 decibel3 intensity1 intensity2 intensity3 "
    "intensity4 shock1 shock2 shock3 doppler1 doppler2 doppler3 doppler4 doppler5 beat1 beat2 "
    "beat3 "
    "m1mass l1 m2mass l2 m3mass l3 m4mass l4 m5mass l5 m6mass l6 m7mass l7 m8mass l8 "
    "centerofmass "
    "gas1 gas2 gas3 gas4 gasdisplay piv1 piv2 piv3 piv4 piv5 ideal1 ideal2 ideal3 ideal4 ideal5 "
    "ideal6 boyle1 boyle2 boyle3 boyledisplay charles1 charles2 charles3 charles4 "
    "density1 density2 density3 simplepressure1 simplepressure2 simplepressure3 pressure1 "
    "pressure2 pressure3 pressure4 pressure5 rate1 rate2 rate3 rate4 bernoulli1 bernoulli2 "
    "bernoulli3 bernoulli4 bernoulli5 bernoulli6 bernoulli7 bernoulli8 flow1 flow2 flow3 "
    "latent1 latent2 latent3 heat1 heat2 heat3 heatdisplay expand1 expand2 expand3 expanddisplay "
    "vrms1 vrms2 vrms3 vrms4 path1 path2 path3 heatengine1 heatengine2 heatengine3 carnot1 "
    "carnot2 carnot3 carnot4 "
    "Field5 Field6 Field7 static2 field30 field31 field32 static7 field10 field11 field12 static3 "
    "field15 field16 field17 static4 field20 field21 static5 field25 field26 field27 static6 "
    "rotateenergy1 rotateenergy2 rotateenergy3 rotatepower1 rotatepower2 rotatepower3";

// The edit methods: every page but Rotation, in page order.
const char* const kEdit =
    "finomega1 finomega2 finomegadisplay ompen1 ompen2 ompen3 ompendisplay pva1 pva2 pva3 pva4 "
    "pvadisplay vwave1 vwave2 vwavedisplay totalenergy1 totalenergy2 totalenergydisplay "
    "wavenumber1 wavenumberdisplay function1 function2 function3 function4 function5 function6 "
    "pamp1 pamp2 pamp3 pamp4 decibel1 decibel2 decibel3 intensity1 intensity2 intensity3 "
    "intensity4 shock1 shock2 shock3 doppler1 doppler2 doppler3 doppler4 doppler5 beat1 beat2 "
    "beat3 "
    "m1mass m2mass m3mass m4mass m5mass m6mass m7mass m8mass centerofmass l1 l2 l3 l4 l5 l6 l7 "
    "l8 "
    "gas1 gas2 gas3 gas4 gasdisplay piv1 piv2 piv3 piv4 piv5 ideal1 ideal2 ideal3 ideal4 ideal5 "
    "ideal6 boyle1 boyle2 boyle3 boyledisplay charles1 charles2 charles3 charles4 "
    "density1 density2 density3 simplepressure1 simplepressure2 simplepressure3 pressure1 "
    "pressure2 pressure3 pressure4 pressure5 rate1 rate2 rate3 rate4 bernoulli1 bernoulli2 "
    "bernoulli3 bernoulli4 bernoulli5 bernoulli6 bernoulli7 bernoulli8 flow1 flow2 flow3 "
    "latent1 latent2 latent3 heat1 heat2 heat3 heatdisplay expand1 expand2 expand3 expanddisplay "
    "vrms1 vrms2 vrms3 vrms4 path1 path2 path3 heatengine1 heatengine2 heatengine3 carnot1 "
    "carnot2 carnot3 "
    "error1 error2 errordisplay efficiency1 efficiency2 efficiencydisplay quadratica quadraticb "
    "quadraticc quadresult1 quadresult2 temperature a1 a2 a3 bb1 bb2 bb3 c1 c2 c3 x1 x2 x3 a b";

// Builds the whole set of lists in one go and returns it by value; fieldLists() calls it a single
// time. The name strings above are adjacent literals that the language joins without adding
// anything, so each piece must end in a space, or the last name of one piece and the first of the
// next would fuse into a name that matches no field.
FieldLists make() {
    FieldLists l;
    l.emptying = nameList(kEmptying);
    const QString g = QStringLiteral("9.8");
    // Pairs of field name and text for the fields that hold a standing value. All five names are
    // in kEmptying as well. The 9.8 of pressure3 and bernoulli3 repeats the starting text that
    // constant() gives them in fluid.cpp, so a change to one belongs in the other too.
    l.restores = {
        {QStringLiteral("shock1"), QStringLiteral("320")},
        {QStringLiteral("doppler1"), QStringLiteral("320")},
        {QStringLiteral("piv2"), QStringLiteral(".08206")},
        {QStringLiteral("pressure3"), g},
        {QStringLiteral("bernoulli3"), g},
    };
    // The cut list has to be filled first, because the three other edit lists are derived from it.
    l.edit.cut = nameList(kEdit);
    l.edit.copy = l.edit.cut;
    l.edit.paste = l.edit.cut;
    // Clear covers one field more than Cut, Copy and Paste: c, which kEdit leaves out after a and
    // b. The + makes a new list, so cut keeps its own contents.
    l.edit.clear = l.edit.cut + QStringList{QStringLiteral("c")};
    return l;
}

// The variable exists for the side effect of its initializer, which registers the clearer for
// mainwindow2 during static initialization.
const bool kRegistered = [] {
    // The inner lambda captures nothing and asks for the lists only when a clear is requested, so
    // registering does not build them.
    app::setFieldClearer(QStringLiteral("mainwindow2"), [](kit::Window* w) {
        app::clearFields(w, fieldLists().emptying, fieldLists().restores);
    });
    return true;
}();

}  // namespace

// The function-local static is built on the first call, and the language guards that against
// concurrent first calls. Later calls return the same object, so a reference to it stays valid
// while the program runs.
const FieldLists& fieldLists() {
    static const FieldLists lists = make();
    return lists;
}

}  // namespace sets::two
