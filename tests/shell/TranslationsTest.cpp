// The translations as they are kept in po/: every catalogue compiles cleanly and translates
// every message of the template the build gathers from the sources, so a new English text
// cannot land untranslated; and the help pages are chosen from the locale as gettext would.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "KLanguage.h"
#include "KMiscTools.h"
#include "TestSupport.h"

namespace fs = std::filesystem;
using testsupport::TempDir;

namespace {

const std::string kPo = std::string(ZIMZAM_SOURCE_DIR) + "/po";
// Gathered from the sources by every build.
const std::string kBuiltTemplate = std::string(ZIMZAM_BINARY_DIR) + "/po/zimzam.pot";

// Runs a command; its exit status, with what it wrote on both outputs.
int run(const std::string &command, std::string &output) {
    output.clear();
    FILE *pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return -1;
    char buffer[1024];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> languages() {
    std::vector<std::string> found;
    std::ifstream in(kPo + "/LINGUAS");
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') found.push_back(line);
    return found;
}

// What is wrong with a catalogue against a template, in msgfmt's and msgcmp's words; empty
// when it compiles with every check and translates every message, none of them fuzzy.
std::string catalogueProblems(const std::string &po, const std::string &pot) {
    std::string problems, output;
    if (run("msgfmt --check --check-accelerators=_ --statistics -o /dev/null '" + po + "'", output) != 0 ||
        output.find("fuzzy") != std::string::npos || output.find("untranslated") != std::string::npos)
        problems += output;
    if (run("msgcmp '" + po + "' '" + pot + "'", output) != 0) problems += output;
    return problems;
}

}  // namespace

TEST(Translations, TheCheckCatchesFuzzyUntranslatedAndMissingMessages) {
    TempDir dir;
    std::ofstream(dir.file("t.pot")) << "msgid \"Play\"\nmsgstr \"\"\n\nmsgid \"Quit\"\nmsgstr \"\"\n";
    const std::string header =
        "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    struct Case {
        const char *what;
        std::string entries;
        bool clean;
    } cases[] = {
        {"all translated", "msgid \"Play\"\nmsgstr \"Spielen\"\n\nmsgid \"Quit\"\nmsgstr \"Beenden\"\n", true},
        {"one fuzzy", "msgid \"Play\"\nmsgstr \"Spielen\"\n\n#, fuzzy\nmsgid \"Quit\"\nmsgstr \"Beenden\"\n", false},
        {"one untranslated", "msgid \"Play\"\nmsgstr \"Spielen\"\n\nmsgid \"Quit\"\nmsgstr \"\"\n", false},
        {"one missing", "msgid \"Play\"\nmsgstr \"Spielen\"\n", false},
        {"a format lost", "msgid \"Play\"\nmsgstr \"Spielen\"\n\nmsgid \"Quit\"\nmsgstr \"Beenden\"\n\n"
                          "#, c-format\nmsgid \"%s: unknown\"\nmsgstr \"unbekannt\"\n", false},
    };
    for (const Case &c : cases) {
        std::ofstream(dir.file("t.po")) << header << c.entries;
        EXPECT_EQ(catalogueProblems(dir.file("t.po"), dir.file("t.pot")).empty(), c.clean) << c.what;
    }
}

TEST(Translations, EveryLanguageTranslatesEveryMessageOfTheSources) {
    ASSERT_TRUE(fs::exists(kBuiltTemplate)) << "the build gathers the texts into " << kBuiltTemplate;
    const std::vector<std::string> expected = {"de", "fr", "es", "it", "pt_BR", "ar"};
    EXPECT_EQ(languages(), expected);
    for (const std::string &language : languages()) {
        EXPECT_EQ(catalogueProblems(kPo + "/" + language + ".po", kBuiltTemplate), "") << language;
        // The build put the compiled catalogue where the program looks for it.
        EXPECT_TRUE(fs::exists(std::string(ZIMZAM_PACKAGE_DIR) + "/Contents/Resources/locale/" + language +
                               "/LC_MESSAGES/zimzam.mo"))
            << language;
    }
    // The template kept in po/ is the one the sources give: `make pot` was run.
    std::string output;
    EXPECT_EQ(run("msgcmp --use-untranslated '" + kPo + "/zimzam.pot' '" + kBuiltTemplate + "'", output), 0)
        << "po/zimzam.pot is out of date (make pot): " << output;
}

namespace {

// The locale variables gettext reads, each unset unless named.
void setLocaleEnvironment(const std::vector<std::pair<const char *, const char *>> &values) {
    for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) unsetenv(name);
    for (const auto &value : values) setenv(value.first, value.second, 1);
}

}  // namespace

TEST(Translations, HelpPageIsThatOfTheFirstLanguageWithPagesElseEnglish) {
    KMiscTools::initMiscTools();
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
    const std::string help = std::string(ZIMZAM_DATA_DIR) + "/help/";
    struct Case {
        std::vector<std::pair<const char *, const char *>> environment;
        std::string page;  // under the help folder
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "de/index.html"},
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR/index.html"},
        {{{"LANG", "ar_EG.UTF-8"}}, "ar/index.html"},
        // Portugal's Portuguese has no pages of its own: English, not Brazil's.
        {{{"LANG", "pt_PT.UTF-8"}}, "index.html"},
        {{{"LANG", "nl_NL.UTF-8"}}, "index.html"},
        {{{"LANG", "C"}}, "index.html"},
        {{}, "index.html"},
        // LANGUAGE's list is tried in order; LC_ALL, then LC_MESSAGES, come before LANG.
        {{{"LANGUAGE", "nl:it:fr"}, {"LANG", "fr_FR.UTF-8"}}, "it/index.html"},
        {{{"LC_ALL", "es_ES.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "es/index.html"},
        {{{"LC_MESSAGES", "fr_FR.UTF-8"}, {"LANG", "de_DE.UTF-8"}}, "fr/index.html"},
        // A language name is never a way out of the help folder.
        {{{"LANGUAGE", "../../../etc:.."}, {"LANG", "C.UTF-8"}}, "index.html"},
    };
    for (const Case &c : cases) {
        setLocaleEnvironment(c.environment);
        std::string chosen = KLanguage::makeLocalizedFilePath("data\\help", "index.html");
        EXPECT_EQ(fs::path(chosen).lexically_normal(), fs::path(help + c.page).lexically_normal())
            << (c.environment.empty() ? "no locale at all" : c.environment.front().second);
    }
    setLocaleEnvironment({});
}

TEST(Translations, AHelpLanguageAGrownUpChoseComesBeforeTheDesktops) {
    KMiscTools::initMiscTools();
    snprintf(KMiscTools::currentAppPath, sizeof KMiscTools::currentAppPath, "%s", ZIMZAM_PACKAGE_DIR);
    KMiscTools::setFileSource(true);
    const std::string help = std::string(ZIMZAM_DATA_DIR) + "/help/";
    setLocaleEnvironment({{"LANG", "de_DE.UTF-8"}});
    const struct {
        const char *chosen;
        std::string page;
    } cases[] = {{"fr", "fr/index.html"}, {"en", "index.html"}, {"nl", "de/index.html"}, {"", "de/index.html"}};
    for (const auto &c : cases) {
        KLanguage::setHelpLanguage(c.chosen);
        std::string chosen = KLanguage::makeLocalizedFilePath("data\\help", "index.html");
        EXPECT_EQ(fs::path(chosen).lexically_normal(), fs::path(help + c.page).lexically_normal()) << c.chosen;
    }
    KLanguage::setHelpLanguage(nullptr);
    setLocaleEnvironment({});
}
