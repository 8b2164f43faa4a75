#pragma once
// The maker's web site and the support mail address, as the menu commands and the
// help window hand them to the system. Both come from the settings.

#include <QUrl>

namespace app {

// The web site; an invalid URL unless the setting is an http or https address.
QUrl websiteUrl();
// A mailto link to the support address; invalid when the setting is not a plain
// mail address.
QUrl supportMailUrl();

// The page a newer version is downloaded from; invalid unless http or https.
QUrl downloadUrl();

// Hand the address to the system (browser, mail program); nothing happens for an
// invalid one. The outcome is not looked at.
void openWebsite();
void mailSupport();
void openDownloadPage();

// The product's page (the about window's "More Info") and the reference page on
// Cramer's rule (the help window's circuit page); invalid unless http or https.
QUrl productUrl();
QUrl cramerUrl();
void openProductPage();
void openCramerPage();

}  // namespace app
