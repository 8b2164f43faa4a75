// Set Three's field lists and its Clear all Fields registration.

#include "sets/fieldlists.h"
#include "app/clearall.h"

namespace sets::three {
namespace {

// Page by page, with the hidden `powertext` after Relativity and the Line Spectra
// and Magnetic Moment groups before the Atomic page.
const char* const kEmptying =
    "snelle1 snelle2 snelle3 snelledisplay mirror1 mirror2 mirrordisplay ref1 ref2 ref3 ref4 "
    "ref5 index1 index2 indexdisplay critical1 critical2 criticaldisplay mag1 mag2 magdisplay "
    "pow1 powdisplay "
    "dilation3 dilation2 dilation1 dilationdisplay lorentz1 lorentz3 lorentz2 lorentzdisplay "
    "rmon1 rmon2 rmon3 rmondisplay relae1 relae3 relae2 relaedisplay morvane1 morvane2 morvane3 "
    "morvanedisplay lv1 lv2 lv3 lvdisplay rd1 rd2 rd3 rddisplay lt1 lt2 lt3 ltdisplay "
    "powertext "
    "magforce1 magforce2 magforce3 magforceangle magforce4 wireforce1 wireforce2 wireforce3 "
    "wireforce4 wireforce5 torque1 torque2 torque3 torque4 torque5 magdipole1 magdipole2 "
    "magdipole3 magdipole4 magdipole5 magradius1 magradius2 magradius3 magradius4 magradius5 "
    "magflux1 magflux2 magflux3 magflux4 "
    "photo1 photo2 photo3 photo4 scattering1 scattering2 scattering3 scattering4 scattering5 "
    "broglie1 broglie2 broglie3 broglie4 stefan1 stefan2 stefan3 stefan4 wien1 wien2 wien3 "
    "uncertain1 uncertain2 uncertain3 "
    "capacitance1 capacitance2 capacitance3 energystored1 energystored2 energystored3 voltage1 "
    "voltage2 turns1 turns2 rlc1 rlc2 rlc3 rlcdisplay rc1 rc2 rc3 rc4 rc5 energize1 energize2 "
    "energize3 energize4 energize5 "
    "current1 current2 current3 r11 r22 r33 r44 r55 r66 rtt wire1 wire2 wire3 wire4 field300 "
    "field301 field302 power2 power3 power4 power1 "
    "coulomb1 coulomb2 coulomb3 coulomb4 coulomb5 charged1 charged2 charged3 electric1 electric2 "
    "electric3 electric4 electric5 electricflux1 electricflux2 electricflux3 electricflux4 "
    "chargeforce1 chargeforce2 chargeforce3 "
    "spectra1 spectra2 spectra3 spectra4 magneticmoment1 magneticmoment2 magneticmoment3 "
    "aradius1 aradius2 aradius3 decay1 decay2 decay3 decay4 bohrradius1 bohrradius2 bohrradius3 "
    "bohrradius4 bohrvelocity1 bohrvelocity2 bohrvelocity3 bohrvelocity4 bohrenergy1 bohrenergy2 "
    "bohrenergy3 bohrenergy4 interatomic1 interatomic2 interatomic3 interatomic4";

// The edit methods: seven pages in page order, no Atomic field.
const char* const kEdit =
    "coulomb1 coulomb2 coulomb3 coulomb4 coulomb5 charged1 charged2 charged3 electric1 electric2 "
    "electric3 electric4 electric5 electricflux1 electricflux2 electricflux3 electricflux4 "
    "chargeforce1 chargeforce2 chargeforce3 "
    "dilation1 dilation2 dilation3 dilationdisplay lorentz1 lorentz2 lorentz3 lorentzdisplay "
    "rmon1 rmon2 rmon3 rmondisplay relae1 relae2 relae3 relaedisplay morvane1 morvane2 morvane3 "
    "morvanedisplay lv1 lv2 lv3 lvdisplay rd1 rd2 rd3 rddisplay lt1 lt2 lt3 ltdisplay "
    "magforce1 magforce2 magforce3 magforce4 magforceangle wireforce1 wireforce2 wireforce3 "
    "wireforce4 wireforce5 torque1 torque2 torque3 torque4 torque5 magdipole1 magdipole2 "
    "magdipole3 magdipole4 magdipole5 magradius1 magradius2 magradius3 magradius4 magradius5 "
    "magflux1 magflux2 magflux3 magflux4 "
    "photo1 photo2 photo3 photo4 scattering1 scattering2 scattering3 scattering4 broglie1 "
    "broglie2 broglie3 broglie4 stefan1 stefan2 stefan3 stefan4 wien1 wien2 wien3 uncertain1 "
    "uncertain2 uncertain3 "
    "snelle1 snelle2 snelle3 snelledisplay mirror1 mirror2 mirrordisplay ref1 ref2 ref3 ref4 "
    "ref5 index1 index2 indexdisplay critical1 critical2 criticaldisplay mag1 mag2 magdisplay "
    "pow1 powdisplay "
    "capacitance1 capacitance2 capacitance3 energystored1 energystored2 energystored3 voltage1 "
    "voltage2 turns1 turns2 rlc1 rlc2 rlc3 rlcdisplay rc1 rc2 rc3 rc4 rc5 energize1 energize2 "
    "energize3 energize4 energize5 "
    "current1 current2 current3 r11 r22 r33 r44 r55 r66 rtt wire1 wire2 wire3 wire4 field300 "
    "field301 field302 power1 power2 power3 power4";

// Builds the set's lists from the two name strings and the constants' texts. A new field has to be
// added to each list it belongs to: kEmptying to be emptied, kEdit for the edit commands, and
// restores if it holds a constant.
FieldLists make() {
    FieldLists l;
    // The names reach nameList as one long string, because adjacent literals are joined with
    // nothing between them. The space at the end of each piece is therefore needed: without it,
    // "ref4" and "ref5" at a line break would become the single name "ref4ref5".
    l.emptying = nameList(kEmptying);
    // Kept as text, since the restores put form text back and not a computed number. Eight fields
    // below share this one string.
    const QString c = QStringLiteral("3e8");
    // bohrradius3 is created in extras.cpp with this same text, so a change here needs the same
    // change there, or the field would differ before and after a clear.
    const QString e = QStringLiteral("1.6022e-19");
    // Each constants field gets its form text back; both Planck's constant fields
    // hold h (a wrong constant here would silently spoil every later result).
    const QString h = QStringLiteral("6.625e-34");
    // Pairs of field name and text. Each field named here is also in kEmptying, so the texts have
    // to go in after the emptying; the other way round, the constants would be wiped again.
    l.restores = {
        {QStringLiteral("coulomb4"), QStringLiteral("8.98e9")},
        {QStringLiteral("dilation1"), c},
        {QStringLiteral("lorentz2"), c},
        {QStringLiteral("rmon3"), c},
        {QStringLiteral("relae2"), c},
        {QStringLiteral("morvane3"), c},
        {QStringLiteral("lv3"), c},
        {QStringLiteral("rd3"), c},
        {QStringLiteral("photo3"), QStringLiteral("4.14e-15")},
        {QStringLiteral("scattering3"), QStringLiteral("9.1093e-31")},
        {QStringLiteral("scattering4"), h},
        {QStringLiteral("broglie3"), h},
        {QStringLiteral("stefan1"), QStringLiteral("5.67e-8")},
        {QStringLiteral("wien1"), QStringLiteral("0.002898")},
        {QStringLiteral("index2"), c},
        {QStringLiteral("aradius1"), QStringLiteral("1.2e-15")},
        {QStringLiteral("bohrradius3"), e},
        {QStringLiteral("bohrenergy3"), e},
    };
    // One list serves all four edit commands, so a change to kEdit reaches cut, copy, paste and
    // clear alike. To give one command a different set of fields, assign it a list of its own.
    l.edit.cut = nameList(kEdit);
    l.edit.copy = l.edit.cut;
    l.edit.paste = l.edit.cut;
    l.edit.clear = l.edit.cut;
    return l;
}

// The variable exists for the side effect of its initializer: the lambda runs once, while this
// source's static objects are initialized, and so registers the clearer without a call from
// elsewhere.
const bool kRegistered = [] {
    // The inner lambda captures nothing and gets its window as a parameter, so one registration
    // can serve whichever window is passed in.
    app::setFieldClearer(QStringLiteral("mainwindow3"), [](kit::Window* w) {
        // fieldLists() is called when a clear is asked for and not at registration, so registering
        // does not build the lists.
        app::clearFields(w, fieldLists().emptying, fieldLists().restores);
    });
    return true;
}();

}  // namespace

// The lists are built on the first call and kept until the program ends, so callers may hold on to
// the reference. They share the one const object, and C++ runs the initialization of a local
// static once even when several threads arrive together.
const FieldLists& fieldLists() {
    static const FieldLists lists = make();
    return lists;
}

}  // namespace sets::three
