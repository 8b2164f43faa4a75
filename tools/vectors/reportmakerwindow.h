#pragma once
// The "Report Maker" window: one styled text area that fills the window, and a
// toolbar that opens a text file into it, saves its text as plain UTF-8 text and
// prints it page by page. Set One's vectors report writes into it.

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

  protected:
    // A text changed since it was opened, saved or written by the vectors report is
    // not dropped without asking.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QTextEdit* edit() const;
};

}  // namespace tools
