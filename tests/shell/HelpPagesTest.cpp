// The parents' help pages as the package holds them: every link and picture is found in
// the package itself, so the pages work offline and from an installed copy; every language
// has every page, says which language it is in, and Arabic reads right to left.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string fileText(const fs::path &path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(HelpPages, EveryLinkAndPictureIsInThePackage) {
    const fs::path help = fs::path(ZIMZAM_DATA_DIR) / "help";
    ASSERT_TRUE(fs::exists(help / "index.html"));
    // Every page reachable from the index of each language, following links page by page.
    std::set<fs::path> seen, toVisit = {help / "index.html"};
    for (const char *language : {"de", "fr", "es", "it", "pt_BR", "ar"}) toVisit.insert(help / language / "index.html");
    const std::regex reference(R"((href|src)\s*=\s*"([^"]*)\")");
    while (!toVisit.empty()) {
        fs::path page = *toVisit.begin();
        toVisit.erase(toVisit.begin());
        if (!seen.insert(page).second) continue;
        const std::string html = fileText(page);
        for (std::sregex_iterator m(html.begin(), html.end(), reference), end; m != end; ++m) {
            std::string target = (*m)[2];
            SCOPED_TRACE(page.filename().string() + " -> " + target);
            EXPECT_EQ(target.find(':'), std::string::npos) << "the pages must not need the internet";
            std::string file = target.substr(0, target.find('#'));
            if (file.empty()) continue;
            fs::path resolved = fs::weakly_canonical(page.parent_path() / file);
            EXPECT_TRUE(fs::exists(resolved));
            EXPECT_EQ(resolved.string().rfind(help.string(), 0), 0u) << "outside the help folder";
            if (resolved.extension() == ".html" && fs::exists(resolved)) toVisit.insert(resolved);
        }
    }
    // The topics a parent looks for each have their page, in every language.
    for (const char *folder : {"", "de", "fr", "es", "it", "pt_BR", "ar"})
        for (const char *name : {"glow.html", "monster.html", "settings.html", "keys.html", "access.html", "files.html"})
            EXPECT_TRUE(seen.count(help / folder / name)) << folder << "/" << name << " is not reachable from its index";
}

TEST(HelpPages, EachPageSaysItsLanguageAndArabicReadsRightToLeft) {
    const fs::path help = fs::path(ZIMZAM_DATA_DIR) / "help";
    struct Case {
        const char *folder, *opening;
    } cases[] = {
        {"", "<html lang=\"en\">"},          {"de", "<html lang=\"de\">"}, {"fr", "<html lang=\"fr\">"},
        {"es", "<html lang=\"es\">"},        {"it", "<html lang=\"it\">"}, {"pt_BR", "<html lang=\"pt-BR\">"},
        {"ar", "<html lang=\"ar\" dir=\"rtl\">"},
    };
    for (const Case &c : cases) {
        for (auto &entry : fs::directory_iterator(help / c.folder)) {
            if (entry.path().extension() != ".html") continue;
            EXPECT_NE(fileText(entry.path()).find(c.opening), std::string::npos) << entry.path();
        }
    }
}
