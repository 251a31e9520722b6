#include "support/GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include "TestPaths.h"

namespace test {

namespace {
// Folders this test process made, removed when it exits so runs do not pile up thousands of
// them under the temporary folder. SIEGE_KEEP_TEST_FILES=1 keeps them for a look afterwards.
// Only the process that made them removes them: a forked child that exits leaves them alone.
struct MadeFolders {
    pid_t owner = ::getpid();
    std::vector<std::filesystem::path> paths;
    ~MadeFolders() {
        const char* keep = std::getenv("SIEGE_KEEP_TEST_FILES");
        if (::getpid() != owner || (keep && std::string(keep) == "1"))
            return;
        for (const auto& p : paths) {
            std::error_code ignored;
            std::filesystem::remove_all(p, ignored);
        }
    }
};
MadeFolders& Made() {
    static MadeFolders made;
    return made;
}
}  // namespace

std::filesystem::path FreshFolder(const std::string& name) {
    auto p = std::filesystem::temp_directory_path() /
             ("siege-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    auto& made = Made();
    if (std::find(made.paths.begin(), made.paths.end(), p) == made.paths.end())
        made.paths.push_back(p);
    return p;
}

namespace {
std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}
}  // namespace

GameRun RunGame(const std::vector<std::string>& args) {
#ifdef SIEGE_GAME_BINARY
    std::string cmd = Quote(SIEGE_GAME_BINARY);
#else
    std::string cmd = "station-siege";
#endif
    std::string statsFile;
    for (size_t i = 0; i < args.size(); ++i) {
        cmd += " " + Quote(args[i]);
        if (args[i] == "--stats" && i + 1 < args.size())
            statsFile = args[i + 1];
    }
    cmd += " 2>&1";
    GameRun run;
    FILE* pipe = ::popen(cmd.c_str(), "r");
    if (!pipe)
        return run;
    std::array<char, 4096> buf{};
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0) run.output.append(buf.data(), n);
    int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!statsFile.empty()) {
        std::ifstream in(statsFile);
        if (in)
            run.stats = nlohmann::json::parse(in, nullptr, false);
    }
    return run;
}

}  // namespace test
