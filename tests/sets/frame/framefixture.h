#pragma once
// Helpers for the set window tests: stand-ins for windows that are built
// elsewhere (used only while no real class of that name is registered), the
// preferences check boxes, and a quiet network.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>

#include "kit/forms.h"
#include "kit/media.h"
#include "kit/settings.h"
#include "kit/window.h"

#include <functional>

#include "kit/canvas.h"
#include "kit/media.h"
#include "sets/frame/setwindow.h"

namespace framefixture {

// A plain window of the class, unless the real one is registered.
inline void standIn(const QString& className) {
    if (kit::isRegistered(className))
        return;
    kit::registerWindow(className, [className] {
        auto* w = new kit::Window(className, false);
        w->setFormSize(200, 100);
        return w;
    });
}

// The preferences window: the real one when it is registered, else a stand-in
// with its option check boxes and its Close button (which counts its presses).
inline void ensurePreferences() {
    if (kit::isRegistered(QStringLiteral("preferences")))
        return;
    kit::registerWindow(QStringLiteral("preferences"), [] {
        auto* w = new kit::Window(QStringLiteral("preferences"), false);
        w->setFormVisible(false);
        w->setFormSize(500, 328);
        kit::build(w->content(),
                   {
                       kit::check(QStringLiteral("CheckBox1"), 10, 10, 200, 20).checked(),
                       kit::check(QStringLiteral("CheckBox2"), 10, 40, 200, 20),
                       kit::check(QStringLiteral("allowsounds"), 10, 70, 200, 20),
                       kit::button(QStringLiteral("PushButton1"), 391, 293, 69, 20,
                                   QStringLiteral("Close")),
                   });
        kit::onAction(w, QStringLiteral("PushButton1"), [w] {
            w->setProperty("closePresses", w->property("closePresses").toInt() + 1);
            w->hide();
        });
        return w;
    });
}

inline void setPreference(const QString& box, bool on) {
    kit::Window* p = kit::window(QStringLiteral("preferences"));
    kit::find<QAbstractButton>(p, box)->setChecked(on);
}

inline bool preference(const QString& box) {
    kit::Window* p = kit::window(QStringLiteral("preferences"));
    return kit::find<QAbstractButton>(p, box)->isChecked();
}

// No test reaches the real version server: the check is off, and were it on,
// it would knock at a closed loopback port.
inline void quietNetwork() {
    kit::overrideSetting(QStringLiteral("address/versionserver"),
                         QStringLiteral("http://127.0.0.1:9"));
    setPreference(QStringLiteral("CheckBox1"), false);
}

inline void closeAll() {
    kit::closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    kit::resetSoundRequests();
}

// A press on a sidebar button of a freshly made set window (second: the second
// set shown), with sounds off and on: the clicks heard and the window it opens
// (none: no new window). `check` runs after each press for a set's own checks.
template <class Make>
void checkSidebarPress(Make make, bool second, const QString& button, const QString& opens,
                       int clicks, const std::function<void(sets::SetWindow*)>& check = {}) {
    for (bool sounds : {false, true}) {
        closeAll();
        setPreference(QStringLiteral("allowsounds"), sounds);
        sets::SetWindow* w = make();
        if (second)
            w->toggleSidebar();
        const auto before = kit::existingWindows().size();
        QVERIFY(!kit::find<kit::Canvas>(w, button)->mouseDown(QPoint(5, 5)));
        QCOMPARE(kit::soundRequests(QStringLiteral("click")), sounds ? clicks : 0);
        if (opens.isEmpty()) {
            QCOMPARE(kit::existingWindows().size(), before);
        } else {
            QVERIFY(kit::existing(opens));
            QVERIFY(kit::existing(opens)->isVisible());
        }
        if (check)
            check(w);
    }
}

}  // namespace framefixture
