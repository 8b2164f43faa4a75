#pragma once
// Synthetic formula pages for the start-up benchmarks: groups of the real pages'
// shape (box, three solve-for buttons, three inputs, a result, labels, "Calculate",
// "?", 14 controls each) on the free pages of every set window, registered to be
// built on first use as the real pages are.

#include <QString>

#include <vector>

#include "kit/forms.h"
#include "sets/formpage.h"
#include "sets/frame/setwindow.h"

namespace bench {

inline std::vector<kit::Ctl> syntheticPage(int value, int groups, const QString& prefix) {
    const sets::FormPage page(value);
    std::vector<kit::Ctl> table;
    for (int g = 0; g < groups; ++g) {
        const int x = 116 + (g % 4) * 210, y = 51 + (g / 4 % 2) * 205;
        const QString n = prefix + QString::number(g) + QLatin1Char('_');
        const QString box = n + QStringLiteral("box");
        table.push_back(page.box(box, x, y, 200, 192, QStringLiteral("Synthetic Group")));
        for (int r = 0; r < 3; ++r) {
            table.push_back(page.solveFor(n + QStringLiteral("solve%1").arg(r), x + 10,
                                          y + 33 + 29 * r, 56, 20, QStringLiteral("Vi:"),
                                          QStringLiteral("Initial Velocity"), box));
            table.push_back(page.input(n + QStringLiteral("in%1").arg(r), x + 77, y + 31 + 29 * r));
            table.push_back(page.label(n + QStringLiteral("unit%1").arg(r), x + 164,
                                       y + 34 + 29 * r, 29, 20, QStringLiteral("m/s")));
        }
        table.push_back(page.label(n + QStringLiteral("caption"), x + 10, y + 121, 60, 20,
                                   QStringLiteral("Distance:")));
        table.push_back(page.result(n + QStringLiteral("result"), x + 77, y + 119));
        table.push_back(page.calculate(n + QStringLiteral("calc"), x + 75, y + 156));
        table.push_back(page.show(n + QStringLiteral("show"), x + 161, y + 156));
    }
    return table;
}

// Registers pages totalling about `controls` controls over the three set windows.
inline void addSyntheticPages(int controls) {
    constexpr int kPerGroup = 14;
    constexpr int kGroupsPerPage = 8;
    const int pages = (controls / kPerGroup + kGroupsPerPage - 1) / kGroupsPerPage;
    sets::setExtraPages([pages](sets::SetWindow& w) {
        // A third on each window, on pages 1 to 6: none of them is a page a set
        // window opens on (synthetic names never clash with the real ones).
        for (int p = 0; p < (pages + 2) / 3; ++p) {
            const int value = 1 + p % 6;
            const QString prefix = QStringLiteral("synthetic%1_").arg(p);
            auto form = [value, prefix] { return syntheticPage(value, kGroupsPerPage, prefix); };
            kit::deferPage(&w, QStringLiteral("PagePanel1"), value, form, [&w, form] {
                const std::vector<kit::Ctl> table = form();
                kit::build(w.content(), std::span<const kit::Ctl>(table.data(), table.size()));
            });
        }
    });
}

}  // namespace bench
