#pragma once
// The "Report Maker" window: one styled text area that fills the window, and a
// toolbar that opens a text file into it, saves its text as plain UTF-8 text and
// prints it page by page. Set One's vectors report writes into it.

#include <QTimer>

#include "kit/window.h"

class QPrinter;
class QTextEdit;

namespace tools {

class ReportMakerWindow : public kit::Window {
    Q_OBJECT
  public:
    ReportMakerWindow();

    void enableMenuItems() override;

    // Toolbar actions: Open (ToolbarItem1), Save (ToolbarItem3), Printing (ToolbarItem2).
    void openText();
    // True when the text was written.
    bool saveText();
    void printText();
    // Prints the text on a printer already set up (range, copies); false when nothing
    // was printed.
    bool printOn(QPrinter& printer);

    // Files above this size are not opened.
    static constexpr qint64 kLargestFile = 8 * 1024 * 1024;
    // A text holding a run of more characters than this without a blank wraps
    // anywhere: wrapping such a run at word boundaries takes time that grows with the
    // square of its length.
    static constexpr int kLongestRun = 1000;

  protected:
    // A text changed since it was opened, saved or written by the vectors report is
    // not dropped without asking.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTextEdit* edit() const;
    // Asks whether to save changed text before it goes; true when it may go.
    bool changesMayGo(const QString& question);
    // Keeps the wrap mode to the rule above as text comes and goes (typing, pasting,
    // Open, the vectors report), and lets a very long paragraph keep its layout, before
    // the changed text is laid out.
    void textChanged(int from, int removed, int added);
    void recheckWrap();
    void expectText(QStringView incoming);

    // Set while a print runs: the event loop turns between pages, so a second print
    // and closing the window wait for it.
    bool printing_ = false;
    bool closeAfterPrinting_ = false;
    QTimer wrapCheck_;
};

}  // namespace tools
