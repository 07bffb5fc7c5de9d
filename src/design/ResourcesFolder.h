#pragma once
// The engine's resources folder: text resources shipped with the app, read by
// resource path ("Json/city" is "<root>/Json/city.json") through the current
// engine::FileSystem. Unless set (`--content-dir`, a test), the root is found
// beside the executable: "content" next to it (a build tree, a portable copy),
// else "../share/airline/content" (an installed game), so the game can be moved.
//
// The root is a fact of the installation, not of a run: the command checks the
// content and reads the shipped configuration before any engine exists, and the
// design tables are read with no engine (the content tests, the fuzz target). So it
// is one of the process's roots, as App::instance is, and no engine owns it.
#include <string>
#include <vector>

class ResourcesFolder {
public:
    static void SetRoot(const std::string& root);
    static const std::string& Root();
    // The folder found beside the executable (once), else "content" in the working
    // folder: the root until it is set, and what the tests' reset puts back.
    static const std::string& Installed();
    // The file a resource path maps to.
    static std::string FilePath(const std::string& resourcePath);
    // The text of the resource; false when there is none.
    static bool LoadText(const std::string& resourcePath, std::string& out);

    // The folders searched, in order, for an executable in `exeDir`.
    static std::vector<std::string> Candidates(const std::string& exeDir);
    // The first candidate that holds content (its "Json" folder), or empty.
    static std::string Locate(const std::string& exeDir);
    // True when `dir` holds the game's content.
    static bool HoldsContent(const std::string& dir);
};
