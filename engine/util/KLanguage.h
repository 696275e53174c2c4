// The grown-ups' words in the user's language: the welcome window, the message boxes, the
// command line and the help pages. The game itself speaks in pictures and needs none of it.
#pragma once

#include <cstddef>

class KLanguage {
public:
    static constexpr const char *kTextDomain = "zimzam";

    // Starts the translations, found from the program's own path as its resources are: the
    // package's "locale" folder in a build, the prefix's share/locale once installed. Call it
    // after KMiscTools::initMiscTools and setFileSource. Missing translations mean English.
    static void initLanguage();

    // The text in the user's language, or the English text itself.
    static const char *translate(const char *english);

    // The full path of folder\<language>\name for the first of the user's languages whose
    // folder holds that file, in the order gettext picks a translation; folder\name (English)
    // when none does. The result is KMiscTools::makeFilePath's buffer.
    static char *makeLocalizedFilePath(const char *folder, const char *name);

    // A language for the help pages that a grown-up chose over the desktop's ("en" for
    // English); null or empty gives the desktop's languages back.
    static void setHelpLanguage(const char *language);

    // How many bytes at the start of text are whole UTF-8; size when all of it is.
    static size_t validUtf8Length(const char *text, size_t size);
};

// Marks an English text for translation (xgettext looks for it) and gives it translated.
#define _(text) KLanguage::translate(text)
