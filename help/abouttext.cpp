/*
 * Builds one long plain text by appending literals to a local string and returns it by value. It
 * takes no input and keeps nothing between calls, so each call builds the text anew. The order of
 * the appends is the order the reader sees, and no separators are added: every line break, blank
 * line and bullet is written out in the literals, so an edit has to bring its own.
 */
#include "help/helppages.h"

namespace help {

// The about window's text: the version history (newest first), the credits, a
// short legal notice, and, far below them, four quotations.
QString aboutText() {
    QString t;
    // The title is set off by a blank line, the same way the version entries below are set off
    // from each other.
    t += QStringLiteral("Kelvara: version history\n");
    t += QStringLiteral("\n");
    // An entry is a heading with number and date, its bullet lines, then a blank line. A new
    // version goes in above this one, since nothing sorts the entries: their place here alone
    // keeps the newest first.
    t += QStringLiteral("Version 7.0 (March 3, 2008)\n");
    // The bullet is not an ASCII character, and QStringLiteral has the compiler turn it into
    // UTF-16. The file therefore has to stay in the encoding the compiler expects, or the bullets
    // come out as other characters.
    t += QStringLiteral(
        "• New: Tachora, relativistic effects with an explanation of its equations\n");
    t +=
        QStringLiteral("• New: Lab Report with percent error, efficiency and standard deviation\n");
    t += QStringLiteral(
        "• The help window was rewritten with eighteen topics and a working sample formula\n");
    t += QStringLiteral(
        "• Results can be rounded to thousandths, hundredths, tenths or not at all\n");
    // Belongs to the entry above it. When an entry is moved or removed, its blank line goes along,
    // or two entries run together or stand two lines apart.
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 6.6 (November 12, 2007)\n");
    t += QStringLiteral("• New: the orbit viewer shows the speed along the orbit\n");
    t += QStringLiteral("• Corrected the period of a physical pendulum\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 6.5 (August 20, 2007)\n");
    t += QStringLiteral("• New: Orbits, with sliders for the a and b axes\n");
    t += QStringLiteral("• The unit converter gained pressure and energy columns\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 6.2 (May 2, 2007)\n");
    t += QStringLiteral("• Faster start-up\n");
    t += QStringLiteral("• Corrected the sign of the angle in the vector sum\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 6.1 (February 14, 2007)\n");
    t += QStringLiteral("• New: the resistor color code calculator\n");
    t += QStringLiteral("• The circuit analyser accepts three loops\n");
    t += QStringLiteral("\n");
    // Three-part numbers are entries of their own and stand above the version they follow: 6.0.2,
    // then 6.0.1, then 6.0.
    t += QStringLiteral("Version 6.0.2 (December 18, 2006)\n");
    t += QStringLiteral("• Corrected a crash when a field held only a point\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 6.0.1 (November 30, 2006)\n");
    t += QStringLiteral("• Corrected the rounding of negative results\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 6.0 (November 1, 2006)\n");
    t += QStringLiteral("• New: Set Three with electricity, magnetism and optics\n");
    t += QStringLiteral("• New: the oscillation grapher with damping\n");
    t += QStringLiteral("• New look for the formula pages\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 5.5 (July 10, 2006)\n");
    t += QStringLiteral("• New: Auto-Input copies results between related formulas\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 5.2 (April 4, 2006)\n");
    t += QStringLiteral("• The periodic table shows a summary of each element\n");
    t += QStringLiteral("• Corrected the molar mass of three elements\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 5.1 (January 23, 2006)\n");
    t += QStringLiteral("• New: DodorArev, a scientific calculator\n");
    t += QStringLiteral("• Keyboard shortcuts for every feature\n");
    t += QStringLiteral("\n");
    // This entry has no bullets, so its heading is followed directly by the blank line.
    t += QStringLiteral("Version 5.0.1 (November 15, 2005)\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 5.0 (October 28, 2005)\n");
    t += QStringLiteral("• New: Elemira, the periodic table with a molar mass accumulator\n");
    t += QStringLiteral("• New: Set Two with rotation, energy and momentum\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 4.5 (July 7, 2005)\n");
    t += QStringLiteral("• New: the free body diagram simulator\n");
    t += QStringLiteral("• The projectile simulator draws its path as it flies\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 4.2 (April 19, 2005)\n");
    t += QStringLiteral("• Corrected the time of flight for a launch below the landing point\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 4.1 (February 2, 2005)\n");
    t += QStringLiteral("• Scientific notation is accepted in every field\n");
    t += QStringLiteral("• Corrected the help tags of the energy page\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 4.0 (December 6, 2004)\n");
    t += QStringLiteral("• New: Ballistra, the projectile simulator with air drag\n");
    t += QStringLiteral("• New: motion analysis graphs\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 3.5 (September 14, 2004)\n");
    t += QStringLiteral("• New: the unit converter and data table\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 3.2 (June 1, 2004)\n");
    t += QStringLiteral("• Corrected the centripetal acceleration by period\n");
    t += QStringLiteral("• Larger result fields\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 3.1 (March 22, 2004)\n");
    t += QStringLiteral("• The formula panel shows each formula with your numbers\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 3.0 (January 12, 2004)\n");
    t += QStringLiteral("• New: resistor circuit analysis by mesh currents\n");
    t += QStringLiteral("• New: preferences window\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 2.5 (October 3, 2003)\n");
    t += QStringLiteral("• New: gas laws and thermodynamics formulas\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 2.2 (July 15, 2003)\n");
    t += QStringLiteral("• Corrected the kinetic energy solve-for button\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 2.1 (May 5, 2003)\n");
    // The inner quotes are escaped and show as plain quotation marks around the question mark.
    t += QStringLiteral("• New: the \"?\" button shows each formula\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 2.0 (March 1, 2003)\n");
    t += QStringLiteral("• New: solve for any variable of a formula\n");
    t += QStringLiteral("• New: momentum and impulse formulas\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 1.5 (December 9, 2002)\n");
    t += QStringLiteral("• New: work and power formulas\n");
    t += QStringLiteral("• Corrected the average velocity formula\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 1.2 (September 30, 2002)\n");
    t += QStringLiteral("• New: projectile formulas\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 1.1 (July 18, 2002)\n");
    t += QStringLiteral("• Corrected the display of very small results\n");
    t += QStringLiteral("\n");
    t += QStringLiteral("Version 1.0 (May 27, 2002)\n");
    t += QStringLiteral("• First release: kinematics and forces formulas\n");
    // Closes the oldest entry and also parts the history from the credits, which bring no blank
    // line of their own at the top.
    t += QStringLiteral("\n");
    // Unlike the history, this block is one append: the compiler joins the neighbouring literals
    // into one string. Only the written line breaks show, so a sentence split over several
    // literals needs the space at the end of each piece; without it "result" and "that" would run
    // together. The legal notice's sentences thus form a single line of text, and any wrapping is
    // left to the widget that shows it.
    t += QStringLiteral(
        "Credits\n"
        "Design, programming and help texts: the Kelvara team.\n"
        "Formula checking: the teachers and students who sent corrections over the years.\n"
        "Thanks to everyone who wrote in with ideas for new features.\n"
        "\n"
        "Legal notice\n"
        "Kelvara is provided as it is, without warranty of any kind. Check every result "
        "that matters before relying on it. The program and its help texts are "
        "copyright the Kelvara team; all rights reserved.\n");
    // Far below the notice, for the reader who scrolls on.
    t += QString(201, QLatin1Char('\n'));
    // The notice already ends its own line, so the 201 line breaks before this make 201 empty
    // lines between it and the first quotation. Each quotation is one line in escaped quotation
    // marks with the name on the next, and a blank line parts it from the one after. The last name
    // has no line break, so the text ends there without an empty line.
    t += QStringLiteral(
        "\"Nature and Nature's laws lay hid in night: God said, Let Newton be! and all was "
        "light.\"\n"
        "Alexander Pope\n"
        "\n"
        "\"If I have seen further it is by standing on the shoulders of Giants.\"\n"
        "Isaac Newton\n"
        "\n"
        "\"Nothing in life is to be feared, it is only to be understood.\"\n"
        "Marie Curie\n"
        "\n"
        "\"The most incomprehensible thing about the world is that it is comprehensible.\"\n"
        "Albert Einstein");
    return t;
}

}  // namespace help
