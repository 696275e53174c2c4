#include "HostLanguage.h"

#include <glib.h>
#include <libintl.h>

#include <clocale>
#include <string>

static std::string textDomain;

void hostStartTranslations(const char *domain, const char *localeDir) {
    setlocale(LC_MESSAGES, "");
    textDomain = domain;
    if (localeDir) bindtextdomain(domain, localeDir);
    // The texts go to GTK, Pango and the terminal as UTF-8 whatever the character type
    // locale says (it stays "C", see above).
    bind_textdomain_codeset(domain, "UTF-8");
    textdomain(domain);
}

const char *hostTextDomain() {
    return textDomain.empty() ? nullptr : textDomain.c_str();
}

const char *hostTranslate(const char *text) {
    if (textDomain.empty() || !text || !*text) return text;
    return dgettext(textDomain.c_str(), text);
}

std::vector<std::string> hostLanguageNames() {
    std::vector<std::string> names;
    for (const gchar *const *name = g_get_language_names(); *name; name++) names.emplace_back(*name);
    return names;
}

size_t hostValidUtf8Length(const char *text, size_t size) {
    const gchar *end = text;
    g_utf8_validate_len(text, size, &end);
    return size_t(end - text);
}
