// One paint of a text field: a plain QLineEdit against kit::Field of the same size,
// font and text, for a text that fits and for texts cut with the cue (a short value,
// 300 and 3,000 digits, and 3,000 digits read to their end). Prints the median time
// per paint of each and their ratio; run it offscreen:
//   QT_QPA_PLATFORM=offscreen build/bench/kelvara-bench-fieldpaint [paints]

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "kit/longtext.h"

namespace {

struct Case {
    const char* name;
    QString text;
    bool toEnd;  // the user went to the text's end, then left the field
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Each field painted into an image as the window system would ask for it, in turn,
// so that both see the same machine; the medians of their times in microseconds.
std::pair<double, double> medians(QLineEdit* plain, QLineEdit* field, int paints) {
    QImage image(plain->size() * plain->devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(plain->devicePixelRatio());
    std::vector<double> a, b;
    QElapsedTimer t;
    for (int i = 0; i < paints + 5; ++i) {
        auto time = [&](QLineEdit* e) {
            t.start();
            e->render(&image);
            return t.nsecsElapsed() / 1e3;
        };
        // Which one goes first alternates.
        const double pa = i % 2 ? time(plain) : 0;
        const double pb = time(field);
        const double pa2 = i % 2 ? 0 : time(plain);
        if (i >= 5) {  // the first paints warm the caches
            a.push_back(pa + pa2);
            b.push_back(pb);
        }
    }
    return {median(a), median(b)};
}

}  // namespace

int main(int argc, char** argv) {
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    const int paints = argc > 1 ? std::max(1, QString::fromLatin1(argv[1]).toInt()) : 1001;

    QString digits300, digits3000;
    for (int i = 0; i < 3000; ++i)
        (i < 300 ? digits300 : digits3000) += QChar(u'0' + (i * 7 + 3) % 10);
    digits3000.prepend(digits300);
    const Case cases[] = {
        {"fitting value", QStringLiteral("9.80665"), false},
        {"short cut value", QStringLiteral("2655239600000000000000000000000000.0"), false},
        {"300 digits", digits300, false},
        {"3,000 digits", digits3000, false},
        {"3,000 digits, at the end", digits3000, true},
    };

    QWidget window;
    window.resize(300, 100);
    auto* plain = new QLineEdit(&window);
    auto* field = new kit::Field(QString(), &window);
    plain->setGeometry(10, 10, 120, 22);
    field->setGeometry(10, 50, 120, 22);
    // Neither takes the focus: a focused field draws its cursor.
    plain->setFocusPolicy(Qt::NoFocus);
    field->setFocusPolicy(Qt::NoFocus);
    window.show();
    QApplication::processEvents();

    std::printf("%-26s %10s %10s %7s\n", "text", "plain_us", "field_us", "ratio");
    for (const Case& c : cases) {
        plain->setText(c.text);
        kit::writeField(field, c.text);
        plain->setCursorPosition(0);
        if (c.toEnd)
            for (QLineEdit* e : {plain, static_cast<QLineEdit*>(field)}) {
                QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
                QApplication::sendEvent(e, &end);
            }
        QApplication::processEvents();
        const auto [p, f] = medians(plain, field, paints);
        std::printf("%-26s %10.1f %10.1f %7.2f\n", c.name, p, f, f / p);
    }
    return 0;
}
