// The user's language: gettext's translations of the program's texts, the languages the
// user asked for, read from the environment as gettext reads them, and text checked as UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Takes the messages' language from the user's locale and looks the texts of domain up in
// localeDir (null: the system's own folder). Only the messages follow the locale: numbers and
// everything else stay as the C locale has them, since the game's files are read that way.
// An unknown locale or a missing translation leaves the texts in English, quietly.
void hostStartTranslations(const char *domain, const char *localeDir);

// The domain started above, or null before it; GTK's interface files use it too.
const char *hostTextDomain();

// The text in the user's language, or the text itself when it has no translation.
const char *hostTranslate(const char *text);

// The user's languages, most wanted first, each followed by its shorter forms
// ("pt_BR.UTF-8", "pt_BR", "pt.UTF-8", "pt"), ending with "C": the order in which gettext
// looks for a translation (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
std::vector<std::string> hostLanguageNames();

// How many bytes at the start of text are whole UTF-8 (GLib's rules: no NUL, no overlong
// forms or surrogates); size when all of it is.
size_t hostValidUtf8Length(const char *text, size_t size);
