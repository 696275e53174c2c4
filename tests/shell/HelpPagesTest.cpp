// The parents' help pages as the package holds them: every link and picture is found in
// the package itself, so the pages work offline and from an installed copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

TEST(HelpPages, EveryLinkAndPictureIsInThePackage) {
    const fs::path help = fs::path(ZIMZAM_DATA_DIR) / "help";
    ASSERT_TRUE(fs::exists(help / "index.html"));
    // Every page reachable from the index, following links page by page.
    std::set<fs::path> seen, toVisit = {help / "index.html"};
    const std::regex reference(R"((href|src)\s*=\s*"([^"]*)\")");
    while (!toVisit.empty()) {
        fs::path page = *toVisit.begin();
        toVisit.erase(toVisit.begin());
        if (!seen.insert(page).second) continue;
        std::ifstream in(page);
        std::stringstream text;
        text << in.rdbuf();
        const std::string html = text.str();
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
    // The topics a parent looks for each have their page.
    for (const char *name : {"glow.html", "monster.html", "settings.html", "keys.html", "files.html"})
        EXPECT_TRUE(seen.count(help / name)) << name << " is not reachable from the index";
}
