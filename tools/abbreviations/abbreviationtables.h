#pragma once
// The abbreviation tables: for each of the 24 topics, its quantities with their
// full names, abbreviations, units and unit abbreviations. Cell texts are kept as
// the list shows them, with their leading blanks (two as a rule, a few with one).

#include <QString>
#include <QStringList>

#include <array>
#include <span>

namespace abbreviations {

struct Row {
    const char16_t* cells[4];
};

struct Topic {
    const char16_t* name;
    std::span<const Row> rows;
};

constexpr int kTopicCount = 24;
constexpr int kLastTopic = kTopicCount - 1;

// The topics in the pop-up's order; a topic's index is its row there.
std::span<const Topic> topics();
QStringList topicNames();
// The index of the topic whose name equals the text, -1 when none does.
int topicIndex(const QString& name);

// The four column headings.
QStringList headings();
// The rows the list holds before any topic is chosen (the same as "Kinematics").
std::span<const Row> openingRows();

}  // namespace abbreviations
