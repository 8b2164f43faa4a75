#pragma once
// The help window's eighteen topics: the list rows, the page titles and the form of
// every page (header bar, texts, pictures, the sample formula group and the page
// buttons). Pages are named by their page panel value, 0 to 17.

#include <QString>

#include <vector>

#include "kit/forms.h"

namespace help {

constexpr int kTopics = 18;

struct Topic {
    QString row;    // the row of the topic list
    QString title;  // the page's header title
};
const Topic& topic(int value);
// The name of the page's header title control.
QString titleName(int value);

// The controls of page `value` on `PagePanel1`, in window coordinates.
std::vector<kit::Ctl> pageForm(int value);

// The text of the abbreviation list on the units page.
QString abbreviations();

// The text of the about window's text area.
QString aboutText();

}  // namespace help
